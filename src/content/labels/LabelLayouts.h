#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"

namespace velmora::ui {
class Image;
}

// The few layouts that all label templates are made of. Each builds on a label's root.
namespace velmora::content {

/// Lies flat as the picture of a purchase pad: what is sold above its price. Has a LabelText.
void BuildPriceLabel(GameObject& root, const ui::Sprite& goods, const ui::Sprite& currency);

/// A ring that fills round a picture of the work. Has a UIBarTimer. Answers the dial, for a label with a second face.
GameObject& BuildTimerLabel(GameObject& root, const ui::Sprite& work);

/// A short text such as "3/8". Has a UIBarTimer.
void BuildCountLabel(GameObject& root);

/// A bubble that shows what someone wants; an urgent one has a red mark. Answers the picture, whose parent is the
/// bubble.
ui::Image& BuildNeedLabel(GameObject& root, const ui::Sprite& need, bool urgent = false);

/// The sign over a closed area, with the level that opens it. Has a LabelText.
void BuildAreaLockLabel(GameObject& root);

/// Tells a player who stands at a locked door which level opens it. Has a LockPopUp.
void BuildLockPopUp(GameObject& root);

}  // namespace velmora::content
