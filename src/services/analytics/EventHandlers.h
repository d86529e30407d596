#pragma once

namespace velmora {

class AnalyticsService;

/// Sessions, levels, consent, campaign milestones and errors.
void RegisterGameEventHandlers(AnalyticsService& analytics);
void RegisterAdEventHandlers(AnalyticsService& analytics);

}  // namespace velmora
