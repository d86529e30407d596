#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "production/machines/IMachine.h"

namespace velmora {

namespace ui {
class Text;
}

/// The recipe card over a machine's input: one row for each ingredient still missing.
class MedicineMakingLabel : public Component {
public:
    struct ReceptMachine {
        Ref<ui::Text> m_Text;
        Ref<GameObject> m_Label;
        MedicineType m_MedicineType;
    };

    std::vector<ReceptMachine> m_Text;
    Required<GameObject> m_2SlotBackground;
    Required<GameObject> m_1SlotBackground;

    /// Pops the card in with the recipe's full needs.
    void ActivateLabel(const Recipe& recipe, const Transform& place);
    /// Shows what is still missing, and goes away when nothing is.
    void UpdateIngridiantRecept(const Recipe& recipe);
    void DisableLabel();

private:
    void ShowBackgroundFor(int rows);

    float m_FirstYCordinate = 0;
};

}  // namespace velmora
