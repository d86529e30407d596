/*
 * Checks how first-aid slots are promised to arriving ambulances and given back. The fixture
 * builds four slots under one zone manager, and the tests move them between vacant, promised and
 * occupied by calling the slots directly, without stepping the engine. The rule under test is a
 * count: each stretcher, parked or still on its way, holds exactly one slot of its kind, even when
 * it is parked on a slot that was promised to another.
 */
#include <gtest/gtest.h>

#include "core/money/ClientPayMoney.h"
#include "patients/Hospital.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"

namespace velmora {
namespace {

using namespace hospital;
using enum MedicalStretcherType;

/// Three orange slots and a purple one, in that order, all bought and vacant.
class FirstAidSlotTest : public testing::Test {
protected:
    FirstAidSlotTest() {
        BuildFloor();
        zones = GameObject::Create("Zones").AddComponent<DiagnozeZoneManager>();
        // The order matters: the tests address slots by index, with 0 to 2 orange and 3 purple.
        for (const MedicalStretcherType kind : {Orange, Orange, Orange, Purple})
            zones->m_DiagnozeListArea.emplace_back(Slot(kind));
    }

    static DiagnozeEmptyArea& Slot(MedicalStretcherType kind) {
        // Filled in by the build callback, because the component is created there and its address
        // is needed after Instantiate returns.
        DiagnozeEmptyArea* built = nullptr;
        Instantiate("Slot", [&built, kind](GameObject& root) {
            GameObject& stationObject = root.AddChild("Station");
            auto& station = stationObject.AddComponent<DiagnozeArea>();
            station.m_LabelPosition = stationObject.AddChild("Label point");
            station.m_MedicineHolder = stationObject.AddChild("Holder");
            station.m_AiMovePosition = stationObject.AddChild("Doctor point");
            station.m_Animator = stationObject.AddComponent<Animator>(Body());
            station.m_RugPlane = stationObject.AddChild("Pad").AddComponent<RugPlane>();
            auto& pile = stationObject.AddComponent<ClientPayMoney>();
            pile.m_MoneySpawnPosition = stationObject.AddChild("Pile");
            station.m_ClientPayMoney = pile;

            auto& slot = root.AddComponent<DiagnozeEmptyArea>();
            slot.m_DiagnozeArea = station;
            slot.m_MedicalStretcherMovePosition = root.AddChild("Park");
            slot.m_AiMovingPoint = root.AddChild("Crew point");
            slot.m_MedicalStretcherIcon = root.AddChild("Icon");
            slot.m_RugPlane = root.AddChild("Slot pad").AddComponent<RugPlane>();
            slot.m_MedicalStretcherType = kind;
            built = &slot;
        });
        // Marks the new slot as vacant, so it can be promised from the start.
        built->SetZoneState(true);
        return *built;
    }
    static AiPatientActivitie& Stretcher(MedicalStretcherType kind) {
        AiPatientActivitie& spot = Spot(ActivitiesObjectEnum::Medical_Strechter, {0, 0, 0});
        // The stretcher carries its own kind, to be matched with the slot's. The same component is
        // later used to make it leave its slot.
        spot.gameObject().AddComponent<HealthStage>().m_MedicalStretcherType = kind;
        return spot;
    }
    DiagnozeEmptyArea& At(std::size_t index) const { return *zones->m_DiagnozeListArea.at(index); }
    /// What an ambulance at its bay does: the first slot that may still be promised, now promised.
    DiagnozeEmptyArea* Promise() const {
        // Looking up a slot does not reserve it; setting its state to false does. When nothing is
        // left the result is null and no slot is changed.
        DiagnozeEmptyArea* slot = zones->ReturnActivateEmptyDiagnozeZoneForAmbulance();
        if (slot) slot->SetZoneState(false);
        return slot;
    }
    // Counts the slots of one kind that can still be promised, leaving out promised and occupied
    // ones alike.
    int Promisable(MedicalStretcherType kind) const {
        int count = 0;
        for (DiagnozeEmptyArea* slot : zones->m_DiagnozeListArea) {
            count += slot->m_MedicalStretcherType == kind && slot->ReturnIsEmptyZone() ? 1 : 0;
        }
        return count;
    }

    Engine engine;
    Ref<DiagnozeZoneManager> zones;
};

TEST_F(FirstAidSlotTest, EveryParkedOrArrivingStretcherHoldsOneSlotWhereverItIsParked) {
    struct Case {
        std::size_t parkedOn;
        const char* what;
    };
    for (const Case& c : {Case{0, "on the slot it was promised"}, Case{1, "on the slot promised to the other one"},
                          Case{2, "on a slot nobody was promised"}}) {
        // The cases share the same four slots, so each begins by making them all vacant again.
        for (DiagnozeEmptyArea* slot : zones->m_DiagnozeListArea) slot->ActivateEmptyDiagnozeZone();
        // Two promises take the first two orange slots, 0 and 1, which leaves 3 - 2 = 1 orange
        // slot to promise.
        Promise();
        Promise();
        ASSERT_EQ(Promisable(Orange), 1);

        At(c.parkedOn).ActivateDiagnozeZone(Stretcher(Orange));
        // Parked on 0 or 1, the stretcher uses up a promise and slot 2 stays open. Parked on 2, it
        // takes the last open slot, so one of the promised slots has to open up again; otherwise
        // the count would drop to 0.
        EXPECT_EQ(Promisable(Orange), 1) << "parked " << c.what << ": one still arriving, one parked";
        EXPECT_EQ(Promisable(Purple), 1) << c.what;
        EXPECT_FALSE(At(c.parkedOn).ReturnIsEmptyZone()) << "an occupied slot is never promised";
    }
}

TEST_F(FirstAidSlotTest, AmbulancesAreOfferedSlotsAgainOnceAStretcherLeavesItsSlot) {
    // Four slots allow four promises, the purple one included, since the request names no kind.
    for (int arrival = 0; arrival < 4; ++arrival) ASSERT_NE(Promise(), nullptr);
    EXPECT_EQ(Promise(), nullptr) << "every slot is promised";

    // The orange patients are parked wherever there is room, and one of them is taken on to a bed.
    AiPatientActivitie& first = Stretcher(Orange);
    // Parking goes against the promised order on purpose: slot 2 first, then slot 0. With two
    // stretchers parked and two still expected, all four slots stay held.
    At(2).ActivateDiagnozeZone(first);
    At(0).ActivateDiagnozeZone(Stretcher(Orange));
    EXPECT_EQ(Promise(), nullptr);
    Ref(first.GetComponent<HealthStage>())->LeaveArea();
    // Only the slot that was really left opens up, whichever one was promised first.
    EXPECT_EQ(Promise(), &At(2));
}

}  // namespace
}  // namespace velmora
