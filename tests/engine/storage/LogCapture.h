#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace enginetest {

// Collects engine messages at `minimum` or above while alive, so a test can check that bad input was
// reported.
class LogCapture {
  public:
    explicit LogCapture(engine::LogLevel minimum = engine::LogLevel::Error)
        : m_previous(
              engine::EngineLog::SetSink([this, minimum](engine::LogLevel level, std::string_view message) {
                  if (level >= minimum)
                      m_messages.emplace_back(message);
              })) {}
    ~LogCapture() { engine::EngineLog::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return m_messages; }
    void Clear() { m_messages.clear(); }
    bool Logged(std::string_view part) const {
        for (const auto& e : m_messages) {
            if (e.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

  private:
    std::vector<std::string> m_messages;
    engine::EngineLog::Sink m_previous;
};

}  // namespace enginetest
