/*
 * Copies the exception's type name and text, so the event can outlive the exception itself.
 */
#include "services/analytics/AnalyticsEvents.h"

#include "engine/core/Object.h"

namespace velmora {

TessarkExceptionEvent::TessarkExceptionEvent(const std::exception* cause, std::string message)
    : Message(std::move(message)) {
    if (cause) Cause = Failure{TypeName(typeid(*cause)), cause->what()};
}

}  // namespace velmora
