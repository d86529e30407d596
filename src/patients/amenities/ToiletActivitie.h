#pragma once

#include "engine/core/Component.h"

namespace velmora {

class AiPatientActivitie;

/// On a patient: how long it stays on a toilet.
class ToiletActivitie : public Component {
public:
    float m_MaxStayingInToiletTime = 4;

    /// Counts one frame; true when the time is up, and the count starts over.
    bool IsTimePassedInToilet();

private:
    float m_TimePassed = 0;
};

/// Beside a toilet's spot: where a parent waits for its child.
class ToiletParentActivitie : public Component {
public:
    Required<AiPatientActivitie> m_ParentToiletActivitie;
};

}  // namespace velmora
