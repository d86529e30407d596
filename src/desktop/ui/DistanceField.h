#pragma once

#include "desktop/ui/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace velmora::desktop {

/// Glyphs and shapes are stored as distances to their edge, so they stay sharp at any size and can be outlined.
/// Alpha is one half on the edge, and reaches 0 this many texels outside it and 1 as far inside.
/// The colour channels hold an opacity, with which rays fade towards their tips.
inline constexpr int kFieldSpread = 10;

/// The field of what `mask` covers, `reduction` times smaller. The mask must leave room for the spread.
Bitmap FieldOfMask(const Bitmap& mask, int reduction);

/// The field of a shape that fills `size` texels, with the spread added on each side.
Bitmap FieldOfShape(ui::Shape shape, int size);

}  // namespace velmora::desktop
