/*
 * Lends out labels by kind, reusing free ones before building more. Each label built is kept in
 * one list, and its own in-use flag tells whether it is free; an owner returns it by calling
 * NotUsing on the label, not through the manager.
 */
#include "presentation/labels/LabelManager.h"

namespace velmora {

Label* LabelManager::ReturnLabel(LabelEnum kind) {
    for (Label* label : m_SpawnedLabelList) {
        // Entries whose label is gone are passed over, not removed.
        if (label && !label->IsUsingLabel() && label->ReturnLabelEnum() == kind) {
            label->IsUsing();
            return label;
        }
    }
    return ReturnLabelNotFromList(kind);
}

Label* LabelManager::ReturnLabelNotFromList(LabelEnum kind) {
    Label* label = SpawnLabel(kind);
    if (!label) return nullptr;
    m_SpawnedLabelList.emplace_back(label);
    // Reserved before it is handed out, so the next request cannot get the same label.
    label->IsUsing();
    return label;
}

Label* LabelManager::ReturnHiddenLabel(LabelEnum kind, const Transform& anchor) {
    Label* label = ReturnLabel(kind);
    if (!label) return nullptr;
    label->transform().SetPosition(anchor.position());
    // Switched off but still reserved, so it is not lent to another owner.
    label->gameObject().SetActive(false);
    return label;
}

Label* LabelManager::SpawnLabel(LabelEnum kind) {
    const auto found = m_PrefebLabels.find(kind);
    if (found == m_PrefebLabels.end()) return nullptr;

    Label* label = nullptr;
    // The template fills the root first, so that a Label it brings is found and a second one is
    // not added. The result leaves through the captured pointer, which is null until Instantiate
    // has run this.
    const auto build = [&](GameObject& root) {
        found->second(root);
        label = root.GetComponent<Label>();
        if (!label) label = &root.AddComponent<Label>();
        label->m_LabelEnum = kind;
    };
    Instantiate(std::string(NameOf(kind)), build, m_LabelHolder ? m_LabelHolder.get() : &transform());
    return label;
}

}  // namespace velmora
