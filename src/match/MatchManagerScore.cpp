// Score, combo, bonus time, stage end, and the special pieces a continue or an ad grants.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/time/TimeManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/mission/MissionManager.h"
#include "match/services/EffectDispenser.h"
#include "match/services/InGameDisplay.h"
#include "match/services/MatchWindows.h"

namespace {

constexpr float kGrantSeconds = 0.8f;  // the granted piece's flight from the centre to its cell
constexpr engine::Vec3 kFront{0, 0, -1};

// GetSpecialItem looks only for these kinds, so one not listed is never burst directly at the end
// of a stage.
bool IsSpecialKind(ItemType type) {
    switch (type) {
        case ItemType::Line_X:
        case ItemType::Line_Y:
        case ItemType::Line_C:
        case ItemType::Bomb:
        case ItemType::Rainbow:
        case ItemType::BonusCross:
        case ItemType::BonusBomb:
        case ItemType::Butterfly:
            return true;
        default:
            return false;
    }
}

// A cell with no piece, or with a colourless one, yields Rnd instead of None.
ColorType PieceColour(const Board* cell) {
    return cell->m_item && cell->m_item->m_Color != ColorType::None ? cell->m_item->m_Color : ColorType::Rnd;
}

}  // namespace

// The score is counted before the display is looked up, so it is right even without one. A null
// board adds the points without the floating text.
void MatchManager::ScoreTextShow(int Score, Board* board, ColorType color) {
    GameScore += Score;
    InGameDisplay* display = InGameDisplay::Current();
    if (!display)
        return;
    if (board)
        display->ScoreText(Score, board->transform().Position(), color);
    display->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
    if (sound)
        if (SoundManager* snd = SoundManager::Instance())
            snd->PlayEffect("combo" + std::to_string(std::min(ComboCnt, MaxComboCnt)));
    // Cascades of bonus time and shuffles do not raise the count.
    if (m_MatchState == MatchState::Playing)
        ComboCnt += 1;
}

// Closes a combo. The count starts at 1, so passing 3 takes at least three ComboPlus calls: 1, 2,
// 3, 4. The flag left behind tells Co_BonusTime to wait for the text, and the count goes back to 1
// whether or not a text was shown.
void MatchManager::ComboText() {
    IsShowComboText = false;
    if (m_MatchState == MatchState::Playing && ComboCnt > 3) {
        if (InGameDisplay* display = InGameDisplay::Current())
            display->ComboText(ComboCnt);
        IsShowComboText = true;
        if (GameManager* gm = GameManager::Instance())
            gm->GPGS_AchivenmentCompare(3, ComboCnt);
    }
    ComboCnt = 1;
}

// Keeps a streak of failures, not a total: any clear puts it back to 0. The next StartGame passes
// it to CrazyLevelSetting.
void MatchManager::StageFailCount(bool isfail) {
    const GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    StageSaveData sd = gm->m_GameData.SSD_GetData(m_StageIndex);
    sd.FailCount = isfail ? sd.FailCount + 1 : 0;
    gm->m_GameData.SSD_Save(m_StageIndex, sd);
}

int MatchManager::GetStarCount(int score) const {
    if (!m_CSD)
        return 1;
    const auto s = static_cast<std::int64_t>(score);
    // The thresholds are inclusive. With scoreStar2 at 1000 and scoreStar3 at 2000, a score of 999
    // gives 1, 1000 gives 2 and 2000 gives 3.
    return 1 + (s >= m_CSD->scoreStar2 ? 1 : 0) + (s >= m_CSD->scoreStar3 ? 1 : 0);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    auto send = [this](std::string name, std::vector<std::pair<std::string, long long>> params) {
        if (m_onAnalytics)
            m_onAnalytics(MatchAnalyticsEvent{std::move(name), std::move(params)});
    };
    // Without a GameManager every count falls back to 1, so the rates below come out as 100.
    const GameManager* gm = GameManager::Instance();
    const int stage = m_StageIndex;
    const int playcnt = gm ? gm->m_GameData.SSD_TotalPlayCnt_Plus(stage) : 1;
    send("Stage_Play", {{"Stage", stage}, {"Count", playcnt}});
    if (isClear) {
        const int clearcnt = gm ? gm->m_GameData.SSD_TotalClearCnt_Plus(stage) : 1;
        // Multiplying before the whole-number division keeps the percentage: 3 clears in 7 plays
        // give 300 / 7 = 42.
        send("Stage_Clear", {{"Stage", stage}, {"Rate", playcnt > 0 ? clearcnt * 100LL / playcnt : 0}});
        send("Stage_Continue", {{"Stage", stage}, {"Count", CountineFail}});
        send("Stage_Score", {{"Stage", stage}, {"Score", GameScore}});
        send("Stage_Star", {{"Stage", stage}, {"Star", GetStarCount(GameScore)}});
        // Sent only for a stage beyond the saved CurrentStage and from day 1 on; a missing
        // TimeManager reads as day 0 and sends nothing.
        if (gm && gm->m_GameData.CurrentStage < stage) {
            const int day = TimeManager::Instance() ? TimeManager::Instance()->GetDayCounter() : 0;
            if (day >= 1)
                send("Day_Counter", {{"Day", day}, {"Stage", stage}});
        }
    } else {
        const int failcnt = gm ? gm->m_GameData.SSD_TotalFailCnt_Plus(stage) : 1;
        send("Stage_Fail", {{"Stage", stage}, {"Rate", playcnt > 0 ? failcnt * 100LL / playcnt : 0}});
        // Once GameFailApply has counted the final failure, it has to come off again: after two
        // continues and a third failure the counter is 3 and the event reports 2.
        send("Stage_Continue", {{"Stage", stage}, {"Count", CountineFail - 1}});
    }
    if (const InGameDisplay* display = InGameDisplay::Current()) {
        // The order must match the display's tool indices, since the loop uses one index for both;
        // unused tools send no event.
        static constexpr const char* kTools[] = {"CashItem_H", "CashItem_B", "CashItem_L"};
        for (int i = 0; i < 3; ++i)
            if (const int used = display->CashUseCount(i); used > 0)
                send("Item_Use", {{"Stage", stage}, {kTools[i], used}});
    }
}

void MatchManager::PlayTimeCheck() {
    if (!IsPlaytimeChk)
        return;
    const double now = engine::Engine::Current().RealtimeSinceStartup();
    // Subtracts as doubles and drops the fraction, so 62.9 seconds are reported as 62.
    const auto seconds = static_cast<long long>(now - static_cast<double>(GameStartTime));
    if (m_onAnalytics)
        m_onAnalytics(MatchAnalyticsEvent{"Stage_PlayTime", {{"Stage", m_StageIndex}, {"Time", seconds}}});
}

void MatchManager::GameClearApply() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->StopBGM(true, 0.5f);
    StageFailCount(false);
    Analytics_GameEnd(true);
    PlayTimeCheck();
    if (MatchWindows* windows = MatchWindows::Current())
        windows->OpenResultWindow();
}

// The reason held by the mission manager decides the window: a failed shuffle offers no continue,
// the other two do. With no reason no window opens, but the failure is still counted.
void MatchManager::GameFailApply() {
    const MissionManager* missions = MissionManager::Instance();
    const FailType fail = missions ? missions->m_FailType : FailType::None;
    MatchWindows* windows = MatchWindows::Current();
    if (windows) {
        switch (fail) {
            case FailType::ShufflingOver:
                windows->OpenGameOverWindow();
                break;
            case FailType::TimeBombOver:
                // Time bombs use the continue types from 3 up: the first failure of an attempt
                // gives 3, the second 4, and every later one stays at 5.
                windows->OpenContinueWindow(static_cast<GameContinueType>(std::min(CountineFail + 3, 5)),
                                            CountineFail + 1);
                break;
            case FailType::Limit_Move:
                // Running out of moves uses types 0, 1 and then 2 for all later failures.
                windows->OpenContinueWindow(static_cast<GameContinueType>(std::min(CountineFail, 2)),
                                            CountineFail + 1);
                break;
            case FailType::None:
                break;
        }
    }
    // Raised only after the window has been opened, because the types above are computed from the
    // failures before this one.
    CountineFail += 1;
    StageFailCount(true);
}

// Drops finished handles first so the list stays short, then keeps the new one so that
// StopStageEndTasks can end it at the next stage start.
engine::TaskHandle MatchManager::StartStageEndTask(engine::Task task) {
    std::erase_if(m_stageEndTasks, [](const engine::TaskHandle& h) { return !h.IsRunning(); });
    engine::TaskHandle handle = StartTask(std::move(task));
    m_stageEndTasks.push_back(handle);
    return handle;
}

void MatchManager::StopStageEndTasks() {
    for (engine::TaskHandle& handle : m_stageEndTasks)
        StopTask(handle);
    m_stageEndTasks.clear();
    // A CreateBonusItem stopped midway never reaches its own decrement. Without this reset,
    // Co_AllBrustSpecialPiece would wait its full 15 seconds for a piece that is no longer coming.
    CreateCnt = 0;
}

void MatchManager::BonusTime() {
    StartStageEndTask(Co_BonusTime());
}

// Turns each move left into a bonus piece, bursts every special on the board and then switches to
// GameClear. All paths that run to the end make that switch, so a cleared stage does not hang
// here.
engine::Task MatchManager::Co_BonusTime() {
    // Leaves the combo text from the last cascade time to be seen.
    if (IsShowComboText)
        co_await engine::Seconds{0.8f};
    int remain = m_CSD ? m_CSD->limit_Move : 0;
    // With no moves to convert, only the specials already on the board are burst.
    if (remain <= 0) {
        co_await engine::Seconds{2.0f};
        co_await Co_AllBrustSpecialPiece();
        SetMatchState(MatchState::GameClear);
        co_return;
    }
    co_await engine::Seconds{0.3f};
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBGM("clear_bgm", true, true, 0.5f);
        sound->PlayEffect("bonus_time");
    }
    if (InGameDisplay* display = InGameDisplay::Current()) {
        // Shared: the display may answer after this task was stopped by a new stage.
        auto shown = std::make_shared<bool>(false);
        display->StageClearEvent([shown] { *shown = true; });
        // The display's animation is bounded by its own length; this bound covers a display that
        // never answers.
        for (float waited = 0; !*shown && waited < kMaxSettleSeconds;
             waited += engine::Engine::Current().DeltaTime())
            co_await engine::NextFrame{};
        if (InGameDisplay* again = InGameDisplay::Current())
            again->BonusTime();
    }
    // Counts misses in a row. Three misses each burst the specials and try again, and the fourth
    // ends the loop; finding a plain piece starts the count over.
    int emptyTries = 0;
    while (remain > 0) {
        if (Board* cell = GetNormalItemBoard()) {
            emptyTries = 0;
            remain -= 1;
            if (MissionManager* missions = MissionManager::Instance())
                missions->ApplyOfBonusTime(remain);
            // Started as a separate task instead of awaited: conversions begin 0.1 s apart but
            // take 0.2 s each, so they overlap, and CreateCnt tells how many are still open.
            StartStageEndTask(CreateBonusItem(cell, false));
            co_await engine::Seconds{0.1f};
        } else {
            // No plain piece: burst the specials so the refill brings new ones. A board that never
            // refills with plain pieces gives up the moves left.
            if (++emptyTries > kMaxBonusRefillTries)
                break;
            co_await Co_AllBrustSpecialPiece();
        }
    }
    // Also waits for the last conversions, which may still be running when the loop ends.
    co_await Co_AllBrustSpecialPiece();
    SetMatchState(MatchState::GameClear);
}

engine::Task MatchManager::CreateBonusItem(Board* board, bool /*truckbonus*/) {
    CreateCnt += 1;
    board->IsItemBrusting = true;  // taken: the next pick must not land here before the piece changes
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("create_bonus");
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->BonusItemChangeEffect(board->transform().Position());
    co_await engine::Seconds{0.2f};
    // An even chance between the two bonus kinds, drawn from the board's own random generator.
    const ItemType kind =
        engine::Engine::Current().BoardRandom().Range(0, 2) == 0 ? ItemType::BonusBomb : ItemType::BonusCross;
    board->GenItem(kind, ColorType::None, false, true);
    // Released only after the new piece is in place, so neither GetNormalItemBoard nor
    // GetSpecialItem can pick the cell halfway through the change.
    board->IsItemBrusting = false;
    CreateCnt = std::max(0, CreateCnt - 1);
}

// Bursts one special every 0.2 s. When none is left it waits for the cascade to reach the Clear
// step and looks once more, since matches and refills may have made new ones; it returns when that
// look finds nothing.
engine::Task MatchManager::Co_AllBrustSpecialPiece() {
    auto& eng = engine::Engine::Current();
    // Waits for open conversions first, so that their pieces are on the board when the search
    // begins.
    for (float waited = 0; CreateCnt > 0 && waited < kMaxSettleSeconds; waited += eng.DeltaTime())
        co_await engine::EndOfFrame{};
    Board* cell = GetSpecialItem();
    for (int bursts = 0; cell && bursts < kMaxSpecialBursts; ++bursts) {
        cell->Brust(false, 0, true, true);
        // Lets the step machine work off the burst, and also moves m_StepType away from Clear, so
        // the wait below cannot be satisfied by an earlier Clear.
        SetStep(StepType::Matching);
        co_await engine::Seconds{0.2f};
        // Searched afresh each time, because a burst may have set off other specials as well.
        cell = GetSpecialItem();
        if (cell)
            continue;
        for (float waited = 0; m_StepType != StepType::Clear && waited < kMaxSettleSeconds;
             waited += eng.DeltaTime())
            co_await engine::NextFrame{};
        cell = GetSpecialItem();
    }
}

// Returns the first match in index order and passes over cells that are already bursting, so the
// same cell is not burst twice.
Board* MatchManager::GetSpecialItem() {
    for (Board* cell : m_ListBoard)
        if (cell->IsPanelItemExist() && cell->IsPanelItemBrust() && !cell->IsItemBrusting && cell->m_item &&
            IsSpecialKind(cell->m_item->m_ItemType))
            return cell;
    return nullptr;
}

// What flies is a temporary piece; the real one is generated in the cell on landing, and the
// temporary one is then destroyed.
engine::Task MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    // The two flags keep the cell out of GetNormalItemBoard during the flight, so another grant
    // lands elsewhere.
    board->IsItemBrusting = true;
    board->IsDropAnim = true;
    Item* shown = board->CreateItem(type, color);
    const engine::Vec3 target = board->transform().Position() + kFront;
    if (shown) {
        engine::Transform& t = shown->transform();
        t.SetPosition(kFront);
        // Growing and shrinking take half the flight each, 0.4 s and 0.4 s, so the piece is back
        // at normal size as it arrives.
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Scale(t, 2.0f, kGrantSeconds / 2).SetEase(engine::Ease::OutCubic))
            .Append(engine::Tweens::Scale(t, 1.0f, kGrantSeconds / 2).SetEase(engine::Ease::InCubic));
        engine::Tweens::Move(t, target, kGrantSeconds).SetEase(engine::Ease::Linear);
    }
    co_await engine::Seconds{kGrantSeconds};
    board->GenItem(type, color, false, false);
    board->IsItemBrusting = false;
    board->IsDropAnim = false;
    board->IsMatchingCheck = true;
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->ItemChangeEffect(board->transform().Position());
    // The tweens refer to the piece's transform and may not have finished on this very frame, so
    // they are killed before the piece is destroyed.
    if (shown) {
        engine::Tweens::KillTarget(shown->transform());
        shown->Destroy();
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("tm");
}

void MatchManager::Continue_BonusItem(int itemCount, std::function<void()> complete) {
    StartStageEndTask(Co_Continue_BonusItem(itemCount, std::move(complete)));
}

// A count of 1 grants a bomb, 2 or more a bomb and then a rainbow, one after the other. A grant is
// skipped when no plain piece is free, and complete is still called; it is not called when a new
// stage stops the task.
engine::Task MatchManager::Co_Continue_BonusItem(int itemCount, std::function<void()> complete) {
    if (itemCount > 0) {
        if (Board* cell = GetNormalItemBoard())
            co_await Co_CreateSpecailItem(cell, ItemType::Bomb, PieceColour(cell));
        if (itemCount >= 2)
            if (Board* cell = GetNormalItemBoard())
                co_await Co_CreateSpecailItem(cell, ItemType::Rainbow, ColorType::None);
    }
    if (complete)
        complete();
}

void MatchManager::AdReward_Item(int item) {
    static constexpr ItemType kGrants[] = {ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C,
                                           ItemType::Bomb, ItemType::Rainbow};
    // The index picks from the table above, so anything outside 0 to 4 is ignored.
    if (item < 0 || item > 4)
        return;
    Board* cell = GetNormalItemBoard();
    // With no plain piece to replace, nothing is granted.
    if (!cell)
        return;
    const ItemType type = kGrants[item];
    // Keeps the colour of the replaced piece, except for a rainbow, which has none. Run as a
    // stage-end task so a new stage start can stop it in flight.
    StartStageEndTask(
        Co_CreateSpecailItem(cell, type, type == ItemType::Rainbow ? ColorType::None : PieceColour(cell)));
}
