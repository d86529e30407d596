/*
 * Plays a small children's ward frame by frame and checks in what order its two workers choose
 * their tasks and how the items they hand over are counted. Each test places beds and stock, gives
 * the worker her lists, calls Upgrade, and then admits patients and lets time pass. The results
 * are read from the beds, the stock and the worker's hands.
 */
#include <gtest/gtest.h>

#include "patients/stations/AiDoctorTreatment.h"
#include "patients/stations/ServiceStation.h"
#include "staff/Ward.h"
#include "staff/birth/AiChildBornNurseController.h"
#include "staff/children/AiChildRoomDoctorController.h"

namespace velmora {
namespace {

using namespace ward;
using enum MedicineType;

class ChildWardStaffTest : public testing::Test {
protected:
    // The engine member is built before this body runs, so the floor has an engine to be created
    // in.
    ChildWardStaffTest() { hospital::BuildFloor(); }

    void Play(double seconds) {
        // Plays whole frames, so the time played can run over by up to one frame.
        for (double time = 0; time < seconds; time += kFrame) engine.Step(kFrame);
    }

    Engine engine;
};

/// She fetches for the first line that is still short, and hands over what she carries before fetching more.
TEST_F(ChildWardStaffTest, TheBirthNurseFetchesTheFirstLineStillShortAndNotWhatSheCarriesAlready) {
    Bedside& crib = Bed({-4, 0, 4});
    MedicinePickUpPosition& diapers = SpecialPoint(Diaper, {0, 0, -4}, 6);
    MedicinePickUpPosition& milk = SpecialPoint(MilkBottle, {3, 0, -4}, 6);
    auto& nurse = Hand<AiChildBornNurseController>("Midwife", {0, 0, 0});
    nurse.m_AiPatientTreatmentList = {crib.GetComponent<NurseTreatment>()};
    nurse.m_MedicinePickUpPosition = {diapers, milk};
    nurse.Upgrade();

    // The diaper is on already; only the milk is wanted.
    crib.Admit({{Diaper, 1}, {MilkBottle, 2}});
    // This raises the count without handing anything over, which is why the list of received items
    // below holds the two bottles alone.
    crib.IncreaseMedineGivedCount(Diaper);
    Play(20);
    EXPECT_EQ(crib.Given(MilkBottle), 2);
    EXPECT_EQ(crib.received, (std::vector<MedicineType>{MilkBottle, MilkBottle}));
    EXPECT_TRUE(nurse.m_MedicineHolder->empty()) << "never a diaper too many";

    // A bottle left in her hands goes to the next crib that wants one, and no new one is fetched for it.
    Medicine& spare = Item(MilkBottle, {0, 1, 0});
    nurse.m_MedicineHolder->AddMedicine(spare);
    Play(1);
    // Counted before the crib asks for its bottle, so a needless trip to the stock would show as
    // one fewer.
    const std::size_t stocked = milk.GetComponent<Dispenser>()->items.size();
    crib.Admit({{MilkBottle, 1}});
    Play(15);
    EXPECT_EQ(crib.Given(MilkBottle), 1);
    EXPECT_EQ(milk.GetComponent<Dispenser>()->items.size(), stocked);
    EXPECT_TRUE(nurse.m_MedicineHolder->empty());
}

/// A station that is ready until served for two seconds.
class ReadyStation final : public ServiceStation {
public:
    ReadyStation() : ServiceStation(Pace::Work) {}
    // Opens the base class's MarkReady to the test, which decides when there is something to
    // serve.
    void Ready() { MarkReady(); }

private:
    float ServiceTime() const override { return kDefaultServiceSeconds; }
    void OnServiceComplete() override { ++served; }

public:
    int served = 0;
};

TEST_F(ChildWardStaffTest, TheChildRoomDoctorServesFirstAndOtherwiseHandsItsOneItemCountedOnce) {
    GameObject& object = GameObject::Create("Station");
    // The object is switched on again only when its label, pad and doctor's place are all set.
    object.SetActive(false);
    object.SetPosition({4, 0, 4});
    auto& station = object.AddComponent<ReadyStation>();
    station.m_LabelPosition = object.AddChild("Label", {0, 2, 0});
    station.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
    station.m_AiMovingPosition = object.AddChild("Doctor", {0, 0, -1});
    object.AddComponent<AiDoctorTreatment>();
    object.SetActive(true);
    Bedside& mat = Bed({-4, 0, 4});
    MedicinePickUpPosition& bears = SpecialPoint(TeddyBear, {0, 0, -4}, 6);

    auto& doctor = Hand<AiChildRoomDoctorController>("Doctor", {0, 0, 0});
    doctor.m_AiDoctorTreatmentList = {{object.GetComponent<AiDoctorTreatment>(), mat.GetComponent<NurseTreatment>()}};
    doctor.m_MedicinePickUpPosition = bears;
    doctor.Upgrade();

    // Both tasks are open before any time passes, so the order is the doctor's own choice.
    station.Ready();
    mat.Admit({{TeddyBear, 2}});
    Play(10);
    EXPECT_EQ(station.served, 1) << "it serves before it fetches";
    // Plays one frame at a time, up to 1200, and stops as soon as the second bear is received.
    // Counting each bear twice would then give 4 and not 2.
    for (int frame = 0; frame < 1200 && mat.received.size() < 2; ++frame) Play(kFrame);
    EXPECT_EQ(mat.received.size(), 2u);
    EXPECT_EQ(mat.Given(TeddyBear), 2) << "each toy counted once";
}

}  // namespace
}  // namespace velmora
