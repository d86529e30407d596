#pragma once

#include "staff/AiWorker.h"

namespace velmora {

class IMedicineMachine;

/// A doctor who serves at stations in the player's place, feeding each its service time. Rush hour doubles the
/// service speed, unless the doctor is one whom it only makes walk faster; a work-speed upgrade that arrives
/// meanwhile waits for its end.
class AiStationedDoctor : public AiWorker {
public:
    /// Service time fed per second.
    float m_PacientServiceSpeed = 1;

    void EnableBuff() override;
    void DisableBuff() override;

    bool IsBuffActive() const { return m_IsBuffActive; }
    /// The speed that rush hour's end brings back.
    float restoredSpeed() const { return m_OldPacientServiceSpeed; }

protected:
    explicit AiStationedDoctor(WorkerFrame frame, bool rushHourService = true)
        : AiWorker(std::move(frame)), rushHourService_(rushHourService) {}

    void OnCreate() override;
    void ApplyUpgrade(UpgradeType type, float value) override;

    /// One frame of service at the doctor's speed.
    void Serve(IMedicineMachine& station) const;

private:
    float m_OldPacientServiceSpeed = 1;
    bool m_IsBuffActive = false;
    bool rushHourService_;
};

}  // namespace velmora
