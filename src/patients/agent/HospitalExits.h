#pragma once

#include "core/SingletonBase.h"

namespace velmora {

/// The way out for patients whose room names none.
class LeaveHospitalPositions : public Component {
public:
    Required<Transform> m_LeavePosition;

    Transform& ReturnLeavePosition() const { return *m_LeavePosition; }
};

/// The two points at the elevator where the upper floors' patients come and go.
class ElevatorOutInPositions : public SingletonBase<ElevatorOutInPositions> {
public:
    Required<Transform> m_InMovePosition;
    Required<Transform> m_OutMovePosition;

    Transform& ReturnInMovePosition() const { return *m_InMovePosition; }
    Transform& ReturnOutMovePosition() const { return *m_OutMovePosition; }
};

}  // namespace velmora
