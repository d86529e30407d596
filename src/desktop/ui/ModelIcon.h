#pragma once

#include "desktop/ui/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace velmora::desktop {

/// A lit, outlined picture of the model that fills a square of `size` pixels. The shadow it stands on is left out.
/// Drawn in software: it happens once for each icon, and so needs nothing of the scene renderer's state.
Bitmap RenderModelIcon(const ui::Sprite::Model& model, int size);

}  // namespace velmora::desktop
