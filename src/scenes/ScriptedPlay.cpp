#include "scenes/ScriptedPlay.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/core/Engine.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "scenes/BoardState.h"

namespace scenes {

namespace {

struct Script {
    std::vector<ScriptedPlay::Swap> swaps;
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
    return std::to_string(s.x1) + "," + std::to_string(s.y1) + "," + std::to_string(s.x2) + "," +
           std::to_string(s.y2);
}

}  // namespace

void ScriptedPlay::Set(std::vector<Swap> swaps, std::string stateOut) {
    Current() = Script{std::move(swaps), std::move(stateOut), true, true, false};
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

std::string ScriptedPlay::Refusal(const Swap& s) {
    const MatchManager* match = MatchManager::Instance();
    Board* a = match->GetBoard(s.x1, s.y1);
    Board* b = match->GetBoard(s.x2, s.y2);
    if (!a || !b)
        return "a cell is off the board";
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
    ++m_frames;
    if (m_frames > kMaxFrames) {
        std::fprintf(stderr, "threematch: the scripted play did not end within %llu frames\n", kMaxFrames);
        Finish(false);
        return;
    }
    MatchManager* match = MatchManager::Instance();
    if (!match || !match->m_CSD)
        return;
    if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail) {
        Finish(true);
        return;
    }
    const bool waiting = match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait &&
                         !match->isSwitching;
    if (!waiting)
        return;
    const std::vector<Swap>& swaps = Current().swaps;
    while (m_next < swaps.size()) {
        const Swap& swap = swaps[m_next++];
        if (const std::string why = Refusal(swap); !why.empty()) {
            std::fprintf(stderr, "threematch: swap %s skipped: %s\n", Text(swap).c_str(), why.c_str());
            continue;
        }
        Item* a = match->GetBoard(swap.x1, swap.y1)->m_item;
        Item* b = match->GetBoard(swap.x2, swap.y2)->m_item;
        Item::Swap_A = a;
        Item::Swap_B = b;
        match->Switching(a, b);
        return;
    }
    Finish(true);
}

void ScriptedPlay::Finish(bool ended) {
    m_done = true;
    Script& script = Current();
    script.succeeded = ended;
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
    script.finished = true;
    script.finished = true;
    engine::Engine::Current().Quit();
}

}  // namespace scenes
