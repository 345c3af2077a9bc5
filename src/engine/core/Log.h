#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

// The engine's own diagnostics (not the game's switchable log gate). Goes to stderr unless a sink is set.
class EngineLog {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }
    // Replaces the sink; pass an empty function to restore stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace engine
