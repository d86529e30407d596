/*
 * Sorts trigger volumes by tag: doors are told of each entry and exit, while a clothes room swaps
 * the character's mesh. dressedFor_ links the two callbacks, so the default mesh returns only on
 * leaving the room that dressed the character last.
 */
#include "production/props/EnterRoom.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "patients/beds/RoomDoors.h"
#include "production/player/Triggers.h"
#include "production/props/DoorLab.h"

namespace velmora {

void EnterRoom::OnTriggerEnter(Collider& other) {
    if (auto* door = Tagged<DoorLab>(other, tags::kLabDoor)) door->EnterLab();
    if (auto* door = Tagged<RoomDoors>(other, tags::kEnterRoom)) door->EnterRoom();

    auto* room = Tagged<ChangeClothesRoom>(other, tags::kEnterLabRoom);
    if (!room || !m_SkinnedMeshRenderer || !m_Clothes.contains(room->m_ClotheTag)) return;
    dressedFor_ = room;
    Wear(m_Clothes.at(room->m_ClotheTag));
}

void EnterRoom::OnTriggerExit(Collider& other) {
    if (auto* door = Tagged<DoorLab>(other, tags::kLabDoor)) door->ExitLab();
    if (auto* door = Tagged<RoomDoors>(other, tags::kEnterRoom)) door->ExitRoom();

    // If rooms A and B overlap, entering B before leaving A makes B current; the later exit from A
    // is ignored and B's clothes stay on.
    if (!dressedFor_ || dressedFor_ != Tagged<ChangeClothesRoom>(other, tags::kEnterLabRoom)) return;
    dressedFor_ = nullptr;
    Wear(m_Default);
}

void EnterRoom::Wear(const MeshPtr& clothes) {
    m_SkinnedMeshRenderer->mesh = clothes;
    if (m_ChangeClothesParticalSystem) m_ChangeClothesParticalSystem->Play();
}

}  // namespace velmora
