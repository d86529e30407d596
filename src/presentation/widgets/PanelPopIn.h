#pragma once

namespace velmora {

class Transform;
namespace ui {
class CanvasGroup;
}

/// How a panel opens over the floor: its backdrop fades in while its card springs up from nothing.
void PopInPanel(Transform& card, ui::CanvasGroup& backdrop);

}  // namespace velmora
