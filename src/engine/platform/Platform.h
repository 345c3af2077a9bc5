#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {

// What the game asks of the device: time, language, safe area, links, quitting, notifications.
// Main thread only. Every piece can be replaced so tests never touch the real device.
class Platform {
  public:
    // Wall-clock time. SetClock(nullptr) restores the system clock.
    static const Clock& GetClock();
    static void SetClock(std::shared_ptr<const Clock> clock);
    static std::chrono::system_clock::time_point UtcNow() { return GetClock().UtcNow(); }
    static LocalTime LocalNow() { return GetClock().LocalNow(); }

    // From the environment unless overridden; std::nullopt removes the override.
    static engine::SystemLanguage SystemLanguage();
    static void SetSystemLanguageOverride(std::optional<engine::SystemLanguage> language);

    // The part of the screen not covered by notches or rounded corners, in pixels with the origin at
    // the lower left. The desktop has none, so it is the whole screen of the current engine (an empty
    // rect without one) unless overridden.
    static Rect SafeArea();
    static void SetSafeAreaOverride(std::optional<Rect> area);

    // Only https://, http:// and mailto: links (scheme in any case) of printable ASCII without spaces,
    // at most kMaxUrlLength bytes, with something after the scheme.
    static constexpr size_t kMaxUrlLength = 4096;
    static bool IsOpenableUrl(std::string_view url);
    // Hands an allowed link to the desktop (xdg-open, not waited for). False, logged, for a refused link
    // or when the opener fails.
    static bool OpenUrl(std::string_view url);
    using UrlOpener = std::function<bool(const std::string& url)>;
    // Replaces the launcher (tests record links instead); an empty function restores xdg-open.
    static void SetUrlOpener(UrlOpener opener);

    // Asks the application to close: raises the flag and stops the current engine's loop.
    static void Quit();
    static bool QuitRequested();

    // The notification service; the desktop one keeps requests without showing them.
    static engine::Notifications& LocalNotifications();
    // nullptr restores a fresh desktop service.
    static void SetNotifications(std::shared_ptr<engine::Notifications> service);

    // Back to the system clock, no overrides, xdg-open, no quit request, a fresh notification service.
    static void Reset();
};

}  // namespace engine
