#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Util {

// The one gate every diagnostic line of the game passes through. All switches are off in this
// build, so these calls write nothing; messages are still built by the callers.
class Debug {
  public:
    static inline bool bLog = false;
    static inline bool bLogWarning = false;
    static inline bool bLogError = false;
    static inline bool bLogException = false;

    template <class T>
    static void Log(const T& message) {
        if (bLog)
            Write(0, ToText(message));
    }
    template <class T>
    static void LogWarning(const T& message) {
        if (bLogWarning)
            Write(1, ToText(message));
    }
    template <class T>
    static void LogError(const T& message) {
        if (bLogError)
            Write(2, ToText(message));
    }
    static void LogException(const std::exception& exception) {
        if (bLogException)
            Write(2, exception.what());
    }

    // All switches off again (tests turn them on to see the lines).
    static void ResetStatics();

  private:
    template <class T>
    static std::string ToText(const T& message) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else {
            std::ostringstream out;
            out << message;
            return out.str();
        }
    }
    // level: 0 info, 1 warning, 2 error, as the platform log has them.
    static void Write(int level, std::string_view text);
};

}  // namespace Util
