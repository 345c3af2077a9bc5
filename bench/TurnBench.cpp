// A scripted play of a full 9 x 9 stage in three colours (so cascades run long), headless: how many
// simulated seconds pass per wall second, and the worst frame as a share of the 16.7 ms budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "BenchScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/resource/Resources.h"
#include "foundation/time/TimeManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "scenes/StageFromFile.h"
#include "scenes/ThreematchScene.h"
#include "scenes/ThreematchSettings.h"

namespace {

// The number of swaps after which a play ends. The stage allows five more, so its move limit is
// not what stops the run.
constexpr int kMoves = 25;

Stage CascadeStage() {
    Stage stage;
    stage.appearColor = {true, true, true, false, false, false};
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, 0, 0, ""}};
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine = Stage::AllTrue();
    stage.limit_Move = kMoves + 5;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 100000}};  // never met: play runs on
    return stage;
}

// The first swap of two plain pieces, in index order, that makes a match.
bool FindMatchingSwap(MatchManager& match, Board*& a, Board*& b) {
    // Looking only right and down is enough to meet each neighbouring pair once: the left and
    // upper neighbours have already tried the pair from their side.
    for (Board* cell : match.m_ListBoard) {
        for (Board* other : {cell->Right(), cell->Bottom()}) {
            if (!other || !cell->m_item || !other->m_item || !cell->IsNowItemSwitch() ||
                !other->IsNowItemSwitch())
                continue;
            const ColorType ca = cell->m_item->m_Color, cb = other->m_item->m_Color;
            // Exchanging equal colours would leave the board as it is.
            if (ca == cb)
                continue;
            // Tries the swap by exchanging the colours only; the pieces stay in their cells. Both
            // colours are put back before the result is used, so the board is unchanged whether or
            // not a match was found.
            cell->m_item->m_Color = cb;
            other->m_item->m_Color = ca;
            const bool matches = !cell->FindMatchesAround().empty() || !other->FindMatchesAround().empty();
            cell->m_item->m_Color = ca;
            other->m_item->m_Color = cb;
            if (matches) {
                a = cell;
                b = other;
                return true;
            }
        }
    }
    return false;
}

// Plays the stage through the real game scene: whenever the board is at rest it makes the first
// matching swap, and it steps the engine frame by frame in between. Ends after kMoves swaps, when
// the stage is won or lost, when no swap matches, or at the frame cap.
void ScriptedCascadePlay(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "threematch_bench_data";
    // Cleared before and after the run, so settings left by an earlier run cannot change this one.
    std::filesystem::remove_all(data);
    auto backend = std::make_unique<engine::HeadlessBackend>(540, 960);
    backend->SetRecording(false);
    engine::Engine eng(std::move(backend));
    eng.settings().Open(data);
    engine::Resources::SetRoot(THREEMATCH_ASSET_OUT);
    if (const std::string bad = scenes::ThreematchSettings::Load(); !bad.empty()) {
        state.SkipWithError(bad.c_str());
        return;
    }
    TimeManager::OverrideTimeServer(TimeServerConfig{});  // never ask the network
    scenes::RegisterThreematchScene();

    for (auto _ : state) {
        // Set before the scene is loaded, in the same order as the game's own start-up.
        scenes::StageFromFile::Set(CascadeStage(), 1);
        eng.LoadSceneNow(scenes::kThreematchSceneName);
        int moves = 0;
        uint64_t frames = 0, playFrames = 0;
        double worst = 0, playWall = 0;
        // 60 * 60 * 10 = 36000 frames, ten simulated minutes at 60 fps, bound a play whose board
        // never comes to rest.
        while (moves < kMoves && frames < 60ull * 60 * 10) {
            MatchManager* match = MatchManager::Instance();
            if (match &&
                (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail))
                break;
            // A swap is made only while the match waits for input; in any other state the loop
            // just steps on until the cascade has settled.
            if (match && match->m_CSD && match->m_MatchState == MatchState::Playing &&
                match->m_StepType == StepType::Wait && !match->isSwitching) {
                Board *a = nullptr, *b = nullptr;
                if (!FindMatchingSwap(*match, a, b))
                    break;
                // The combined abilities find their pieces through Swap_A and Swap_B, so both are
                // set before the switch begins.
                Item::Swap_A = a->m_item;
                Item::Swap_B = b->m_item;
                match->Switching(a->m_item, b->m_item);
                ++moves;
            }
            // Started after the search for a swap, so only the engine's step is timed.
            bench::Stopwatch frame;
            eng.Step();
            ++frames;
            if (moves > 0) {  // the start-up (tables, fonts, the first layout) is not play
                const double took = frame.Seconds();
                worst = std::max(worst, took);
                playWall += took;
                ++playFrames;
            }
        }
        // 600 play frames are 10 simulated seconds; if they took 0.5 wall seconds, the rate is 20.
        const double simulated = static_cast<double>(playFrames) / 60.0;
        state.counters["moves"] = moves;
        state.counters["sim_s_per_wall_s"] = playWall > 0 ? simulated / playWall : 0;
        state.counters["worst_frame_budget_%"] = worst / (1.0 / 60.0) * 100.0;
    }
    scenes::StageFromFile::Reset();
    std::filesystem::remove_all(data);
}
// One iteration is a whole play. The counters are assigned rather than summed, so with more
// iterations only the last play would show.
BENCHMARK(ScriptedCascadePlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
