#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/task/Task.h"
#include "foundation/startup/SceneInstance.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/SQR_DIR.h"

class Board;
class EffectDispenser;
class Item;
class MatchManager;

// The ability runner of the match scene: every ability is a task of this component that asks cells to
// burst in its order and with its waits. The tasks belong to the stage being played: a stage start
// and the scene's end stop them.
class AbilityManager : public SceneInstance<AbilityManager>, public AbilityRunner {
  public:
    static constexpr float SerialBrustDelay = 0.01f;  // between two cells of a shot
    static constexpr float DiagonalBigShotDelay = 0.06f;
    static constexpr float BombRingDelay = 0.1f;  // between two rings of a two-bomb blast

    MatchManager* m_MatchMgr = nullptr;
    EffectDispenser* m_EffectMgr = nullptr;

    // Holds the Matching step while alive; released once, and never into a later stage's count.
    class Hold {
      public:
        Hold() = default;
        explicit Hold(MatchManager* mgr);
        Hold(Hold&& o) noexcept : m_mgr(std::exchange(o.m_mgr, nullptr)), m_attempt(o.m_attempt) {}
        Hold& operator=(Hold&&) = delete;
        ~Hold() { Release(); }
        void Release();

      private:
        MatchManager* m_mgr = nullptr;
        int m_attempt = 0;
    };
    Hold HoldMatching();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StopAll() override;

    void Ability_LineX(Board* board, ColorType color) override;
    void Ability_LineY(Board* board, ColorType color) override;
    void Ability_Cross(Board* board, ColorType color) override;
    void Ability_LineLine(ColorType color) override;
    void Ability_CrossLine(ColorType color) override;

    engine::Task Co_Ability_LineX(Board* board, ColorType color);
    engine::Task Co_Ability_LineY(Board* board, ColorType color);
    engine::Task Co_Ability_Cross(Board* board, ColorType color);
    engine::Task Co_Ability_LineLine(ColorType color);
    engine::Task Co_Ability_CrossLine(ColorType color);

    void Ability_Bomb(Board* board, Item* item, int range, Complete complete) override;
    void Ability_BombBomb(Board* board, int range, Complete complete) override;
    void Ability_BombLine(ColorType color, Complete complete) override;
    void Ability_BombCross(ColorType color, Complete complete) override;

    engine::Task Co_Ability_Bomb(Board* board, Item* item, int range, Complete complete);
    engine::Task Co_Ability_BombBomb(Board* board, int range, Complete complete);
    engine::Task Co_Ability_BombLine(ColorType color, Complete complete);
    engine::Task Co_Ability_BombCross(ColorType color, Complete complete);

    // The rings of a bomb of `range` at `board`: the square rings 1 to range, then (when any lies on
    // the board) the four straight cells range + 1 steps away.
    static std::vector<std::vector<Board*>> BombRings(const Board& board, int range);

    // A line from `board` (included) to the edge in `dir`; stops after a spiral piece or a tree block.
    engine::Task Shot_Dir(Board* board, SQR_DIR dir, bool jam);
    // The same walk with a longer pause after the first cell (one frame straight, 0.06 s diagonal).
    engine::Task BigShot_Dir(Board* board, SQR_DIR dir, bool jam);
    // Six frames of one random offset for every piece's sprite, then back at rest.
    engine::Task Co_Shake(float power);

    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        auto& rng = engine::Engine::Current().BoardRandom();
        for (int i = 0; i < count; ++i) {
            const int a = rng.Range(0, count);
            const int b = rng.Range(0, count);
            std::swap(list[static_cast<size_t>(a)], list[static_cast<size_t>(b)]);
        }
    }

  private:
    engine::Task Walk(Board* board, SQR_DIR dir, bool jam, bool big);
    // The sweep and the sound, then one shot per direction from the neighbours of `board`.
    engine::Task Co_Lines(Board* board, ColorType color, const std::vector<SQR_DIR>& dirs);
    void PlayLine();
    void Play(std::string_view clip);
    // False (and `complete` called) when the runner cannot run a task now.
    bool CanStart(const Complete& complete);
    // Bursts each ring at once, `delay` apart; spreads jam onto them when `centre` is a jam cell.
    engine::Task Co_Rings(Board* centre, std::vector<std::vector<Board*>> rings, float delay);
    // The bomb with a line or a cross: the sweeps, both cells consumed, then the twelve shots.
    engine::Task Co_BombLines(ColorType color, Complete complete, bool cross);
    // Consumes the two swapped cells (each only while it still holds its swapped piece).
    bool ConsumeSwapPair(Board*& a, Board*& b);
};
