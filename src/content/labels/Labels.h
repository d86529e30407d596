#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "presentation/labels/LabelEnum.h"

namespace velmora::content {

/// Adds the floor's LabelManager, with a template for every kind but the recipe cards, which each machine brings.
/// Build it before the fixtures.
void AddLabels(GameObject& parent);

/// Replaces this floor's template of a kind, for a label that carries a component of its owner's.
void SetLabelTemplate(LabelEnum kind, Prefab prefab);

}  // namespace velmora::content
