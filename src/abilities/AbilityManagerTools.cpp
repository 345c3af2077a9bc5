/*
 * Spends a player's tool and strikes a cell with it. UseTool asks ToolRefusal, takes one tool from
 * the player's assets and starts Co_UseTool, which waits out the delay and runs the hammer, the
 * cross bomb or the colour strike. From its start to its end that coroutine keeps the tool counted
 * in m_toolsPending. The strikes share the flash, sound and combo helpers, and leave their
 * completion argument uncalled.
 */
#include "abilities/AbilityHelpers.h"
#include "abilities/AbilityManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/PanelType.h"

namespace {

constexpr float kHammerShake = 0.02f;
constexpr float kCrossBombShake = 0.05f;
constexpr float kThunderShake = 0.03f;
constexpr float kThunderBurstDelay = 1.0f;
constexpr float kThunderFlightTime = 0.4f;
constexpr float kThunderJamDelay = 0.1f;

bool IsPieceColour(ColorType color) {
    // Works by enum order, so a colour declared outside RED to ORANGE is refused by the colour
    // strike.
    return color >= ColorType::RED && color <= ColorType::ORANGE;
}

// Counts a spent tool until it strikes; a stopped task lets go with its frame.
class Pending {
  public:
    // Only the counter's address is kept, so the counter must outlive this object.
    explicit Pending(int& count) : m_count(&count) { ++*m_count; }
    // A copy would count down a second time for a single count up.
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    ~Pending() { --*m_count; }

  private:
    int* m_count;
};

// The flash on the touched cell and the sound every tool starts with; the colour of its piece.
ColorType StrikeCell(Board* board) {
    const ColorType color = board && board->m_item ? board->m_item->m_Color : ColorType::None;
    if (EffectDispenser* effects = EffectDispenser::Current(); effects && board) {
        effects->CashItemEffect(board->transform().Position(), abilities::Tint(color));
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("bomb", false, 1, 1);
    return color;
}

// The hammer's and the cross bomb's blow: the flash, the shake and the burst of the cell itself.
ColorType Strike(AbilityManager& runner, Board& board, float shake) {
    // The colour is read before the burst, which may take the piece off the cell; CrossBomb still
    // needs it for its two lines.
    const ColorType color = StrikeCell(&board);
    runner.StartTask(runner.Co_Shake(shake));
    board.Brust(false, 0, true, false);
    return color;
}

// Every use is one more combo step (no sound), so the bursts it starts score as a combo.
void Combo(const AbilityManager& runner) {
    if (MatchManager* mgr = runner.MatchMgr())
        mgr->ComboPlus(false);
}

}  // namespace

engine::Task AbilityManager::Hammer(Board* board, Complete /*complete*/) {
    if (!board)
        co_return;
    Strike(*this, *board, kHammerShake);
    Combo(*this);
    // One more frame here also keeps the tool pending in Co_UseTool for that frame.
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::CrossBomb(Board* board, Complete /*complete*/) {
    if (!board)
        co_return;
    const ColorType color = Strike(*this, *board, kCrossBombShake);
    // Both lines run as tasks of their own, so the tool stops being pending without waiting for
    // them to finish.
    StartTask(Co_Ability_LineX(board, color));
    StartTask(Co_Ability_LineY(board, color));
    Combo(*this);
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::ColorThunder(Board* board, Complete /*complete*/) {
    if (!board)
        co_return;
    const ColorType color = StrikeCell(board);
    MatchManager* mgr = MatchMgr();
    // A colourless piece has no colour to strike; the cell check refuses it before any spend.
    if (mgr && IsPieceColour(color)) {
        const bool jam = board->IsJamBoard;
        // StrikeCell only flashes, so the touched cell gets its burst from this loop too, as one
        // more cell of its colour.
        for (Board* cell : mgr->m_ListBoard) {
            Item* item = cell ? cell->m_item : nullptr;
            if (!item || item->m_Color != color || abilities::ColourWideSkips(*cell))
                continue;
            // The burst is due after 1.0 s and the flight takes 0.4 s, so the flight is over 0.6 s
            // before the piece goes.
            cell->Brust(false, kThunderBurstDelay, true, false);
            Fly(&board->gameObject(), &cell->gameObject(), kThunderFlightTime, item->m_ItemType,
                item->m_Color);
            if (jam)
                cell->JamPanelCreate(kThunderJamDelay);
        }
    }
    Combo(*this);
    StartTask(Co_Shake(kThunderShake));
    co_await engine::NextFrame{};
}

std::string AbilityManager::ToolRefusal(int index, const Board* board) const {
    // ITEM_IDX_MAX is one past the last valid index. This test and the null test come first
    // because the later ones use both values.
    if (index < PlayerAssetManager::ITEM_IDX_MIN || index >= PlayerAssetManager::ITEM_IDX_MAX)
        return "there is no tool " + std::to_string(index);
    if (!board)
        return "the cell is off the board";
    const MatchManager* mgr = MatchMgr();
    if (!mgr || mgr->m_MatchState != MatchState::Playing || mgr->m_StepType != StepType::Wait ||
        mgr->isSwitching)
        return "the board is not waiting for a move";
    if (!gameObject().ActiveInHierarchy())
        return "the abilities are not running";
    if (board->IsEmptyPanel())
        return "the cell is a hole";
    // Only the hammer and the colour strike look at the cell's content. The cross bomb is accepted
    // on any cell that is not a hole, even one without a piece.
    if (index == ToolHammer && !board->IsNowBoardBrust())
        return "nothing on the cell can be broken";
    if (index == ToolColorThunder && !(board->m_item && IsPieceColour(board->m_item->m_Color)))
        return "the cell holds no coloured piece";
    if (PlayerAssetManager::Instance().GetItemCount(index) < 1)
        return "none left";
    return "";
}

bool AbilityManager::UseTool(int index, Board* board, float delay) {
    // Any text at all is a refusal, and nothing is spent. True means that the tool is paid for and
    // its task started, not that it has struck.
    if (!ToolRefusal(index, board).empty())
        return false;
    if (!PlayerAssetManager::Instance().SubItem(index, 1))
        return false;
    StartTask(Co_UseTool(index, board, delay));
    return true;
}

engine::Task AbilityManager::Co_UseTool(int index, Board* board, float delay) {
    Pending pending(m_toolsPending);
    // With a delay of 0 or less there is no wait. The strike reads the cell's colour after the
    // delay, not when the tool was paid for.
    if (delay > 0)
        co_await engine::Seconds{delay};
    switch (index) {
        case ToolHammer:
            co_await Hammer(board, nullptr);
            break;
        case ToolCrossBomb:
            co_await CrossBomb(board, nullptr);
            break;
        default:
            co_await ColorThunder(board, nullptr);
            break;
    }
}
