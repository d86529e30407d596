#pragma once

namespace velmora {

/// The kinds of spot that a patient can occupy.
enum class ActivitiesObjectEnum {
    Patient_Room_,
    Spec_Doctor_Room,
    Waiting_At_Patient_Room_Chair,
    Waiting_At_Spec_Doctor_Room_Chair,
    Medical_Strechter,
    DoctorDiagnozeZone,
    DiagnozeDoctorChair,
    Toilet,
    XrayDiagnoze,
    OperationBed,
    RebilitationDevice,
    AfterLegOperationBed,
    TherapyBed,
    MusicTherapyBed,
    ArtTherapyBed,
    PsychoBrainScanner,
    CoffeShopActivitie,
    SleepingPatientBed,
    BornChildBed,
    WomenWaitingChild,
    EateryActivitie,
    WomenPatientRoomActivitie,
    ChildDentistActivitie,
    ToiletParentActivitie,
    UltraSoundActivitie,
    ChildTherapyActivitie,
};

/// Whether a patient who gets up walks on to a spot of this kind; any other kind ends the visit.
constexpr bool IsChainKind(ActivitiesObjectEnum kind) {
    using enum ActivitiesObjectEnum;
    switch (kind) {
        case Patient_Room_:
        case DoctorDiagnozeZone:
        case DiagnozeDoctorChair:
        case XrayDiagnoze:
        case RebilitationDevice:
        case TherapyBed:
        case MusicTherapyBed:
        case ArtTherapyBed:
        case PsychoBrainScanner:
        case SleepingPatientBed:
        case WomenWaitingChild:
        case UltraSoundActivitie:
            return true;
        default:
            return false;
    }
}

/// The kinds that the reception desk hands out, and that are never a healed patient's extra stop.
constexpr bool IsRoomKind(ActivitiesObjectEnum kind) {
    return kind <= ActivitiesObjectEnum::Waiting_At_Spec_Doctor_Room_Chair;
}

}  // namespace velmora
