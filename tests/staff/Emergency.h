/*
 * Assembles emergency-department fixtures, callables that fill a site's root object, together with
 * free helpers that make a stretcher outside any floor. Slots, dispensers, bins and beds build
 * themselves from their own site alone. The registries depend on the others, so they leave their
 * collecting to a callback given to the floor's wiring. Stretchers are wired while inactive and
 * then activated, and after that a patient is created and tied to the stretcher's spot. From then
 * on the patient is reached through the stretcher's pick-up component, which holds that spot.
 */
#pragma once

#include <string>

#include "content/floor/Floor.h"
#include "core/money/ClientPayMoney.h"
#include "engine/navigation/NavArea.h"
#include "patients/amenities/Trash.h"
#include "patients/beds/EmptyBed.h"
#include "patients/beds/PatientBedManager.h"
#include "patients/emergency/AiPatientReceiverPickUp.h"
#include "patients/emergency/HealthStage.h"
#include "patients/emergency/MedicalStretcherController.h"
#include "patients/emergency/PatientReceiverManager.h"
#include "patients/emergency/firstaid/DiagnozeArea.h"
#include "patients/emergency/firstaid/DiagnozeEmptyArea.h"
#include "patients/emergency/firstaid/DiagnozeZoneManager.h"
#include "patients/prescriptions/Recept.h"
#include "production/player/Mover.h"
#include "staff/Ward.h"

// A small emergency department to try its workers in: first-aid slots, dispensers, a bin, stretchers and beds, each
// built as a floor's fixture so that the workers' own fixtures wire themselves to it.
namespace velmora::emergency {

using content::Fixture;
using content::Site;

inline constexpr const char* kDepartment = "Emergency";

/// A first-aid slot of the kind, whose station gives any of the four first aids.
inline Fixture Slot(MedicalStretcherType kind) {
    // The kind is captured by value because the fixture runs after this function has returned.
    return [kind](Site& site) {
        GameObject& root = site.root;
        GameObject& stationObject = root.AddChild("Station");
        // The station is switched off before it gets its components and nothing here switches it
        // on again. The slot object is its sibling rather than its child, so it stays active while
        // the station is hidden.
        stationObject.SetActive(false);
        auto& station = stationObject.AddComponent<DiagnozeArea>();
        for (const auto& [medicine, label] : {std::pair{MedicineType::ElectricShock, LabelEnum::ElectricshockLabel},
                                              std::pair{MedicineType::Andrenaline, LabelEnum::AndrenalinLabel},
                                              std::pair{MedicineType::SpecBandage, LabelEnum::SpecBandage},
                                              std::pair{MedicineType::SpecialSyrup, LabelEnum::SpecSyrup}}) {
            // AddChild runs on each pass, so the four first aids get four separate tool objects
            // even though they share one name.
            station.firstAids.push_back({medicine, label, stationObject.AddChild("Tool"), "FirstAid"});
        }
        station.m_LabelPosition = stationObject.AddChild("Label point", {0, 2, 0});
        station.m_MedicineHolder = stationObject.AddChild("Holder", {0, 1, 0});
        station.m_AiMovePosition = stationObject.AddChild("Doctor point", {1.2f, 0, 0});
        station.m_Animator = stationObject.AddComponent<Animator>(hospital::Body());
        station.m_RugPlane = stationObject.AddChild("Pad").AddComponent<RugPlane>();
        auto& pile = stationObject.AddComponent<ClientPayMoney>();
        pile.m_MoneySpawnPosition = stationObject.AddChild("Pile");
        station.m_ClientPayMoney = pile;

        GameObject& slotObject = root.AddChild("Slot");
        auto& slot = slotObject.AddComponent<DiagnozeEmptyArea>();
        // The slot holds the link to its station; the fixture sets no link back.
        slot.m_DiagnozeArea = station;
        slot.m_MedicalStretcherMovePosition = slotObject.AddChild("Park");
        slot.m_AiMovingPoint = slotObject.AddChild("Crew point", {0, 0, -1.5f});
        slot.m_MedicalStretcherIcon = slotObject.AddChild("Icon");
        slot.m_RugPlane = slotObject.AddChild("Slot pad").AddComponent<RugPlane>();
        // BuildStretcher writes the same enum into a stretcher's HealthStage, so a caller who
        // wants slot and stretcher to agree must pass one kind to both.
        slot.m_MedicalStretcherType = kind;
    };
}

/// A dispenser of `stocked` items of one emergency medicine.
inline Fixture Dispenser(MedicineType kind, int stocked) {
    return [kind, stocked](Site& site) {
        // The point is created at the site's position and then parented to the site's root, so it
        // belongs to the site like the children other fixtures add. Tests find its stock through
        // the site's id.
        ward::SpecialPoint(kind, site.root.position(), stocked).transform().SetParent(site.root);
    };
}

inline Fixture Bin() {
    return [](Site& site) {
        auto& bin = site.root.AddComponent<Trash>();
        bin.m_IntoTrashMovingPoint = site.root.AddChild("Into", {0, 1, 0});
        bin.m_AiMovePosition = site.root.AddChild("Worker point", {0, 0, -1});
        bin.m_RugPlane = site.root.AddChild("Pad").AddComponent<RugPlane>();
    };
}

/// A ward bed, free from the start and kept for emergencies.
inline Fixture Bed() {
    return [](Site& site) {
        AiPatientActivitie& spot = hospital::Spot(ActivitiesObjectEnum::Patient_Room_, site.root.position());
        spot.transform().SetParent(site.root);
        // The free-bed marker and the patient's spot are separate objects under one root, and the
        // EmptyBed on the marker refers to the spot.
        GameObject& marker = site.root.AddChild("Free bed");
        auto& bed = marker.AddComponent<EmptyBed>();
        bed.m_AiPatientActivitie = spot;
        bed.m_AiMovePosition = marker.AddChild("Crew point", {0, 0, -1.5f});
        auto& prescriptions = marker.AddComponent<Recept>();
        // A single prescription of one syrup, for the same Hard severity that Stretcher gives its
        // patients.
        prescriptions.m_PacientTreatmentRecept = {
            {.m_Medicine = {{MedicineType::Syrup, 1}}, .m_DeseasesType = DeseasesType::Hard}};
        bed.m_Recept = prescriptions;
        bed.m_RugPlane = marker.AddChild("Pad").AddComponent<RugPlane>();
    };
}

/// The floor's registries of slots, stretchers and beds, which take the slots and beds in table order.
inline Fixture Registries() {
    return [](Site& site) {
        auto& zones = site.root.AddComponent<DiagnozeZoneManager>();
        site.root.AddComponent<PatientReceiverManager>();
        auto& beds = site.root.AddComponent<PatientBedManager>();
        content::Floor& floor = site.floor;
        // Collecting is handed to the floor instead of done here, because slots and beds placed
        // later would be missed otherwise. The callback captures the floor and the two components
        // by reference, so all three must still exist when it runs.
        floor.Wire([&floor, &zones, &beds] {
            for (DiagnozeEmptyArea* slot : floor.All<DiagnozeEmptyArea>()) zones.m_DiagnozeListArea.emplace_back(*slot);
            for (EmptyBed* bed : floor.All<EmptyBed>()) beds.m_EmptyBedList.emplace_back(*bed);
        });
    };
}

/// Makes `object` a stretcher of the kind, with nobody on it.
inline MedicalStretcherController& BuildStretcher(GameObject& object, MedicalStretcherType kind) {
    // Parts that others refer to are added first: spot, health, agent and mover exist before the
    // stretcher and its crew side are given references to them.
    auto& spot = object.AddComponent<AiPatientActivitie>();
    spot.m_InteractiveObjectName = ActivitiesObjectEnum::Medical_Strechter;
    spot.m_StartInteractivePosition = object.AddChild("Start", {0, 0.8f, 0});
    spot.m_WaitingPositionForUnusuableObject = object.AddChild("Wait");
    spot.m_ReceptSpotLabel = object.AddChild("Label point", {0, 2, 0});
    auto& health = object.AddComponent<HealthStage>();
    health.m_MedicalStretcherType = kind;
    auto& agent = object.AddComponent<NavAgent>();
    // The agent is disabled as soon as it is added, and nothing in this function enables it again.
    agent.SetEnabled(false);
    auto& mover = object.AddComponent<Mover>();
    mover.m_NavMeshAgent = agent;
    auto& stretcher = object.AddComponent<MedicalStretcherController>();
    stretcher.m_Mover = mover;
    stretcher.m_NavMeshAgent = agent;
    stretcher.m_NavMeshObstacle = object.AddComponent<NavObstacle>(Vec2{0.8f, 2});
    stretcher.m_DoctorPosition = object.AddChild("Handle", {0, 0, -1.3f}).AddComponent<SphereCollider>(0.4f);
    stretcher.m_Animator = object.AddComponent<Animator>(hospital::Body());
    stretcher.m_PickUpSprite = object.AddChild("Marker");
    stretcher.m_RugPlane = object.AddChild("Pad").AddComponent<RugPlane>();
    stretcher.m_EmergencySiren = object.AddChild("Siren");
    stretcher.m_HealthStage = health;
    stretcher.m_EmptyBadLabelPosition = object.AddChild("Bed label point", {0, 2, 0});
    auto& crewSide = object.AddComponent<AiPatientReceiverPickUp>();
    // The stretcher and its crew side refer to each other, so both must exist before either link
    // can be set.
    crewSide.stretcher = stretcher;
    crewSide.m_AiPatientActivitie = spot;
    stretcher.m_AiPatientReceiverPickup = crewSide;
    return stretcher;
}

/// A stretcher of the kind, with an emergency patient on it who needs `need`; not on offer yet.
inline MedicalStretcherController& Stretcher(MedicalStretcherType kind, MedicineType need, const Vec3& at) {
    GameObject& object = GameObject::Create("Stretcher");
    // Kept inactive while BuildStretcher adds components and fills in their fields, so that
    // activation finds every reference in place.
    object.SetActive(false);
    object.SetPosition(at);
    MedicalStretcherController& stretcher = BuildStretcher(object, kind);
    object.SetActive(true);

    auto& patient = *Instantiate("Patient", hospital::BuildPatient).GetComponent<AiPatientController>();
    // The patient's need is set before the patient is tied to the spot.
    patient.OnDeseaseActivateCharacter(need, DeseasesType::Hard);
    AiPatientActivitie& spot = *stretcher.m_AiPatientReceiverPickup->m_AiPatientActivitie;
    // The link is made from both sides: first the spot is told of the patient, then the patient of
    // the spot. Leaving out either call would leave one of them without the other.
    spot.EnvironmentUsingStarts(patient);
    patient.SetInterenctiveEmergencyPatient(spot, false);
    return stretcher;
}

// Follows the chain that BuildStretcher wires, from stretcher to crew side to spot to occupant, so
// the stretcher must have come from there or be wired the same way.
inline AiPatientController* PatientOn(const MedicalStretcherController& stretcher) {
    return stretcher.m_AiPatientReceiverPickup->ReturnAiPatientActivitie().occupant();
}

/// A floor of 40 by 40 metres about the origin, with its labels and upgrades.
inline GameObject& Ground() {
    // The hospital floor is laid before the root object is created. The returned root carries the
    // upgrade controller on a child, not on itself.
    hospital::BuildFloor();
    GameObject& root = GameObject::Create("Emergency floor");
    root.AddChild("Upgrades").AddComponent<UpgradeController>();
    return root;
}

}  // namespace velmora::emergency
