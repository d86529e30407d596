#pragma once

#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/ui/Sprite.h"
#include "patients/agent/SkinType.h"
#include "patients/treatment/TreatmentSpot.h"
#include "production/pickup/IMedicneSpawner.h"

namespace velmora {

class Animator;
class ChildBedManager;
class ChildSpawnerController;
class MedicinePooler;
class MeshRenderer;
class Recept;
class WomenWaitingChildPatientTreatment;

/// A newborn's crib: once it has been fed and changed, it is swaddled in its mother's colour and waits, hidden, at
/// the crib's baby point. The crib is offered to the next newborn only once that baby has been fetched.
class BornChiltPatientTreatment final : public TreatmentSpot {
public:
    BornChiltPatientTreatment() { m_NotEmergencyPatient = true; }

    /// "Close" as a newborn is laid in, "Open" as it is taken out.
    Ref<Animator> m_Animator;
    Required<ChildSpawnerController> m_ChildSpawnerController;

private:
    void OnOpened() override;
    Routine LastHealhPacient() override;
};

/// A mother's recovery bed. Recovered, she gets up and walks to her waiting spot, which asks for her baby.
class WomenPatientTreatment final : public TreatmentSpot {
public:
    static constexpr float kWaitingOpensAfterSeconds = 4;

    WomenPatientTreatment() { m_NotEmergencyPatient = true; }

    Required<AiPatientActivitie> m_WomenChildWaitingActivitie;
    Required<WomenWaitingChildPatientTreatment> m_WomenWaitingChildPatientTreatment;

private:
    Routine LastHealhPacient() override;
};

/// Where a recovered mother waits for her swaddled baby. Handed it, she pays, is counted as healed, and leaves with
/// the baby in her arms; her bed is left dirty and her colour is free again.
class WomenWaitingChildPatientTreatment final : public TreatmentSpot {
public:
    /// The mothers' prescriptions, one for each swaddled baby.
    Required<Recept> m_PatientRecept;
    Required<ChildBedManager> m_ChildBedManager;

    MedicineType childMedicineType() const { return m_ChildMedicineType; }

private:
    void OnOpened() override;
    void OnItemLanded(Medicine& medicine) override;
    Routine LastHealhPacient() override;

    MedicineType m_ChildMedicineType{};
};

/// The colours of the waiting mothers whose baby point has not opened yet, and the points that hold the babies; it
/// opens, once a frame, the first point that holds a baby that a mother is waiting for.
class ChildBedManager : public Component {
public:
    std::vector<Ref<ChildSpawnerController>> m_ChildSpawnerController;

    void AddChildMedicineType(MedicineType type) { m_NeededChildMedicineType.push_back(type); }
    const std::vector<MedicineType>& waiting() const { return m_NeededChildMedicineType; }

private:
    void OnUpdate() override;

    std::vector<MedicineType> m_NeededChildMedicineType;
};

class ChildMedicineSpawner;
namespace ui {
class Image;
}

/// The pictures of the swaddled babies, by blanket colour and skin.
class BornChildMedicineData : public Component {
public:
    struct BornChildImage {
        MedicineType m_MedicineType{};
        SkinType m_SkinType{};
        ui::Sprite m_Sprite;
    };

    std::vector<BornChildImage> m_BornChildImageData;

    /// The first picture of that colour and skin; none when there is no such record.
    ui::Sprite ReturnBornChildSprite(MedicineType blanket, SkinType skin) const;
};

/// The waiting mother's card shows the very baby she waits for: its blanket's colour and her skin, looked up by the
/// swaddled kind. The pictures replace the card's row icons, which it finds on its patient's card when first asked.
class BornChildReceptLabelImageChange : public Component {
public:
    std::vector<Ref<ui::Image>> m_ImageChild;
    Ref<BornChildMedicineData> m_ChildMedicineData;

    void ChangeBornChildReceptImage(MedicineType type, SkinType skin);
};

/// A baby point: the pad and trigger before one swaddled baby. It holds one at a time, and stays closed until the
/// baby's mother waits for it.
class ChildSpawnerController : public Component {
public:
    Required<ChildMedicineSpawner> m_SpawnChild;
    Required<Collider> m_Collider;
    Required<GameObject> m_RugPlane;
    /// The pad's picture, which shows the baby it holds once it opens.
    Ref<ui::Image> m_SpriteRenderer;
    Ref<BornChildMedicineData> m_BornChildImageSpriteChangeData;

    /// Nothing while it holds a baby still.
    void SpawnChild(MedicineType blanket, SkinType skin);
    bool CanActivatePickUpPosition(MedicineType blanket) const;
    void ActivatePickUpPosition();
    void DiActivatePickUpPosition();
    bool IsSpawned() const { return m_IsSpawned; }

private:
    MedicineType m_MedicineType{};
    SkinType m_SkinType{};
    bool m_IsSpawned = false;
};

/// The swaddled baby behind a baby point. It answers its blanket's colour as its kind, and offers the swaddled baby of
/// that colour in its mother's skin.
class ChildMedicineSpawner : public Component, public IMedicneSpawner {
public:
    struct SpawnLocation {
        Ref<Transform> m_SpawnLocation;
        Ref<Medicine> m_SpawnedMedicine;
    };

    std::vector<SpawnLocation> m_SpawnMedicine;
    /// Found on the first frame, unless set.
    Ref<MedicinePooler> m_MedicinePooler;

    Medicine* ReturnMedicine() override;
    void TakeMedicine() override;
    MedicineType ReturnMedicineType() const override { return m_MedicineType; }
    bool ReturnIsFreeSpace() const override;

    void SetMedicineSkinTypeType(MedicineType blanket, SkinType skin);
    void StartSpawnMedicine();

private:
    void OnFirstFrame() override;

    MedicineType m_MedicineType{};
    SkinType m_skinType{};
    int m_SpawnedMedicineCount = 0;
    SpawnLocation* m_TakedMedicine = nullptr;
};

/// On a swaddled baby: its look in each skin.
class ChildMedicineSkinChange : public Component {
public:
    struct ChildSkins {
        SkinType m_SkinType{};
        MeshPtr m_Mesh;
    };

    std::vector<ChildSkins> m_ChildSkins;
    Required<MeshRenderer> _MeshRender;  // NOLINT(bugprone-reserved-identifier): the name the floors wire it by

    void ChangeMeshSkin(SkinType skin);
};

}  // namespace velmora
