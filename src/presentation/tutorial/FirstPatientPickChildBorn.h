#pragma once

#include "core/saving/ISaveable.h"
#include "engine/core/Component.h"

namespace velmora {

/// Shows the player, once each and with a camera trip, where a newborn and where its mother are to be taken.
class FirstPatientPickChildBorn : public Component, public ISaveable {
public:
    Required<Transform> m_ChildBedMovingPosition;
    Required<Transform> m_WomenBedMovingPosition;

    void ShowChildBed() { ShowOnce(m_FirstChildPick, *m_ChildBedMovingPosition); }
    void ShowWomenBed() { ShowOnce(m_FirstWomenPick, *m_WomenBedMovingPosition); }

    SaveState CaptureState() const override;
    void RestoreState(const SaveState& state) override;

private:
    void ShowOnce(bool& shown, Transform& bed);
    Routine Tour(Ref<Transform> bed);

    bool m_FirstChildPick = false;
    bool m_FirstWomenPick = false;
};

}  // namespace velmora
