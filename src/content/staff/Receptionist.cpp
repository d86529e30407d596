#include "staff/desk/Receptionist.h"
#include "content/staff/Staff.h"

namespace velmora::content {
namespace {

/// Each visitor at the desk takes this long once she serves.
constexpr float kServiceSeconds = 4;

}  // namespace

Fixture Receptionist() {
    return [](Site& site) {
        // She stands where the player serves, behind the desk: her pad lies beside her, clear of the desk.
        AddWorkerBody(site, {.role = Role::Receptionist,
                             .carries = false,
                             .pad = LabelEnum::UnlockQuenbyDoctorLabel,
                             .padAt = {-1.8f, 0, 0}});
        auto& receptionist = site.body.AddComponent<velmora::Receptionist>();
        receptionist.m_ClientServiceWaitTime = kServiceSeconds;
        GameObject& burst = site.body.AddChild("Hire burst");
        burst.SetActive(false);
        AddHireBurstTo(burst);
        receptionist.m_UnlockParticals = burst;
        // She is no worker of the frame: her pad shows her, and its event hires her.
        site.sale->kind = Sale::Kind::Object;
        site.sale->onBought = [&receptionist](EventList& activation) {
            activation.Subscribe(receptionist, &velmora::Receptionist::Upgrade);
        };
    };
}

}  // namespace velmora::content
