/*
 * Times the two kinds of service station and checks when a service counts. Bench turns either kind
 * into a station that can be marked ready from outside and that counts its completed services.
 * Duration builds one, marks it ready, and alternates engine frames with calls to ClientService
 * until the count moves.
 */
#include <gtest/gtest.h>

#include "patients/Hospital.h"
#include "patients/stations/ServiceStation.h"

namespace velmora {
namespace {

/// A station with nothing of its own, that counts its completed services.
template <class Kind>
struct Bench : Kind {
    using Kind::MarkReady;
    void OnServiceComplete() override { ++served; }
    int served = 0;
};

class ServiceStationTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 50;

    ServiceStationTest() { hospital::BuildFloor(); }

    template <class Kind>
    Bench<Kind>& Build() {
        return *Instantiate("Station", [](GameObject& root) {
                    auto& built = root.AddComponent<Bench<Kind>>();
                    built.m_LabelPosition = root.AddChild("Label point", {0, 2, 0});
                    built.m_RugPlane = root.AddChild("Pad").AddComponent<RugPlane>();
                }).template GetComponent<Bench<Kind>>();
    }

    /// Seconds of service, at each frame by each of `speeds`, until the station has served once.
    template <class Kind>
    double Duration(std::initializer_list<float> speeds) {
        Bench<Kind>& station = Build<Kind>();
        station.MarkReady();
        double seconds = 0;
        // The limit of 10 seconds ends the loop for a station that never completes, and the result
        // then falls far outside the expected times.
        while (station.served == 0 && seconds < 10) {
            engine.Step(kFrame);
            seconds += kFrame;
            // Scaling by the frame length makes a speed of 1 put in one unit a second. Each server
            // makes its own call, so two of them call twice within one frame.
            for (const float speed : speeds) station.ClientService(speed * static_cast<float>(kFrame));
        }
        return seconds;
    }

    Engine engine;
};

TEST_F(ServiceStationTest, WorkAddsUpWhatItsServersPutInWhileTheClockTakesItsTime) {
    // The work station needs 2 units, so one server at speed 1 takes 2 s, while one at speed 2 or
    // two at speed 1 take 1 s.
    EXPECT_NEAR(Duration<WorkStation>({1}), 2, 0.05);
    EXPECT_NEAR(Duration<WorkStation>({2}), 1, 0.05);
    EXPECT_NEAR(Duration<WorkStation>({1, 1}), 1, 0.05) << "a player and a doctor together";
    EXPECT_NEAR(Duration<ClockStation>({1}), 2, 0.1);
    // If work were added up here too, speed 5 would finish in 0.4 s. The clock station still takes
    // about 2 s.
    EXPECT_NEAR(Duration<ClockStation>({5}), 2.1, 0.1) << "a fast server is no quicker";
}

TEST_F(ServiceStationTest, AServiceCountsOnlyWhileAPatientIsReady) {
    Bench<WorkStation>& station = Build<WorkStation>();
    // These 100 units arrive before a patient is ready and must be dropped, not saved for later.
    for (int call = 0; call < 100; ++call) station.ClientService(1);
    EXPECT_EQ(station.served, 0);
    station.MarkReady();
    // At 2 units a service, 100 units would cover fifty, yet only one counts, because completing
    // it ends the ready state until MarkReady is called again.
    for (int call = 0; call < 100; ++call) station.ClientService(1);
    EXPECT_EQ(station.served, 1) << "the station is no longer ready once served";
    EXPECT_FALSE(station.IsPacientReadyForDiagnoze());
}

}  // namespace
}  // namespace velmora
