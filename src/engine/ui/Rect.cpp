/*
 * Keeps rectangles in step with their parents. A change of size runs down the tree through
 * PassOnResize and FollowParent, and tells the layouts on and around the object. `inside_`
 * remembers the parent's area as last seen, from which both the anchor point and the growth are
 * worked out.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Layout.h"

namespace velmora::ui {

Rect& Rect::Of(GameObject& object) {
    if (Rect* existing = object.GetComponent<Rect>()) return *existing;
    Rect& added = object.AddComponent<Rect>();
    // Without this, the first FollowParent would take the parent's whole size as growth.
    added.inside_ = added.parentArea();
    return added;
}

void Rect::Place(const Placement& placement) {
    anchor_ = placement.anchor;
    pivot_ = placement.pivot;
    stretch_ = placement.stretch;
    inside_ = parentArea();
    // In a parent 400 wide, Stretched(10) gives -20 + 400 = 380.
    size_ = placement.size + stretch_ * inside_.size();
    SetAnchoredPosition(placement.position);
    PassOnResize();
}

void Rect::SetSize(Vec2 size) {
    // An unchanged size goes no further, so children that do not stretch end the descent.
    if (std::exchange(size_, size) != size) PassOnResize();
}

Vec2 Rect::anchoredPosition() const {
    return Vec2(transform().localPosition()) - anchorPoint();
}

void Rect::SetAnchoredPosition(Vec2 position) {
    transform().SetLocalPosition({anchorPoint() + position, 0});
}

Area Rect::parentArea() const {
    const Rect* parent = transform().parent() ? transform().parent()->GetComponent<Rect>() : nullptr;
    return parent ? parent->area() : Area{};
}

void Rect::FollowParent() {
    // Read before `inside_` changes, because the anchor point depends on it.
    const Vec2 position = anchoredPosition();
    const Area before = std::exchange(inside_, parentArea());
    SetAnchoredPosition(position);
    // Only the growth is added, so a size set since placement is kept.
    SetSize(size_ + stretch_ * (inside_.size() - before.size()));
}

void Rect::PassOnResize() {
    for (GameObject* child : transform().children()) {
        if (Rect* rect = child->GetComponent<Rect>()) rect->FollowParent();
    }
    if (Layout* own = GetComponent<Layout>()) own->Invalidate();
    TellLayout();
}

void Rect::TellLayout() const {
    if (!transform().parent()) return;
    if (Layout* layout = transform().parent()->GetComponent<Layout>()) layout->Invalidate();
}

GameObject& AddRect(GameObject& parent, std::string name, const Placement& placement) {
    GameObject& child = parent.AddChild(std::move(name));
    child.AddComponent<Rect>().Place(placement);
    return child;
}

}  // namespace velmora::ui
