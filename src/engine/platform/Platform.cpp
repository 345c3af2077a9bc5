/*
 * Keeps the device services and overrides in one shared state object that the static methods read
 * and write. A getter prefers what a setter stored and otherwise uses the desktop default: the
 * clock and the notification service are built on first use and kept, while language and safe area
 * are worked out anew on each call. Links pass one check, then go to the installed opener or to a
 * spawned xdg-open whose process id is kept for later collection.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/SystemClock.h"

extern char** environ;

namespace engine {

namespace {

// An empty member means "use the default", so a default-constructed value is the complete reset
// state. A new field needs an initial value with that meaning, because Reset relies on it.
struct PlatformState {
    std::shared_ptr<const Clock> clock;
    std::optional<engine::SystemLanguage> language;
    std::optional<Rect> safeArea;
    Platform::UrlOpener opener;
    std::shared_ptr<Notifications> notifications;
    bool quitRequested = false;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// Children we launched and have not collected yet; collected without blocking on later launches.
std::vector<pid_t>& LaunchedChildren() {
    static std::vector<pid_t> children;
    return children;
}

// An exited child stays a zombie until it is waited for. waitpid with WNOHANG gives 0 while the
// child still runs, which keeps it in the list for the next launch.
void ReapFinishedChildren() {
    std::erase_if(LaunchedChildren(), [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;  // finished, or not ours any more
    });
}

// True means only that the process started. The exit status of xdg-open is dropped when the child
// is collected.
bool LaunchXdgOpen(const std::string& url) {
    ReapFinishedChildren();
    // argv is built from copies: posix_spawnp takes char* const[]. The link is one argument, no shell.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so the message uses rc and not errno.
    if (rc != 0) {
        EngineLog::Error(std::string("platform: could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    LaunchedChildren().push_back(pid);
    return true;
}

}  // namespace

// The reference is good only until SetClock or Reset replaces the clock, so fetch it again for
// each use.
const Clock& Platform::GetClock() {
    auto& state = State();
    if (!state.clock)
        state.clock = std::make_shared<SystemClock>();
    return *state.clock;
}

void Platform::SetClock(std::shared_ptr<const Clock> clock) {
    State().clock = std::move(clock);
}

engine::SystemLanguage Platform::SystemLanguage() {
    if (State().language)
        return *State().language;
    return SystemLanguageFromEnvironment();
}

void Platform::SetSystemLanguageOverride(std::optional<engine::SystemLanguage> language) {
    State().language = language;
}

Rect Platform::SafeArea() {
    if (State().safeArea)
        return *State().safeArea;
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return {};
    return {0, 0, static_cast<float>(engine->ScreenWidth()), static_cast<float>(engine->ScreenHeight())};
}

void Platform::SetSafeAreaOverride(std::optional<Rect> area) {
    State().safeArea = area;
}

bool Platform::IsOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength)
        return false;
    size_t schemeLength = 0;
    for (std::string_view scheme : {"https://", "http://", "mailto:"})
        if (StartsWithNoCase(url, scheme))
            schemeLength = scheme.size();
    // "mailto:" alone has 7 bytes, equal to its scheme length, and is refused; "mailto:a" has 8
    // and goes on.
    if (schemeLength == 0 || url.size() == schemeLength)
        return false;
    // Printable ASCII only: spaces, control bytes and raw non-ASCII must arrive percent-encoded.
    return std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

bool Platform::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // The refused text may hold control bytes; log only its length.
        EngineLog::Error("platform: refused to open a link (" + std::to_string(url.size()) + " bytes)");
        return false;
    }
    const std::string link(url);
    auto& opener = State().opener;
    return opener ? opener(link) : LaunchXdgOpen(link);
}

void Platform::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

// The flag is raised even without a current engine and stays up until Reset.
void Platform::Quit() {
    State().quitRequested = true;
    if (Engine* engine = Engine::TryCurrent())
        engine->Quit();
}

bool Platform::QuitRequested() {
    return State().quitRequested;
}

Notifications& Platform::LocalNotifications() {
    auto& state = State();
    if (!state.notifications)
        state.notifications = std::make_shared<DesktopNotifications>();
    return *state.notifications;
}

void Platform::SetNotifications(std::shared_ptr<engine::Notifications> service) {
    State().notifications = std::move(service);
}

// The list of launched children lives outside this state, so children still running can be
// collected after a reset.
void Platform::Reset() {
    auto& state = State();
    state = PlatformState{};
}

}  // namespace engine
