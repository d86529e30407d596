/*
 * Builds the cleaner: a worker body with its controller, a mop, a purchase hook, and links to the
 * named toilets, the bin and the paper's pick-up point.
 */
#include "content/floor/Floor.h"
#include "content/staff/Staff.h"
#include "patients/amenities/Toilet.h"
#include "patients/amenities/Trash.h"
#include "production/pickup/MedicinePickUpPosition.h"
#include "staff/cleaning/AiCleanerController.h"

namespace velmora::content {

Fixture Cleaner(std::string toilets, std::string paper) {
    return [toilets = std::move(toilets), paper = std::move(paper)](Site& site) {
        const WorkerParts parts =
            AddWorkerBody(site, {.role = Role::Cleaner, .pad = LabelEnum::UnlockCleanerLabel, .padAt = {0, 0, -6.9f}});
        auto& cleaner = site.body.AddComponent<AiCleanerController>();
        Join(cleaner, parts, site);
        GameObject& mop = parts.character.Hold(Tool::Mop);
        // The mop stays in the hand but starts switched off; the controller gets a reference to
        // it.
        mop.SetActive(false);
        cleaner.m_CleaningObject = mop;
        cleaner.m_CleaningSpeed = 1;
        auto& opens = site.root.AddComponent<OpensRoom>();
        // Passes the purchase on: when the activation event is raised, the OpensRoom component
        // raises its own. site.sale must already be filled in here, so this follows AddWorkerBody.
        site.sale->onBought = [&opens](EventList& activation) {
            activation.Subscribe(opens, [&opens] { opens.m_ActivationEvent.Raise(); });
        };
        Floor& floor = site.floor;
        floor.ConnectIn(toilets, cleaner.m_Toilets);
        floor.Connect(cleaner.m_TrashBox);
        floor.Wire([&floor, &cleaner, paper] {
            cleaner.m_ToiletPaperPickUpPosition = floor.Get<MedicinePickUpPosition>(paper);
        });
    };
}

}  // namespace velmora::content
