/*
 * Places children one after another along an axis, normally once at the end of the frame however
 * often Invalidate was called. The due_ flag keeps a layout from being queued twice.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Engine.h"

namespace velmora::ui {

class Layout::Arranger final : public System {
public:
    Arranger() : System(Phase::EndOfFrame) {}

    void Add(Layout& layout) { due_.emplace_back(layout); }

    void Step() override {
        // A layout that changes its own size adds the one around it to the list.
        for (std::size_t i = 0; i < due_.size(); ++i) {
            // Fetched by index, since Arrange may append to due_ and move its storage.
            Layout* layout = due_[i];
            if (!layout) continue;
            if (layout->enabled()) layout->Arrange();
            // Cleared only after Arrange, whose own resize invalidates this same layout and would
            // otherwise queue it again.
            layout->due_ = false;
        }
        due_.clear();
    }

private:
    std::vector<Ref<Layout>> due_;
};

void Layout::Invalidate() {
    if (!std::exchange(due_, true)) PerRun<Arranger>().Add(*this);
}

void Layout::Arrange() {
    const int along = direction == Direction::Row ? 0 : 1;
    std::vector<Rect*> items;
    // Starts one gap short because each item adds one. With padding 10, spacing 5 and items of 20
    // and 30: 15 + 25 + 35 = 75.
    float length = 2 * padding - spacing;
    for (GameObject* child : transform().children()) {
        Rect* item = child->activeSelf() ? child->GetComponent<Rect>() : nullptr;
        if (!item) continue;
        items.push_back(item);
        length += item->size()[along] + spacing;
    }
    // Y points up, so a column is filled from its last child at the bottom.
    if (direction == Direction::Column) std::ranges::reverse(items);

    Rect& own = Rect::Of(gameObject());
    if (fitToContent) {
        Vec2 size = own.size();
        size[along] = std::max(length, 0.0f);
        own.SetSize(size);
    }

    const Area area = own.area();
    float next = area.min[along] + align[along] * (area.size()[along] - length) + padding;
    for (Rect* item : items) {
        Vec2 corner = area.min + align * (area.size() - item->size());
        corner[along] = next;
        item->transform().SetLocalPosition({corner - item->area().min, 0});
        next += item->size()[along] + spacing;
    }
}

}  // namespace velmora::ui
