#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "foundation/startup/SceneInstance.h"
#include "match/services/AbilityRunner.h"
#include "match/stage/enums/ColorType.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/MissionKind.h"
#include "match/stage/enums/SQR_DIR.h"

class Board;
class EffectDispenser;
class Item;
class MatchManager;
class Panel;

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
    // The stage's manager: the one set at Awake, else the scene's.
    MatchManager* MatchMgr() const;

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

    // Rainbow abilities
    static constexpr float RainbowFlightTime = 0.8f;  // from the rainbow to each piece of its colour
    static constexpr float RainbowHopTime = 0.16f;    // one hop of a change-item chain
    void Ability_Rainbow(Board* board, Complete complete) override;
    void Ability_RainbowNormal(Board* board, Complete complete) override;
    void Ability_RainbowButterfly(Board* board) override;
    void Ability_RainbowLine(Board* board) override;
    void Ability_RainbowCross(Board* board) override;
    void Ability_RainbowBomb(Board* board) override;
    void Ability_RainbowRainbow(Board* board, Complete complete) override;
    engine::Task Co_Ability_RainBowColorBrust(Board* board, ColorType color, Complete complete);
    engine::Task Co_Ability_RainBowChangeItem(Board* board, ItemType type, float delay);
    // One chain of hops from `startBoard` through the targets, each turned as the hop lands.
    engine::Task RainbowChangeEffectVisit(std::vector<Board*> targetBoards, Board* startBoard, ItemType type);
    void RainbowChangeEffectArrived(Board* targetBoard, ItemType type);
    engine::Task Co_Ability_RainbowRainbow(Board* board, Complete complete);
    // How many chains `targets` cells make: targets / 10 held in [1, 5], a half rounded to even.
    static int RainbowChainCount(int targets);
    // The targets cut into that many chains of n div k, the last one taking the rest.
    static std::vector<std::vector<Board*>> RainbowChains(const std::vector<Board*>& targets);

    // Bought tools
    // Tool indexes as the wallet counts them.
    static constexpr int ToolHammer = 0;
    static constexpr int ToolCrossBomb = 1;
    static constexpr int ToolColorThunder = 2;
    static constexpr float ToolSceneTime = 0.55f;  // the tool's scene on the cell before it strikes
    // The tool tasks, not started; the caller runs them. `complete` is never called.
    engine::Task Hammer(Board* board, Complete complete);
    engine::Task CrossBomb(Board* board, Complete complete);
    engine::Task ColorThunder(Board* board, Complete complete);
    // Why tool `index` cannot be used on `board` now; empty when it can.
    std::string ToolRefusal(int index, const Board* board) const;
    // Spends one tool of the wallet and strikes `board` with it `delay` seconds later, as a task of
    // the stage. False, with nothing spent, when ToolRefusal gives a reason.
    bool UseTool(int index, Board* board, float delay = ToolSceneTime);
    // A tool was spent and has not struck yet (or strikes this frame).
    bool IsToolPending() const { return m_toolsPending > 0; }

    // Butterfly abilities
    static constexpr float ButterflyFlightTime = 1.0f;  // take-off to arrival
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine) override;
    void Ability_ButterflyButterfly(Board* bd, ColorType color) override;
    void Ability_LineXButterfly() override;
    void Ability_LineYButterfly() override;
    void Ability_CrossButterfly() override;
    void Ability_BombButterfly(Board* board) override;
    // The take-off: chooses and reserves the target, makes the flying butterfly and starts its flight.
    engine::Task Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    // The target of a flight (a butterfly from a jam cell when isJam), or null when none exists.
    Board* GetFlyTargetBoard(bool isJam);
    // Adds the cells that would advance goals of `mskind`.
    void GetMissionTargetBoards(MissionKind mskind, std::vector<Board*>& list);
    // Adds the unspent parts of the 2 x 2 cake whose top-left part is `CakePanel_A`.
    static void GetRemainCakeBoard(Panel* CakePanel_A, std::vector<Board*>& list);

    // Cake, jelly-monster and ghost blasts
    static constexpr int CakeRings = 7;  // reach the whole board from any 2 x 2 block
    static constexpr float CakeRingDelay = 0.15f;
    static constexpr float GhostFlightTime = 0.8f;
    static constexpr int GhostTargets = 3;
    static constexpr engine::Color BonusBombColor{255 / 255.f, 174 / 255.f, 240 / 255.f, 1};
    void Ability_BonusCross(Board* board) override;
    void Ability_BonusBomb(Board* board, int range) override;
    void Ability_CakePanel(Board* board, Complete complete) override;
    void Ability_JellyMon(Board* board, int range, Complete complete) override;
    void Ability_Ghost(Board* board, Complete complete, bool iscombine) override;
    engine::Task Co_Ability_BonusCross(Board* board);
    engine::Task Co_Ability_BonusBomb(Board* board);
    engine::Task Co_Ability_CakePanel(Board* board, Complete complete);
    engine::Task Co_Ability_JellyMon(Board* board, int range, Complete complete);
    engine::Task Co_Ability_Ghost(Board* board, Complete complete, bool iscombine);
    // The plain pieces the ghost turns into bombs: all of them up to three, else three drawn at random.
    static std::vector<Board*> GhostTargetBoards(const std::vector<Board*>& candidates);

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

    // Rainbow abilities
    // The flight's drawing (when a dispenser draws it); the caller times the arrival.
    void Fly(engine::GameObject* from, engine::GameObject* to, float time, ItemType type, ColorType color);
    // Bought tools
    engine::Task Co_UseTool(int index, Board* board, float delay);
    int m_toolsPending = 0;

    // Butterfly abilities
    struct Landing;
    // One flight from take-off to arrival; the target stays reserved the whole time.
    struct Flight {
        ItemType combine = ItemType::None;
        ColorType color = ColorType::None;
        bool jam = false;  // the start cell was a jam cell
        std::shared_ptr<Landing> landing;
    };
    engine::Task Co_Flight(Flight flight);
    void Arrive(Flight flight);
    // A line, a cross or a bomb of the last swap with a butterfly: both consumed, one flight.
    void LineButterfly(ItemType lineType);
    bool IsMissionTargetBoard(const Board* board) const;
    // Cake, jelly-monster and ghost blasts
    class CakeBlast;
};
