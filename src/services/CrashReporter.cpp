/*
 * Forwards keys and lines to the platform's crash reporting, which is looked up on every call and
 * skipped when null.
 */
#include "services/CrashReporter.h"

#include "services/platform/Platform.h"

namespace velmora {

void CrashReporter::Set(const std::string& key, const std::string& value) {
    if (const auto& reports = Platform::Get().crashReports) reports->SetKey(key, value);
}

void CrashReporter::Log(const std::string& line) {
    if (const auto& reports = Platform::Get().crashReports) reports->Log(line);
}

}  // namespace velmora
