/*
 * Writes messages to the console and an optional file, counts errors and passes each message on to
 * listeners. All of that state sits in a Journal, one per engine run plus one for use outside any
 * run. Sinks, listeners and the error count therefore do not carry over between them.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace velmora::Log {
namespace {

// A file is rotated at 1 MiB, and one older file stays beside it.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr std::size_t kOlderFilesKept = 1;

struct Journal {
    Journal() {
        // The _st sinks take no lock, so logging must stay on one thread.
        auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        logger.sinks().push_back(std::move(console));
        // Flushes from info upwards, so that a crash does not lose the last lines.
        logger.flush_on(spdlog::level::info);
    }

    spdlog::logger logger{"velmora"};
    Event<LogLevel, const std::string&> onMessage;
    bool notifying = false;
    int errorCount = 0;
};

Journal& journal() {
    static Journal outsideAnyRun;
    return Engine::running() ? PerRun<Journal>() : outsideAnyRun;
}

spdlog::level::level_enum Severity(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(LogLevel level, const std::string& message) {
    Journal& log = journal();
    log.logger.log(Severity(level), spdlog::string_view_t(message));
    if (level >= LogLevel::Error) ++log.errorCount;
    // A listener that logs would otherwise call itself without end. Its message is still written
    // and counted, but not raised.
    if (std::exchange(log.notifying, true)) return;
    log.onMessage.Raise(level, message);
    log.notifying = false;
}

void CurrentException(const std::string& where) {
    std::string what = "Unknown exception";
    try {
        // Rethrows the exception being handled to learn its type. Outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Write(LogLevel::Exception, where.empty() ? what : fmt::format("{} in {}", what, where));
}

void OpenFile(const std::filesystem::path& file) {
    try {
        // The sink joins the journal current at this moment, so open the file once the run has
        // begun if it is to record that run.
        journal().logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kMaxFileBytes, kOlderFilesKept));
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

int errorCount() {
    return journal().errorCount;
}

Event<LogLevel, const std::string&>& OnMessage() {
    return journal().onMessage;
}

}  // namespace velmora::Log
