#pragma once

#include <vector>

#include "staff/AiWorker.h"

namespace velmora {

class CleaningBed;
class CleaningSpotManager;
class MedicinePickUpPosition;
class Toilet;
class Trash;

/// Mops the beds that healed patients leave dirty and, while no bed is dirty, takes paper rolls to the toilets that
/// have run out, up to three toilets a round.
class AiCleanerController : public AiSavingWorker {
public:
    enum class AiCleanerStates {
        FindCleaningSpot,
        GoClean,
        Clean,
        MoveToTakeToiletPaper,
        MoveToPutToiletPaper,
        MoveToDropToiletPaper,
        Upgrade,
    };

    AiCleanerController();

    /// Cleaning done per second.
    float m_CleaningSpeed = 1;
    Ref<MedicinePickUpPosition> m_ToiletPaperPickUpPosition;
    /// In search order.
    std::vector<Ref<Toilet>> m_Toilets;
    Ref<Trash> m_TrashBox;
    /// The mop, in his hands only while he cleans.
    Ref<GameObject> m_CleaningObject;

    AiCleanerStates state() const { return m_AiCleanerStates; }
    const std::vector<Ref<Toilet>>& selected() const { return m_SelectedToilets; }
    CleaningBed* bed() const { return m_CleaningBed; }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void EnterParkedState() override;
    void ApplyUpgrade(UpgradeType type, float value) override;

private:
    void FindCleaningSpot();
    void GoClean();
    void Clean();
    void MoveToTakeToiletPaper();
    void MoveToPutToiletPaper();
    void MoveToDropToiletPaper();

    /// Claims up to `limit` toilets that need paper and that nobody is bringing it to, in search order.
    void SelectToilets(int limit);
    /// Ends a round early: the toilets still selected are free for whoever comes next.
    void ReleaseToilets();
    /// Gives up a bed that was claimed and not cleaned.
    void ReleaseBed();
    void Mop(bool mopping);
    bool BedGone() const;
    void TargetFirstToilet();

    Ref<CleaningSpotManager> m_CleaningSpotManager;
    Ref<CleaningBed> m_CleaningBed;
    std::vector<Ref<Toilet>> m_SelectedToilets;
    AiCleanerStates m_AiCleanerStates = AiCleanerStates::FindCleaningSpot;
};

}  // namespace velmora
