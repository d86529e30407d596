#pragma once

#include "engine/core/Component.h"
#include "presentation/tutorial/Itutorial.h"

namespace velmora {

class MedicalStretcherController;

/// A tutorial aid: holds the first stretcher back until there is a slot to push it to.
class FindMedicalStretcher : public Component, public Itutorial {
public:
    void StartLooking() { StartRoutine(OfferOnceThereIsASlot()); }

    bool IsActionDoneByPlayer() const override;
    bool IsReadyForTutorialActivation() const override { return true; }

private:
    Routine OfferOnceThereIsASlot();

    Ref<MedicalStretcherController> m_MedicalStretcherController;
};

}  // namespace velmora
