#pragma once

#include <string>

#include "engine/core/Component.h"

namespace velmora {

class Animator;

/// Doors that stand open while anyone is in the doorway.
class RoomDoors : public Component {
public:
    Required<Animator> m_Animator;
    /// The animator's bool that opens them.
    std::string m_AnimationString = "Open";

    void EnterRoom();
    void ExitRoom();

private:
    int index = 0;  // How many are in the doorway.
};

}  // namespace velmora
