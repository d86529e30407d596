#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "patients/stations/SeatStation.h"
#include "patients/treatment/TreatmentSpot.h"

namespace velmora {

class Animator;
class MeshRenderer;
class Recept;
class TherapyChairTreatment;
class TherapyQueue;

/// A music or art therapy chair as a station: the queue's next patient sits down, is served for about two seconds,
/// and is prescribed what it needs in its own severity. The same chair then treats it.
class TherapyChairStation : public SeatStation {
public:
    Required<TherapyQueue> m_TherapyManager;
    Required<TherapyChairTreatment> m_TherapyTreatment;
    Required<Recept> m_Recept;

    void MovePatientToDiagnoze() override;
    void ActivateMusicTherapy() { Open(); }

protected:
    using SeatStation::SeatStation;

private:
    void OnServiceComplete() override;
};

class MusicTherapy final : public TherapyChairStation {
public:
    /// A patient listens a while before the record is chosen.
    MusicTherapy() : TherapyChairStation(3, 0) {}
};

class ArtTherapy final : public TherapyChairStation {
public:
    ArtTherapy() : TherapyChairStation(0.1f, 0) {}
};

/// The same chair as a treatment spot: once what was prescribed has been handed over, the therapy plays out, the
/// patient pays and leaves, and the chair calls the next in the queue. It never turns dirty.
class TherapyChairTreatment : public TreatmentSpot {
public:
    Required<TherapyChairStation> m_TherapyStation;

protected:
    /// The patient gets up healthy and pays from the chair, which is free again.
    void FinishTherapy(AiPatientController& patient);
};

/// Plays the handed records to the patient.
class MusicTherapyTreatment final : public TherapyChairTreatment {
public:
    MusicTherapyTreatment() { m_PatientTreatmentType = PatientTreatmentType::Music; }

    Required<Animator> m_Animator;
    Ref<GameObject> m_VinylBlue;
    Ref<GameObject> m_VinylOrange;
    float m_WaitForHealh = 3;

private:
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
};

/// The patient paints a picture, which grows in stages on the easel.
class ArtTherapyTreatment final : public TherapyChairTreatment {
public:
    /// The stages of one picture, at least three.
    struct Drawing {
        std::vector<MeshPtr> m_Sprites;
    };

    ArtTherapyTreatment() { m_PatientTreatmentType = PatientTreatmentType::Art; }

    std::vector<Drawing> m_Drawing;
    Required<MeshRenderer> m_SpriteRender;
    Required<Transform> m_PaintCanvasMovePosition;
    Required<Transform> m_PaintSetMovePosition;
    Required<GameObject> m_PaintCanvas;
    Required<GameObject> m_PaintSet;
    Required<GameObject> m_PaintPallet;
    float m_PaintingWait = 3;
    float m_WaitForHealh = 5;

private:
    Pose LandingPlace(const Medicine& medicine) override;
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;
};

}  // namespace velmora
