/*
 * Feeds a prepared list of moves to the match, one whenever the board is at rest, and then records
 * the outcome. Set stores the list in a process-wide Script before the scene is built; the
 * component's Update waits, plays through the Play overloads and calls Finish, which writes the
 * state, stores the result in the same Script and quits the engine. Because Script is not part of
 * the component, Succeeded and Finished can still be asked once the scene is gone.
 */
#include "scenes/ScriptedPlay.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "abilities/AbilityManager.h"
#include "engine/core/Engine.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "scenes/BoardState.h"

namespace scenes {

namespace {

// Request and result together. The component keeps its own position and frame count, so this
// record changes only through Set, Reset and Finish.
struct Script {
    std::vector<ScriptedPlay::Move> moves;
    std::string stateOut;
    bool set = false;
    bool succeeded = true;
    bool finished = false;
};

Script& Current() {
    static Script script;
    return script;
}

std::string Text(const ScriptedPlay::Swap& s) {
    return "swap " + std::to_string(s.x1) + "," + std::to_string(s.y1) + "," + std::to_string(s.x2) + "," +
           std::to_string(s.y2);
}

std::string Text(const ScriptedPlay::Tool& t) {
    return "tool " + std::to_string(t.index) + "," + std::to_string(t.x) + "," + std::to_string(t.y);
}

// Reports a refused move; true when it may be played.
template <class M>
bool Allowed(const M& move, const std::string& why) {
    // An empty reason means the move is allowed; this is the convention of both Refusal overloads.
    if (why.empty())
        return true;
    std::fprintf(stderr, "threematch: %s skipped: %s\n", Text(move).c_str(), why.c_str());
    return false;
}

}  // namespace

// The three flags are set, succeeded and finished, in that order, so a new play also wipes the
// result of an earlier one.
void ScriptedPlay::Set(std::vector<Move> moves, std::string stateOut) {
    Current() = Script{std::move(moves), std::move(stateOut), true, true, false};
}

void ScriptedPlay::Set(std::vector<Swap> swaps, std::string stateOut) {
    Set(std::vector<Move>(swaps.begin(), swaps.end()), std::move(stateOut));
}

void ScriptedPlay::Reset() {
    Current() = Script{};
}

bool ScriptedPlay::IsSet() {
    return Current().set;
}

bool ScriptedPlay::Succeeded() {
    return Current().succeeded;
}

bool ScriptedPlay::Finished() {
    return Current().finished;
}

// Reasons are tested so that each check can rely on the one before: the cells must exist before
// their pieces are read, and the pieces before they are asked about switching. Whether the swap
// would make a match is not asked here. Update has already made sure that a MatchManager exists.
std::string ScriptedPlay::Refusal(const Swap& s) {
    const MatchManager* match = MatchManager::Instance();
    Board* a = match->GetBoard(s.x1, s.y1);
    Board* b = match->GetBoard(s.x2, s.y2);
    if (!a || !b)
        return "a cell is off the board";
    // The column and row distances must add up to 1: 3,4 to 4,4 gives 1 and passes, 3,4 to 4,5
    // gives 2 and a cell with itself gives 0.
    if (std::abs(s.x1 - s.x2) + std::abs(s.y1 - s.y2) != 1)
        return "the cells are not side neighbours";
    if (!a->m_item || !b->m_item)
        return "a cell holds no piece";
    if (!a->IsNowItemSwitch() || !b->IsNowItemSwitch())
        return "a piece may not be swapped";
    return "";
}

void ScriptedPlay::Update() {
    if (m_done)
        return;
    // Frames count from the first Update, even before a stage is loaded, so a stage that never
    // starts also runs into the limit of 108000 frames.
    ++m_frames;
    if (m_frames > kMaxFrames) {
        std::fprintf(stderr, "threematch: the scripted play did not end within %llu frames\n", kMaxFrames);
        Finish(false);
        return;
    }
    MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_CSD)
        return;
    // A cleared or failed stage ends the play as a success of the script, even with moves left in
    // the list.
    if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail) {
        Finish(true);
        return;
    }
    bool waiting = match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait &&
                   !match->isSwitching;
    // A tool strikes while the step stays Wait: wait for it and for every burst it asked for.
    if (waiting && m_toolStruck) {
        // The flag is worked out anew in each waiting frame. In the first frame with no tool
        // pending, no board work and no special effect it turns false, and the next move is played
        // in that same frame.
        const AbilityManager* runner = AbilityManager::Instance();
        m_toolStruck =
            (runner && runner->IsToolPending()) || Board::PendingWork() > 0 || match->SpecialEffect();
        waiting = !m_toolStruck;
    }
    if (!waiting)
        return;
    const std::vector<Move>& moves = Current().moves;
    // m_next advances before the move is tried, so a refused move is not tried again. The loop
    // goes on to the next one at once and leaves after the first move that is played, since the
    // board must settle before another.
    while (m_next < moves.size()) {
        const Move& move = moves[m_next++];
        const bool played = std::visit([](const auto& m) { return Play(m); }, move);
        if (!played)
            continue;
        m_toolStruck = std::holds_alternative<Tool>(move);
        return;
    }
    // Reached only with the list used up and the board at rest, so the state written includes what
    // the last move set off.
    Finish(true);
}

bool ScriptedPlay::Play(const Swap& swap) {
    if (!Allowed(swap, Refusal(swap)))
        return false;
    MatchManager* match = MatchManager::Instance();
    Item* a = match->GetBoard(swap.x1, swap.y1)->m_item;
    Item* b = match->GetBoard(swap.x2, swap.y2)->m_item;
    Item::Swap_A = a;
    Item::Swap_B = b;
    match->Switching(a, b);
    return true;
}

std::string ScriptedPlay::Refusal(const Tool& tool) {
    const AbilityManager* runner = AbilityManager::Instance();
    if (!runner)
        return "the stage has no abilities";
    return runner->ToolRefusal(tool.index, MatchManager::Instance()->GetBoard(tool.x, tool.y));
}

bool ScriptedPlay::Play(const Tool& tool) {
    if (!Allowed(tool, Refusal(tool)))
        return false;
    Board* cell = MatchManager::Instance()->GetBoard(tool.x, tool.y);
    // UseTool has the last word: if it returns false, Update takes the move as not played and goes
    // on to the next.
    return AbilityManager::Instance()->UseTool(tool.index, cell);
}

void ScriptedPlay::Finish(bool ended) {
    // Stops later Updates from playing or finishing again in case frames still run after Quit is
    // asked for.
    m_done = true;
    Script& script = Current();
    script.succeeded = ended;
    // Without a path no state is written and the result rests on `ended` alone. A play stopped by
    // the frame limit still writes its state.
    if (!script.stateOut.empty()) {
        const MatchManager* match = MatchManager::Instance();
        std::ofstream out(script.stateOut, std::ios::binary | std::ios::trunc);
        if (match)
            out << BoardState(*match, m_frames).dump(2) << '\n';
        if (!match || !out) {
            std::fprintf(stderr, "threematch: cannot write the state to '%s'\n", script.stateOut.c_str());
            script.succeeded = false;
        }
    }
    // Set once `succeeded` has its final value, so whoever sees the play finished reads the right
    // result.
    script.finished = true;
    engine::Engine::Current().Quit();
}

}  // namespace scenes
