#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace enginetest {

// Collects engine errors while alive, so a test can check that bad input was reported.
class LogCapture {
  public:
    LogCapture()
        : m_previous(engine::EngineLog::SetSink([this](engine::LogLevel level, std::string_view message) {
              if (level == engine::LogLevel::Error)
                  m_errors.emplace_back(message);
          })) {}
    ~LogCapture() { engine::EngineLog::SetSink(std::move(m_previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& errors() const { return m_errors; }
    bool Logged(std::string_view part) const {
        for (const auto& e : m_errors) {
            if (e.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

  private:
    std::vector<std::string> m_errors;
    engine::EngineLog::Sink m_previous;
};

}  // namespace enginetest
