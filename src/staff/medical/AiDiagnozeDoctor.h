#pragma once

#include "staff/medical/AiStationedDoctor.h"

namespace velmora {

/// The office doctor, who sits at the desk and examines whoever takes the patient's chair. It never walks.
class AiDiagnozeDoctor : public AiStationedDoctor {
public:
    AiDiagnozeDoctor();

    /// The desk's object, which carries its station.
    Required<GameObject> DiagnozeManager;

    /// Takes the desk over; a desk in use gets its label back at the doctor's side half a second later.
    void Upgrade() override;
    void ActivateInGameStart() override;

    IMedicineMachine* desk() const { return owner_ ? m_ReceptionDesk : nullptr; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void EnterParkedState() override {}

private:
    void TakeDesk();
    /// The label moves to the doctor, and the player's pad goes.
    void TakeOver();

    Ref<Component> owner_;
    IMedicineMachine* m_ReceptionDesk = nullptr;
};

}  // namespace velmora
