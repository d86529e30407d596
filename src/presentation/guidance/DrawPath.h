#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace velmora {

class LineRenderer;
class NavAgent;

/// The guide line on the floor, from this object to one target, along the way the player would walk.
class DrawPath : public Component {
public:
    Required<LineRenderer> m_LineRenderer;
    /// Added to every point of the line.
    Vec3 YPos = kZero;

    /// Both are ignored while a tutorial holds the line.
    void SetDestination(Transform& target);
    void DisableDrawPath();
    Transform* destination() const { return m_Destination; }

    /// Whose way is drawn: the player's agent, or that of the stretcher being pushed.
    void SetNavMesh(NavAgent& agent);

    /// A tutorial takes the line, unless another has it, and holds it until any tutorial releases it.
    void HoldOn(Transform& target);
    void Release();
    /// Only the hold; the line keeps its target.
    void SetIsTutorial(bool held) { m_Tutorial = held; }
    bool IsTutorial() const { return m_Tutorial; }

private:
    void OnLateUpdate() override;

    void FindPath();

    Ref<NavAgent> agent_;
    Ref<Transform> m_Destination;
    std::vector<Vec3> corners_;
    float elapsed = 0;
    bool m_Tutorial = false;
};

}  // namespace velmora
