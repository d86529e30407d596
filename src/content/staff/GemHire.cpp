#include "content/floor/Floor.h"
#include "content/progression/Unlockers.h"
#include "content/staff/Staff.h"
#include "core/unlock/PurchareArea.h"
#include "core/unlock/PurchareGemArea.h"

namespace velmora::content {

Fixture GemHire(Fixture hire, int gems, std::string offeredBy) {
    return [hire = std::move(hire), gems, offeredBy = std::move(offeredBy)](Site& site) {
        hire(site);
        PurchareGemArea& pad = AddGemPad(site, gems);
        Floor& floor = site.floor;
        // Buying the step, or restoring it, puts the gem pad on offer; a bought gem pad then applies itself.
        floor.Wire([&floor, &pad, offeredBy] {
            floor.Get<PurchareArea>(offeredBy).m_ActivationEvent.Subscribe(pad, &PurchareGemArea::ActivatePurchare);
        });
    };
}

}  // namespace velmora::content
