#include "content/floor/GroundFloorSteps.h"

#include "content/floor/Floor.h"
#include "content/floor/Furniture.h"
#include "content/kit/Kit.h"
#include "content/machines/Machines.h"
#include "content/machines/Supplies.h"
#include "content/models/Machines.h"
#include "content/models/Stations.h"
#include "content/money/Cash.h"
#include "content/progression/KeyRoom.h"
#include "content/progression/MedicineSteps.h"
#include "content/stations/Stations.h"
#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"

namespace velmora::content {
namespace {

using namespace palette;

/// The first play finds this much waiting at the reception.
constexpr int kWelcomeBills = 10;
constexpr int kWelcomeBill = 10;

/// Until patients pay, the very first play finds a pile of bills at the reception to start with.
class FirstPlayCash final : public Component {
public:
    Ref<ClientPayMoney> pile;

private:
    void OnSceneReady() override {
        if (GameManager* game = FindObject<GameManager>()) {
            Listen(game->m_ActivateTutorial, [this] { pile->ClientPayAtStartGame(kWelcomeBill, kWelcomeBills); });
        }
    }
};

Fixture WelcomePile() {
    return [](Site& site) {
        auto& cash = site.root.AddComponent<FirstPlayCash>();
        cash.pile = AddPayPile(site.root, {});
        site.footprint = {1.4f, 1.4f};
    };
}

}  // namespace

void PlaceGroundFloorFixtures(Floor& floor) {
    AddMoneyPool(floor.root());
    floor.Place("WelcomePile", "Reception", {3, 0, -1}, 0, WelcomePile());

    floor.Place("PatientRegistries", "", {0, 0, -9}, 0, PatientRegistries());
    floor.Place("PatientPool", "", {0, 0, -9}, 0, PatientPool());
    floor.Place("HospitalExit", "", {0, 0, -10}, 0, HospitalExit());
    floor.Place("PrescribePill", "", {}, 0, AddToList(MedicineType::Pill, MedicineList::Prescriptions));
    floor.Place("PillDisease", "", {}, 0, AddToList(MedicineType::Pill, MedicineList::SimpleDiseases));

    floor.Place("DoctorDesk", "Office", {-18, 0, 0}, 0, DoctorOffice("Treatment"));
    floor.Place("WaitingChairs", "Office", {-11.5f, 0, -3.5f}, 0, WaitingChairs());

    AddProductionManagers(floor);
    floor.Place("PillBoxes", "Pharmacy", {-21, 0, 22}, 90,
                Dispenser(MedicineType::Pill_BagIgridiant, LabelEnum::UnlockPillMachineIngridientBoxLabel));
    floor.Place("PillBottles", "Pharmacy", {-21, 0, 19}, 90,
                Dispenser(MedicineType::Pill_BottleIgridiant, LabelEnum::UnlockPillMachineIngridientBottleLabel));
    floor.Place("PillMachine", "Pharmacy", {-16, 0, 21}, 0, Machine(MedicineType::Pill));
    floor.Place("PillShelf", "Treatment", {-20, 0, 14}, 0, Shelf(MedicineType::Pill, LabelEnum::UnlockStackPill));
    floor.Place("TreatmentChair", "Treatment", {-14, 0, 10}, 0, TreatmentChair());

    floor.Place("WardDoor", "Ward", {0, 0, 8}, 0, KeyDoor(2, 4));
    floor.Place("WardBed1", "Ward", {-4, 0, 15}, 0, WardBed());
    floor.Place("WardBed2", "Ward", {1, 0, 15}, 0, WardBed());
}

const StepTable& GroundFloorSteps() {
    static const StepTable table{
        {
            .steps =
                {
                    {.site = "PrescribePill", .kind = StepKind::Fixture},
                    {.site = "PillDisease", .kind = StepKind::Fixture},
                    {.site = "DoctorDesk", .kind = StepKind::Crate},
                    {.site = "WaitingChairs", .kind = StepKind::Dirt},
                    {.site = "PillBoxes", .kind = StepKind::Crate},
                    {.site = "PillBottles", .kind = StepKind::Dirt},
                    {.site = "PillMachine", .price = 25},
                    {.site = "PillShelf", .price = 25},
                    {.site = "TreatmentChair", .price = 30},
                },
            .opens = "WardDoor",
        },
        {
            .steps =
                {
                    {.site = "WardBed1", .price = 50, .after = {"WardDoor"}},
                    {.site = "WardBed2", .price = 60},
                },
        },
    };
    return table;
}

}  // namespace velmora::content
