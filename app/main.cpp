// The game program: reads the command line, picks a backend, runs the frame loop.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/backend/SdlWindowBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "scenes/DemoScene.h"
#include "scenes/LogoScene.h"
#include "scenes/ScriptedPlay.h"
#include "scenes/StageFromFile.h"
#include "scenes/ThreematchScene.h"
#include "scenes/ThreematchSettings.h"

namespace {

// Stands in for a width of 0. As --size takes nothing below 64, a 0 can only mean that no size was
// given.
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

// Picks the backend from the options: headless first, then offscreen for a screenshot, otherwise a
// window. Only the window path passes `error` on, and the caller takes a null result as a failure
// to open it.
std::unique_ptr<engine::Backend> MakeBackend(const threematch::CommandLine& o, std::string& error) {
    const int w = o.width ? o.width : kDefaultWidth;
    const int h = o.height ? o.height : kDefaultHeight;
    if (o.headless) {
        auto headless = std::make_unique<engine::HeadlessBackend>(w, h);
        headless->SetRecording(false);  // nobody sees a headless frame
        return headless;
    }
    if (!o.screenshotPath.empty())
        return std::make_unique<engine::OffscreenBackend>(w, h);
    engine::SdlWindowBackend::Options window;
    window.title = "Threematch";
    window.width = w;
    window.height = h;
    return engine::SdlWindowBackend::Create(window, &error);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const threematch::ParseResult parsed = threematch::ParseCommandLine(args);
    // The error is looked at before --help, so a bad line prints the usage to stderr even when it
    // also asks for help. Exit code 2 marks a request that cannot be carried out as written, 1 a
    // failure while starting or running.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "threematch: %s\n%s", parsed.error.c_str(), threematch::Usage().c_str());
        return 2;
    }
    const threematch::CommandLine& o = parsed.options;
    if (o.help) {
        std::fputs(threematch::Usage().c_str(), stdout);
        return 0;
    }
    if (o.headless && !o.screenshotPath.empty()) {
        std::fprintf(stderr,
                     "threematch: --screenshot draws offscreen; it cannot be combined with --headless\n");
        return 2;
    }

    std::string error;
    std::unique_ptr<engine::Backend> backend = MakeBackend(o, error);
    if (!backend) {
        std::fprintf(stderr, "threematch: cannot open the game window: %s\n", error.c_str());
        return 1;
    }
    engine::EngineConfig config;
    // Without --seed the config keeps its own default seed; a given seed of 0 still counts, since
    // the option is an optional.
    if (o.seed)
        config.boardSeed = *o.seed;
    engine::Engine eng(std::move(backend), config);
    if (!eng.settings().Open(o.dataDir)) {
        std::fprintf(stderr, "threematch: cannot use the data folder '%s'\n",
                     eng.settings().DataDir().c_str());
        return 1;
    }

    // Sound only where a player can hear it; headless and offscreen runs stay silent.
    if (!o.headless && o.screenshotPath.empty())
        eng.audio().UseSdlMixer();

    // Settings the game cannot run without (the store's keys, the zip password, service ids): a bad
    // file stops here with its name rather than later with a store that reads nothing back.
    if (const std::string bad = scenes::ThreematchSettings::Load(); !bad.empty()) {
        std::fprintf(stderr, "threematch: cannot start: %s\n", bad.c_str());
        return 1;
    }

    if (!o.stagePath.empty()) {
        // Stage 1 unless ReadFile puts another number here.
        int number = 1;
        std::optional<Stage> stage = scenes::StageFromFile::ReadFile(o.stagePath, number, error);
        if (!stage) {
            std::fprintf(stderr, "threematch: cannot play the stage: %s\n", error.c_str());
            return 1;
        }
        scenes::StageFromFile::Set(std::move(*stage), number);
        // A --state-out without moves also sets up a scripted play, with an empty move list.
        if (!o.moves.empty() || !o.stateOutPath.empty()) {
            // Translates the parsed moves into ScriptedPlay's own types one by one, so swaps and
            // tools keep their order from the command line.
            std::vector<scenes::ScriptedPlay::Move> moves;
            for (const auto& m : o.moves) {
                if (const auto* s = std::get_if<std::array<int, 4>>(&m))
                    moves.emplace_back(scenes::ScriptedPlay::Swap{(*s)[0], (*s)[1], (*s)[2], (*s)[3]});
                else if (const auto* t = std::get_if<threematch::CommandLine::ToolUse>(&m))
                    moves.emplace_back(scenes::ScriptedPlay::Tool{t->index, t->x, t->y});
            }
            scenes::ScriptedPlay::Set(std::move(moves), o.stateOutPath);
        }
    }

    // The scenes have to be registered before LoadSceneNow looks one up by name. The stage and the
    // script are also stored by now, ahead of the scene that plays them.
    scenes::RegisterDemoScene();
    scenes::RegisterLogoScene();
    scenes::RegisterThreematchScene();
    // A stage file skips the logo and goes straight into the game scene.
    const std::string scene = !o.scene.empty()       ? o.scene
                              : !o.stagePath.empty() ? scenes::kThreematchSceneName
                                                     : scenes::kLogoSceneName;
    // An unknown name can only come from --scene or from a missing registration above, hence the
    // exit code for a bad request.
    if (!eng.LoadSceneNow(scene)) {
        std::fprintf(stderr, "threematch: there is no scene named '%s'\n", scene.c_str());
        return 2;
    }
    // -1 stands for no frame limit. --frames 0 is passed on as 0, which differs from leaving the
    // option out.
    eng.Run(o.frames ? *o.frames : -1);
    // Flushed before the result checks below, so the early returns for a failed play or screenshot
    // do not skip it.
    eng.settings().Flush();
    // A failed scripted play returns here and so writes no screenshot.
    if (!scenes::ScriptedPlay::Succeeded())
        return 1;

    if (!o.screenshotPath.empty() && !eng.backend().SaveScreenshot(o.screenshotPath)) {
        std::fprintf(stderr, "threematch: cannot write the screenshot '%s'\n", o.screenshotPath.c_str());
        return 1;
    }
    return 0;
}
