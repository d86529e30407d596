#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

class AiPatientActivitie;
class AiPatientActivitiesManager;
class AiPatientController;
class ClientPayMoney;
class Label;
class UIBarTimer;

/// The reception desk: lines visitors up, takes a fee from the first and sends it to a seat.
class ReceptionDeskManager : public Component {
public:
    /// The line, front first.
    std::vector<Ref<Transform>> m_WaitingPositions;
    /// Where its visitors come from and go back to; the desk itself when none is set.
    Ref<Transform> m_ClientSpawnPosition;
    float m_ClientSpawnTime = 3;
    /// The value of each of the fee's bills.
    int m_Cost = 5;
    Ref<ClientPayMoney> m_ClientPayMoney;
    LabelEnum m_LabelEnum = LabelEnum::Reception_Bar_Label;
    Required<Transform> m_LabelPosition;

    /// One step of a service that takes `seconds` in all.
    void ClientService(float seconds);
    void EnableCostumerServiceTimerImage();
    void DisableCostumerServiceTimerImage();
    /// Starts the arrivals, unless they are running.
    void SpawnCLients();
    bool IsFirstClientPaid() const { return m_FirstClientPaid; }
    /// Someone stands at the desk, and there is a seat to send them to.
    bool CanServe() const;

private:
    void OnCreate() override;
    void OnEnable() override { SpawnCLients(); }

    Routine ActivateClients();
    AiPatientActivitie* FreeSeat() const;
    void ServeFirstInLine();

    std::deque<Ref<AiPatientController>> m_AiControllers;
    Ref<AiPatientActivitiesManager> m_InteractiveActivitiesManager;
    Ref<Label> m_Label;
    Ref<UIBarTimer> m_CostumerServiceTimer;
    RoutineHandle arrivals_;
    float m_ClientServiceTime = 0;
    bool m_FirstClientPaid = false;
};

}  // namespace velmora
