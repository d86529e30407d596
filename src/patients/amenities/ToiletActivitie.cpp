/*
 * Adds up frame time until the limit is reached, then answers true and starts again from zero.
 */
#include "patients/amenities/ToiletActivitie.h"

#include "engine/Gameplay.h"

namespace velmora {

bool ToiletActivitie::IsTimePassedInToilet() {
    const bool over = m_TimePassed >= m_MaxStayingInToiletTime;
    m_TimePassed = over ? 0 : m_TimePassed + Time::delta();
    return over;
}

}  // namespace velmora
