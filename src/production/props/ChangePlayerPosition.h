#pragma once

#include "engine/core/Component.h"

namespace velmora {

class NavAgent;
class UnlockRoom;

/// Starts a returning player indoors: at a set place, once a given room has been opened.
class ChangePlayerPosition : public Component {
public:
    Ref<UnlockRoom> m_UnlockRoom;
    Ref<Transform> m_TransformPosition;
    Required<NavAgent> m_NavMeshAgent;

    void ChangePosition();

private:
    void OnFirstFrame() override;
};

}  // namespace velmora
