#pragma once

#include "engine/core/Component.h"

namespace velmora {

enum class ClotheTag {
    LabRoom,
    OperationRoom,
    XRayDevice,
    Rehabilitation,
    ProthesesLab,
    CoffeRoom,
    MusicRoom,
    ArtRoom,
    SleepRoom,
    ChildTherapy,
};

/// Marks a volume inside which characters wear the room's clothes.
class ChangeClothesRoom : public Component {
public:
    ClotheTag m_ClotheTag = ClotheTag::LabRoom;
};

}  // namespace velmora
