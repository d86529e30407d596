#pragma once

#include "content/kit/Model.h"

// Containers that several items share. Each stands on the origin.
namespace velmora::content {

/// A tall bottle with a neck and a blank label.
Model BottleShape(Color glass, Color cap);
/// A round-bellied flask with a stopper.
Model FlaskShape(Color liquid, Color stopper);
/// An open sack, heaped with its contents.
Model SackShape(Color cloth, Color contents);
/// A square canister with a handle.
Model CanisterShape(Color body, Color cap);
/// A spool on end; a thinner `radius` has less thread left.
Model SpoolShape(Color thread, float radius = 0.18f);
/// An open crate, 0.2 high, to put things in.
Model CrateShape(Color wood);
/// A small five-pointed badge that faces up.
Model StarBadge(Color color);

}  // namespace velmora::content
