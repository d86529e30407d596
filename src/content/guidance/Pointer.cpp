#include "content/guidance/Pointer.h"

#include "content/guidance/Arrows.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Rect.h"
#include "presentation/widgets/KeepOnScreen.h"

namespace velmora::content {
namespace {

constexpr Vec2 kCard{320, 58};
constexpr float kFontSize = 26;
/// Over the arrow's top, which bobs up to about this much over its tip.
constexpr float kHintAboveTip = 2.3f;

}  // namespace

void AddHint(GameObject& parent, const std::string& text, const Vec3& at) {
    GameObject& sign = AddSign(parent.AddChild("Hint", at));
    ui::Image& card = AddBubble(sign, kCard);
    AddText(card, "Text", text, {{}, kCard - Vec2{16, 8}}, kFontSize);
    // A lesson's place may be near the screen's edge; its words must still be read whole.
    card.gameObject().AddComponent<KeepOnScreen>().m_Rect = card.gameObject().GetComponent<ui::Rect>();
}

GameObject& AddPointer(GameObject& parent, const std::string& hint, const Vec3& tip) {
    GameObject& pointer = parent.AddChild("Pointer");
    AddArrow(pointer, tip).gameObject().SetActive(true);
    AddEdgeArrowSpot(pointer, ArrowUIHelper::ArrowUIType::Tutorial).gameObject().SetActive(true);
    AddHint(pointer, hint, tip + kUp * kHintAboveTip);
    pointer.SetActive(false);
    return pointer;
}

}  // namespace velmora::content
