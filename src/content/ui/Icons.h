#pragma once

#include "engine/ui/Sprite.h"

namespace velmora {
class GameObject;
}

/// The pictures that mean the same everywhere. For any other, see ui::Sprite::Emoji and ui::Sprite::OfMesh.
namespace velmora::content::icons {

ui::Sprite Cash();
ui::Sprite Gem();
ui::Sprite Ticket();
ui::Sprite Star();
ui::Sprite Experience();
ui::Sprite Key();
ui::Sprite Lock();
/// Marks what costs the watching of an ad.
ui::Sprite Video();

/// A picture of the meshes on `object` and on what is switched on below it, as they stand now.
/// The object itself may be off.
ui::Sprite Of(const GameObject& object, float yaw = 25, float pitch = 25);

}  // namespace velmora::content::icons
