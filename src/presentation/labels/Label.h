#pragma once

#include "engine/core/Component.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora {

/// A floating sign in the world. Its owner takes it from the LabelManager, keeps it, and pops it in and out.
class Label : public Component {
public:
    LabelEnum m_LabelEnum{};

    /// Pops the label in at the target. One that is already shown stays where it is.
    void LabelActivation(const Transform& target);
    /// Pops the label out; it stays reserved. Both pops may be asked for every frame.
    void DisableLabel();
    bool shown() const { return m_Activated; }

    /// Reserves the label and switches its object on.
    void IsUsing();
    /// Gives the label back to the pool, hiding it at once.
    void NotUsing();
    bool IsUsingLabel() const { return m_IsUsing; }
    LabelEnum ReturnLabelEnum() const { return m_LabelEnum; }

private:
    void OnDisable() override;

    bool m_IsUsing = false;
    bool m_Activated = false;
};

}  // namespace velmora
