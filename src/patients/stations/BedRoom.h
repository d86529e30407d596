#pragma once

#include <functional>
#include <string_view>

#include "patients/agent/AiPatientActivitie.h"
#include "patients/stations/NeedLabels.h"
#include "patients/stations/SeatStation.h"
#include "patients/stations/WaitingRoom.h"

namespace velmora {

class Animator;
class BedStation;
class ClientPayMoney;
class ParticleSystem;
class Recept;

/// A room whose patients come up in the elevator, wait on its chairs, and are sent one at a time to whichever of its
/// beds asks first. The beds serve themselves; the room only keeps its chairs filled, one arrival at a time.
class BedRoomManager : public CallingRoom {
public:
    /// Sends the next waiter to the bed, as soon as there is one.
    void MoveInTherapyRoom(AiPatientActivitie& bed, BedStation& station);
    AiPatientActivitie* ReturnChairFreeAcitivieWaiting() const { return FirstFreeSpot(m_WaitingPositions); }
};

/// The ultrasound room's, whose beds heal one patient in ten at once.
class UltraSoundRoomManager final : public BedRoomManager {};
/// The brain scan room's, which draws its diseases from all of its records alike.
class BrainScanRoomManager final : public BedRoomManager {
    PatientType ReturnDeseasesType() override;
};
class TherapyRoomManager final : public BedRoomManager {};
class SleepingRoomManager final : public BedRoomManager {};

/// A bed of such a room, and its station: a patient lies down, is served for about two seconds, and is then sent on,
/// healed or with a prescription, by what the room does next. Until the patient has its next place, the bed keeps it
/// under a label that asks for one, and takes nobody else.
class BedStation : public SeatStation {
public:
    Required<BedRoomManager> m_TherapyRoomManager;
    /// The chairs, or beds, where this bed's patients wait for what was prescribed.
    SpotList m_WaitingMedicinePositions;
    Required<Recept> m_Recept;
    Ref<ClientPayMoney> m_ClientPay;
    /// The device, whose working bool shows the service; none where the patient's own body shows it.
    Ref<Animator> m_Animator;
    Ref<ParticleSystem> m_HealhParticalSystem;
    LabelEnum m_LabelEmtyBedEnum = LabelEnum::NeedBedLabel;
    Required<Transform> m_NeedBedLabelPosition;

    void MovePatientToDiagnoze() override;
    void ActivateLabel() override;
    void ActivateOperationEffect() override { ShowWorking(true); }
    void DisableOperationEffect() override { ShowWorking(false); }

protected:
    /// What sets one room's beds apart.
    struct Traits {
        float settleSeconds;
        float firstRequestSeconds;
        std::string_view workingBool;
        /// A hired doctor's label shows even while nobody is ready.
        bool labelAlways;
    };

    explicit BedStation(const Traits& traits)
        : SeatStation(traits.settleSeconds, traits.firstRequestSeconds), traits_(traits) {}

    void OnCreate() override;

    /// The patient gets up and walks on to its next place; the bed asks for the next waiter.
    void SendOn(AiPatientController& patient, AiPatientActivitie& next);
    /// Healed on the spot: the patient pays the fee and leaves, and the bed asks for the next waiter.
    void HealAtOnce(AiPatientController& patient, bool countsForEvent);
    /// Keeps asking `find` every `seconds` for the patient's next place, under the need label with `icon` meanwhile.
    Routine WaitForPlace(std::function<AiPatientActivitie*()> find, MedicineType icon, float seconds,
                         Ref<AiPatientActivitie>& found);
    /// A medicine chair: a prescription, a chair, and there its treatment once the patient sits.
    Routine FindFreeChair(Ref<AiPatientController> patient);
    /// The first free chair, claimed for the patient.
    AiPatientActivitie* ReturnChairFreeAcitivieWaitingMedicine(AiPatientController& patient) const;

private:
    void ShowWorking(bool working) const;

    Traits traits_;
    NeedPlace m_EmptyBed;
};

}  // namespace velmora
