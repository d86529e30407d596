#pragma once

#include <string>

namespace velmora {

/// What goes with a crash report. Both do nothing in a game that has no crash reporting.
struct CrashReporter {
    static void Set(const std::string& key, const std::string& value);
    static void Log(const std::string& line);
};

}  // namespace velmora
