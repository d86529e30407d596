#pragma once

namespace velmora {

/// The pace at which the player takes from one place: the first item of a visit at once, the others spaced out.
class TakeRhythm {
public:
    /// Lets `seconds` of standing pass, and answers whether an item may be taken now.
    bool PickUpMedicineTimer(float seconds) {
        if (time < m_MedicineTakeTime) {
            time += seconds;
            return false;
        }
        m_MedicineTakeTime = kInterval;
        time = 0;
        return true;
    }

    void ResetMedicinePickTime() { m_MedicineTakeTime = 0; }

private:
    static constexpr float kInterval = 0.6f;

    float m_MedicineTakeTime = 0;
    float time = 0;
};

}  // namespace velmora
