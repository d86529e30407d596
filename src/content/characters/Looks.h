#pragma once

#include "content/characters/Look.h"

namespace velmora::content {

/// Everyone who wears a uniform.
enum class Role {
    Doctor,
    Nurse,
    HeadNurse,
    Receptionist,
    Pharmacist,
    StorageWorker,
    LabWorker,
    Cleaner,
    EmergencyDoctor,
    Paramedic,
    Radiologist,
    Surgeon,
    SurgeryNurse,
    Trainer,
    Prosthetist,
    Therapist,
    MusicTherapist,
    ArtTherapist,
    Neurologist,
    SleepDoctor,
    Chef,
    Waitress,
    Paediatrician,
    Dentist,
    PlayTherapist,
    Sonographer,
    Midwife,
    PlasterDoctor,
    SurgeryStorageWorker,
    Obstetrician,
};

Look PlayerLook();
/// The player, dressed for a room in which `role` works.
Look PlayerLook(Role role);
/// Each `variant` is a different person in the same uniform.
Look StaffLook(Role role, int variant = 0);

// Healthy patients; add what ails them with `Look::With`. Consecutive variants run through the three skins.
inline constexpr int kPatientVariants = 9;
inline constexpr int kChildVariants = 6;
Look PatientLook(int variant);
Look MotherLook(int variant);
Look ChildLook(int variant);
Look BabyLook(Skin skin, Color romper);

}  // namespace velmora::content
