#pragma once

#include <string>
#include <vector>

#include "content/characters/Character.h"
#include "content/characters/Looks.h"
#include "content/floor/Fixture.h"

namespace velmora {
class AiDiagnozeDoctor;
class AiMover;
class AiWorker;
class MedicineHolder;
class NavAgent;
}  // namespace velmora

// The hospital's hired hands. Every worker is a body that walks the mesh, sold on a pad as a hire; each kind adds its
// own job on top, and names the rooms it serves by department, so that placing one is a table row.
namespace velmora::content {

struct WorkerLook {
    Role role;
    int variant = 0;
    /// A worker who carries items gets a carry stack on its arms.
    bool carries = true;
    /// The hire pad, relative to the site.
    LabelEnum pad = LabelEnum::UnlockNurseLabel;
    Vec3 padAt{0, 0, -1.6f};
};

/// What a worker's job is built on.
struct WorkerParts {
    Character character;
    NavAgent& agent;
    AiMover& mover;
    /// None for a worker who carries nothing.
    MedicineHolder* stack;
};

/// Where a worker's need bubble floats.
inline constexpr Vec3 kNeedBubbleAbove{0, 2.4f, 0};

/// A uniformed body on the site, hidden until hired on its pad, standing at its home, which is the site's origin.
WorkerParts AddWorkerBody(Site& site, const WorkerLook& look);
/// Gives the worker its body, its burst on hiring and its record in the store.
void Join(AiWorker& worker, const WorkerParts& parts, Site& site);

template <class T>
T& AddWorker(Site& site, const WorkerLook& look) {
    const WorkerParts parts = AddWorkerBody(site, look);
    T& worker = site.body.AddComponent<T>();
    Join(worker, parts, site);
    return worker;
}

/// Carries to the patients of the `wards` departments what they were prescribed, from the floor's shelves or from the
/// trays of the machines in `laboratory`, which she also feeds. `pad` is `UnlockNurseGemLabel` for a nurse hired with
/// gems; `role` dresses her for the floor.
Fixture Nurse(std::vector<std::string> wards, const std::string& laboratory,
              LabelEnum pad = LabelEnum::UnlockNurseLabel, Role role = Role::Nurse);

/// A doctor in `role`'s uniform who stands on the site for good, hired on `pad` behind it; the caller names its
/// station.
AiDiagnozeDoctor& AddStationedDoctor(Site& site, Role role, LabelEnum pad);

/// The office doctor, who examines the patients at the desk of the `office` department in the player's place. The site
/// is where the doctor stands, behind the desk and facing its patient; the doctor never walks.
Fixture OfficeDoctor(const std::string& office);
/// Brings the patients parked on the first-aid areas of the `emergency` department the medicine each asks for, from
/// the department's dispensers, and bins what nobody needs in the department's bin (else the floor's).
Fixture EmergencyDoctor(const std::string& emergency);
/// Pushes the stretchers that wait to be moved to a free first-aid area of their kind, and after first aid to a free
/// ward bed. It works with the floor's registries of stretchers, first-aid areas and beds.
Fixture StretcherCrew();

/// Stocks the shelves of the `stocks` departments from the trays of the machines in `production`. While a shelf lacks
/// a medicine that no tray offers, it waits at `waitAt`, relative to the site, asking for it.
Fixture StorageWorker(const std::string& production, std::vector<std::string> stocks, const Vec3& waitAt);
/// The same for the trays of several `productions` departments, in `role`'s uniform, hired on `pad`.
Fixture StorageWorker(std::vector<std::string> productions, std::vector<std::string> stocks, const Vec3& waitAt,
                      LabelEnum pad, Role role);

/// Feeds the machines of the `lab` department from its dispensers, and from the trays of those of its machines whose
/// product another of them refines, in `role`'s uniform, hired on `pad`.
Fixture LabWorker(const std::string& lab, Role role = Role::LabWorker,
                  LabelEnum pad = LabelEnum::UnlockMiniLabWorkerLabel);

/// The worker that `hire` builds, sold for `gems` on a gem pad, which is no step: buying the step on the site
/// `offeredBy` puts it on offer.
Fixture GemHire(Fixture hire, int gems, std::string offeredBy);

/// The burst that flies off a new hire, on `root`, played whenever it is switched on.
void AddHireBurstTo(GameObject& root);

/// Raised when a worker's pad is bought or restored, for the building to open the worker's room on.
class OpensRoom final : public Component {
public:
    EventList m_ActivationEvent;
};

/// Serves the reception desk in the player's place. Hired on a pad that shows the receptionist.
Fixture Receptionist();
/// Fetches the products of the floor's machines to the piles of the pharmacy desk placed as `desk`.
Fixture PharmacyWorker(std::string desk);
/// Mops the floor's dirty beds and takes rolls from the dispenser placed as `paper` to the toilets of the `toilets`
/// department. Hiring him opens his room, whose plan names this fixture as its lock; his pad lies outside it, 6.9 in
/// front of him.
Fixture Cleaner(std::string toilets, std::string paper);

}  // namespace velmora::content
