#pragma once

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/money/ClientPayMoney.h"
#include "core/money/Money.h"
#include "core/money/MoneyObjectPool.h"
#include "engine/physics/Collider.h"
#include "patients/Hospital.h"
#include "patients/agent/HospitalExits.h"
#include "patients/prescriptions/MedicineManager.h"
#include "patients/stations/IMedicineMachine.h"
#include "production/items/Medicine.h"

// What the rooms of the floor above the street share in their tests: the elevator's two points, a game state, the
// unlocked medicines, payment piles that count, and a hand that gives an open spot what it asks for.
namespace velmora::floortwo {

inline constexpr double kFrame = 1.0 / 60;

class Upstairs {
protected:
    /// Its adults pay those prices.
    explicit Upstairs(std::vector<MedicineCost> prices = {}) {
        hospital::BuildFloor();
        Instantiate("Patients", [prices = std::move(prices)](GameObject& root) {
            root.AddComponent<AiPatientCharacterSpawner>().m_AiPatientController = {[prices](GameObject& patient) {
                hospital::BuildPatient(patient);
                patient.GetComponent<PacientRecept>()->m_MedicineCosts = prices;
            }};
        });
        Instantiate("Elevator", [](GameObject& root) {
            auto& points = root.AddComponent<ElevatorOutInPositions>();
            points.m_InMovePosition = root.AddChild("In", {8, 0, 8});
            points.m_OutMovePosition = root.AddChild("Out", {9, 0, 8});
        });
        game = GameObject::Create("Game state").AddComponent<GameManager>();
        bills = GameObject::Create("Bills").AddComponent<MoneyObjectPool>();
        bills->m_MoneyTemplate = [](GameObject& root) {
            root.SetTag(Money::kTag);
            root.AddComponent<Money>().m_Collider = root.AddComponent<BoxCollider>(Vec3(0.3f, 0.05f, 0.6f));
        };
    }

    void Unlock(std::vector<MedicineType> kinds) { medicines.m_MedicinePickUpPosition = std::move(kinds); }

    /// A pile with room for all that a test pays into it.
    static ClientPayMoney& Pile(const Vec3& at) {
        return *Instantiate("Pile", [at](GameObject& root) {
                    root.SetPosition(at);
                    auto& pile = root.AddComponent<ClientPayMoney>();
                    pile.m_MoneySpawnPosition = root.AddChild("Spawn", {0, 1, 0});
                    pile.m_MoneyHigh = 100;
                    pile.m_MoneyMovePositions.emplace_back(root.AddChild("Spot"));
                }).GetComponent<ClientPayMoney>();
    }

    void Play(double seconds) {
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }
    /// Plays until the condition holds; false when it does not within `seconds`.
    bool PlayUntil(const std::function<bool()>& done, double seconds = 60) {
        for (double time = 0; time < seconds && !done(); time += kFrame) engine.Step(kFrame);
        return done();
    }

    /// Serves a ready station at that speed until it is no longer ready, as the player or a doctor does each frame;
    /// answers the seconds it took.
    double Serve(IMedicineMachine& station, float speed = 1) {
        double seconds = 0;
        while (station.IsPacientReadyForDiagnoze() && seconds < 30) {
            station.ClientService(speed * static_cast<float>(kFrame));
            engine.Step(kFrame);
            seconds += kFrame;
        }
        return seconds;
    }

    /// Hands the open spot every item its prescription still lacks, as a carrier does.
    static void HandAll(IPatientTreatment& spot) {
        for (const MedicineRequirement& line : spot.ReturnPacientRecept()->m_Medicine) {
            for (int item = line.m_MedicineGive; item < line.m_MedicineNeeded; ++item) Hand(spot, line.m_MedicineType);
        }
    }
    static void Hand(IPatientTreatment& spot, MedicineType kind) {
        GameObject& object = GameObject::Create(std::string(NameOf(kind)));
        object.SetPosition({0, 1, -3});
        auto& item = object.AddComponent<Medicine>();
        item.m_MedicineType = kind;
        spot.IncreaseMedineGivedCount(kind);
        spot.GiveMedicineToPacient(item);
    }

    Engine engine;
    Ref<GameManager> game;
    Ref<MoneyObjectPool> bills;
    MedicineManager& medicines = *MedicineManager::Instance();
};

}  // namespace velmora::floortwo
