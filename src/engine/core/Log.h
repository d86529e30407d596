#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <utility>

namespace velmora {

template <class... Args>
class Event;

enum class LogLevel { Info, Warning, Error, Exception };

/// Warnings and worse go to standard error; everything goes to the log file once one is open.
namespace Log {

void Write(LogLevel level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled. Call it only inside a catch block.
void CurrentException(const std::string& where = {});

/// Also writes to this file, bounded in size, for the rest of the run.
void OpenFile(const std::filesystem::path& file);

/// Error lines and caught exceptions since the engine started.
int errorCount();

/// Raised for every line, except those that its own listeners write.
Event<LogLevel, const std::string&>& OnMessage();

}  // namespace Log

/// Runs game code on the engine's behalf: an exception is logged and the frame goes on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace velmora
