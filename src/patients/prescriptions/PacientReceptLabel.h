#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"
#include "patients/prescriptions/PacientTreatmentRecept.h"

namespace velmora {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The card over a patient: one row for each medicine that is still wanted.
class PacientReceptLabel : public Component {
public:
    struct PacientLabel {
        Ref<GameObject> m_Label;
        Ref<ui::Image> icon;
        Ref<ui::Text> m_Text;
    };

    /// The colour of the card's rim for a severity; for all its diseases when none are listed. The last match holds.
    struct ReceptBackgrounds {
        DeseasesType m_DeseasesType{};
        std::vector<MedicineType> m_MedicineType;
        Color rim;
    };

    static constexpr int kMostRows = 3;

    /// Top first. The background grows and shrinks with the rows that are shown.
    std::vector<PacientLabel> m_Text;
    std::function<ui::Sprite(MedicineType)> iconOf;
    Required<ui::Image> m_Background;
    std::vector<ReceptBackgrounds> m_ReceptsBackground;

    void ActivateLabel(const PacientTreatmentRecept& recept, MedicineType disease);
    void UpdateRecept(const PacientTreatmentRecept& recept);
    /// Where a full card's middle is; a shorter one hangs lower, to stay as near to the patient.
    void PlaceAt(const Vec3& point);

private:
    Vec3 point_ = kZero;
    int MedicineCount = kMostRows;
};

}  // namespace velmora
