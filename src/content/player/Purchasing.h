#pragma once

namespace velmora {
class GameObject;
class MedicineHolder;
class Mover;
}  // namespace velmora

namespace velmora::content {

class Floor;
struct Character;

/// The player's trigger for what is bought or done by standing on it, with the coins they throw and the key.
void AddPurchasing(Floor& floor, GameObject& player, const Character& character, Mover& mover, MedicineHolder& stack);

}  // namespace velmora::content
