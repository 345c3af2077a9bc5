/*
 * Routes engine diagnostics to one process-wide sink when one is set, and otherwise prints those
 * at or above the minimum level to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
EngineLog::Sink& CurrentSink() {
    static EngineLog::Sink sink;
    return sink;
}
LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Warning;
    return level;
}
}  // namespace

void EngineLog::Write(LogLevel level, std::string_view message) {
    // The sink takes every message whatever its level; the threshold below applies only to stderr
    // output.
    if (auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    if (level < MinimumLevel())
        return;
    static const char* names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "[engine %s] %.*s\n", names[static_cast<int>(level)],
                 static_cast<int>(message.size()), message.data());
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void EngineLog::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

}  // namespace engine
