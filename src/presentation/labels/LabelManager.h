#pragma once

#include <map>
#include <vector>

#include "core/SingletonBase.h"
#include "engine/core/GameObject.h"
#include "presentation/labels/Label.h"

namespace velmora {

/// Makes the floor's world labels from their templates, and lends them out. They last as long as the floor.
class LabelManager : public SingletonBase<LabelManager> {
public:
    /// The template of each kind. The manager adds the Label component to one that has none.
    std::map<LabelEnum, Prefab> m_PrefebLabels;
    /// Where new labels are put; the manager's own object when not set.
    Ref<Transform> m_LabelHolder;

    /// A reserved label, active but not popped in: the oldest free one, else a new one. None without a template.
    Label* ReturnLabel(LabelEnum kind);
    /// The same, but always a new one.
    Label* ReturnLabelNotFromList(LabelEnum kind);
    /// ReturnLabel, placed at `anchor` and switched off, as most owners want it at first.
    Label* ReturnHiddenLabel(LabelEnum kind, const Transform& anchor);

private:
    Label* SpawnLabel(LabelEnum kind);

    std::vector<Ref<Label>> m_SpawnedLabelList;
};

}  // namespace velmora
