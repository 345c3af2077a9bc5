#pragma once

#include <gtest/gtest.h>

#include <string>

#include "HintPlayer.h"
#include "ScenesFixture.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/stage/StageFile.h"
#include "scenes/StageFromFile.h"

namespace scenestest {

constexpr int kFps = 60;

struct PlayResult {
    MatchState end = MatchState::Playing;
    int movesLeft = 0;
    int swaps = 0;
    std::string script;  // the swaps made, as the game's --swap arguments, to replay them
    int score = 0;
    std::string goalsLeft;  // "kind:count ..." of the goals still open at the end
};

// Plays a stage the way a patient player would: whenever the board waits, it takes the move the
// hint finder offers and swaps it through the real swap, until the stage ends.
template <class Backend>
class AutoPlayer : public ScenesFixture<Backend> {
  protected:
    ~AutoPlayer() override { scenes::StageFromFile::Reset(); }

    // Plays a map stage until it ends, or until `stopAtSwaps` swaps were made (0: no stop).
    PlayResult AutoPlay(int number, uint64_t seed, int stopAtSwaps = 0) {
        StageFile::Result loaded = StageFile::Load(number);
        EXPECT_TRUE(loaded.ok()) << "stage " << number << ": " << loaded.error.Message();
        if (!loaded.ok())
            return {};
        return AutoPlay(*loaded.stage, number, seed, stopAtSwaps);
    }
    PlayResult AutoPlay(const Stage& stage, int number, uint64_t seed, int stopAtSwaps = 0) {
        PlayResult result;
        this->eng.BoardRandom().Seed(seed);
        scenes::StageFromFile::Set(stage, number);
        EXPECT_TRUE(this->eng.LoadSceneNow(scenes::kThreematchSceneName));
        // A stage of 25 moves with slow cascades ends well inside this.
        for (int frame = 0; frame < 600 * kFps; ++frame) {
            this->Run(1);
            MatchManager* match = MatchManager::Instance();
            if (!match || !match->m_CSD)
                continue;
            if (match->m_MatchState == MatchState::GameClear || match->m_MatchState == MatchState::GameFail) {
                result.end = match->m_MatchState;
                result.movesLeft = match->m_CSD->limit_Move;
                result.score = match->GameScore;
                if (const MissionManager* missions = MissionManager::Instance())
                    for (const MissionInfo& goal : missions->List_MsInfo_PC)
                        if (goal.count > 0)
                            result.goalsLeft +=
                                std::string(EnumName(goal.kind)) + ":" + std::to_string(goal.count) + " ";
                return result;
            }
            const bool idle = BoardWaits(*match);
            if (idle && stopAtSwaps > 0 && result.swaps >= stopAtSwaps) {
                result.score = match->GameScore;
                return result;
            }
            if (idle && SwapHint(*match)) {
                ++result.swaps;
                const Board* a = Item::Swap_A->m_Board;
                const Board* b = Item::Swap_B->m_Board;
                result.script += " --swap " + std::to_string(a->X) + "," + std::to_string(a->Y) + "," +
                                 std::to_string(b->X) + "," + std::to_string(b->Y);
            }
        }
        ADD_FAILURE() << "stage " << number << " seed " << seed << " did not end";
        return result;
    }
};

}  // namespace scenestest
