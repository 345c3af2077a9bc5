/*
 * Carries out the special pieces' abilities: line and diagonal shots, bomb blasts and the
 * combinations of two swapped pieces. An Ability_ call starts a task that shows the effect, waits
 * on game time and bursts cells; shots go cell by cell through Walk, blasts ring by ring through
 * Co_Rings. The combinations find their pieces and centre through Item::Swap_A and Item::Swap_B,
 * which have to be set beforehand. Pieces can burst or move while a task waits, so tasks read what
 * they need early or check again with StillOn. The bomb abilities report through a callback before
 * their outer cells burst.
 */
#include "abilities/AbilityManager.h"

#include <array>

#include "abilities/AbilityHelpers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/board/ItemMaker.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/PanelType.h"

namespace {

constexpr int kShakeFrames = 6;
constexpr float kShakeMin = 0.02f;

// Co_Lines recognises kRow and kColumn by address, not by content. An equal copy passed in their
// place would get the diagonal effect.
const std::vector<SQR_DIR> kRow{SQR_DIR::LEFT, SQR_DIR::RIGHT};
const std::vector<SQR_DIR> kColumn{SQR_DIR::TOP, SQR_DIR::BOTTOM};
const std::vector<SQR_DIR> kDiagonals{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT,
                                      SQR_DIR::BOTTOMRIGHT};

bool IsStraight(SQR_DIR dir) {
    return dir == SQR_DIR::TOP || dir == SQR_DIR::BOTTOM || dir == SQR_DIR::LEFT || dir == SQR_DIR::RIGHT;
}

// A shot ends at a spiral piece or a tree block, after hitting it.
bool StopsShot(const Board& cell) {
    return (cell.m_item && cell.m_item->m_ItemType == ItemType::Spiral) || cell.GetPanel(PanelType::S_Tree);
}

// The piece still standing in the cell it was swapped into, or null.
Item* Holding(Item* item) {
    return item && item->m_Board && item->m_Board->m_item == item ? item : nullptr;
}

constexpr float kSignTime = 0.5f;
// The pause between the phases of a blast. A single bomb bursts after two of them, 0.6 seconds,
// and a double bomb after three, 0.9 seconds.
constexpr float kBombStep = 0.3f;
constexpr float kBombShake = 0.05f;
constexpr float kBombLineLead = 0.4f;
constexpr float kBombLineHold = 0.5f;
constexpr float kBombBombScale = 2.5f;
constexpr engine::Vec3 kInFront{0, 0, -1};

const std::array<SQR_DIR, 4> kStraight{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};

// Three shots per direction, each from a neighbour of the centre.
const std::array<std::pair<SQR_DIR, SQR_DIR>, 12> kAxisShots{{
    {SQR_DIR::LEFT, SQR_DIR::TOP},
    {SQR_DIR::TOP, SQR_DIR::TOP},
    {SQR_DIR::RIGHT, SQR_DIR::TOP},
    {SQR_DIR::LEFT, SQR_DIR::BOTTOM},
    {SQR_DIR::BOTTOM, SQR_DIR::BOTTOM},
    {SQR_DIR::RIGHT, SQR_DIR::BOTTOM},
    {SQR_DIR::TOP, SQR_DIR::RIGHT},
    {SQR_DIR::RIGHT, SQR_DIR::RIGHT},
    {SQR_DIR::BOTTOM, SQR_DIR::RIGHT},
    {SQR_DIR::TOP, SQR_DIR::LEFT},
    {SQR_DIR::LEFT, SQR_DIR::LEFT},
    {SQR_DIR::BOTTOM, SQR_DIR::LEFT},
}};
// In each pair the first entry is the neighbour where the shot starts and the second the way it
// flies. For TOPLEFT the starts are the cells above, left of and diagonally next to the centre,
// which gives three parallel diagonals.
const std::array<std::pair<SQR_DIR, SQR_DIR>, 12> kDiagonalShots{{
    {SQR_DIR::TOP, SQR_DIR::TOPLEFT},
    {SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
    {SQR_DIR::TOPLEFT, SQR_DIR::TOPLEFT},
    {SQR_DIR::BOTTOM, SQR_DIR::BOTTOMRIGHT},
    {SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT},
    {SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMRIGHT},
    {SQR_DIR::TOP, SQR_DIR::TOPRIGHT},
    {SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
    {SQR_DIR::TOPRIGHT, SQR_DIR::TOPRIGHT},
    {SQR_DIR::BOTTOM, SQR_DIR::BOTTOMLEFT},
    {SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
    {SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMLEFT},
}};

using abilities::Call;
using abilities::StillOn;
using abilities::Tint;

// The pieces of the last swap still standing in their cells, and those cells.
struct SwapPair {
    Item* a;
    Item* b;
    Board* cellA;
    Board* cellB;
};
// A cell is null exactly when its piece is null, so callers test cellB alone and may then use b.
SwapPair LastSwap() {
    Item* a = Holding(Item::Swap_A);
    Item* b = Holding(Item::Swap_B);
    return {a, b, a ? a->m_Board : nullptr, b ? b->m_Board : nullptr};
}

// Consumes the cell while it still holds the piece it held when the ability began.
void Consume(Board* cell, Item* item) {
    if (StillOn(cell, item))
        cell->CombineBrust(ItemType::None);
}

}  // namespace

// Takes one hold on the manager and notes its current attempt, so that Release can tell whether
// the same attempt is still running. With a null manager both do nothing.
AbilityManager::Hold::Hold(MatchManager* mgr) : m_mgr(mgr), m_attempt(mgr ? mgr->m_attempt : 0) {
    if (m_mgr)
        m_mgr->HoldSpecialEffect();
}

void AbilityManager::Hold::Release() {
    // Emptying m_mgr first makes a second call do nothing, so one hold is never given back twice.
    // The comparison with Instance() has to come before m_attempt is read, because the pointer may
    // refer to a manager that is gone.
    MatchManager* mgr = std::exchange(m_mgr, nullptr);
    // A stage started since resets the count itself; a manager that went is not touched.
    if (mgr && MatchManager::Instance() == mgr && mgr->m_attempt == m_attempt)
        mgr->ReleaseSpecialEffect();
}

// Falls back to the current instance while m_MatchMgr is null, as it is when an ability is used
// before Start has stored it.
MatchManager* AbilityManager::MatchMgr() const {
    return m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
}

AbilityManager::Hold AbilityManager::HoldMatching() {
    return Hold(MatchMgr());
}

void AbilityManager::Awake() {
    SceneInstance::Awake();
    AbilityRunner::Register();
}

void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectDispenser::Current();
}

// Undoes Awake in reverse order, after stopping the tasks, so no ability is still running while
// the runner is unregistered and the base class is torn down.
void AbilityManager::OnDestroy() {
    StopAll();
    AbilityRunner::Unregister();
    SceneInstance::OnDestroy();
}

void AbilityManager::StopAll() {
    StopAllTasks();
}

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    StartTask(Co_Ability_LineX(board, color));
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    StartTask(Co_Ability_LineY(board, color));
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    StartTask(Co_Ability_Cross(board, color));
}

// Takes no board, like the other combinations of a line: the centre is the cell where Swap_B
// stands.
void AbilityManager::Ability_LineLine(ColorType color) {
    StartTask(Co_Ability_LineLine(color));
}

void AbilityManager::Ability_CrossLine(ColorType color) {
    StartTask(Co_Ability_CrossLine(color));
}

void AbilityManager::PlayLine() {
    Play("line");
}

void AbilityManager::Play(std::string_view clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip, false, 1, 1);
}

// Shared by the row, column and diagonal abilities. `dirs` is a reference kept by a task, so it
// has to outlive the call, as the constant lists above do. The colour goes to the effects only; it
// has no say in which cells burst.
engine::Task AbilityManager::Co_Lines(Board* board, ColorType color, const std::vector<SQR_DIR>& dirs) {
    if (!board)
        co_return;
    if (EffectDispenser* effects = EffectDispenser::Current()) {
        const engine::Vec3 at = board->transform().Position();
        if (&dirs == &kRow)
            effects->LineXEffect(at, color);
        else if (&dirs == &kColumn)
            effects->LineYEffect(at, color);
        else
            effects->LineCEffect(at, color, false);
    }
    PlayLine();
    // Each direction gets a task of its own, so the arms advance side by side. They start at the
    // neighbours, leaving the centre itself unburst here, and Walk ends at once on a null
    // neighbour. The centre's jam flag is where each arm's own flag begins.
    for (SQR_DIR dir : dirs)
        StartTask(Shot_Dir((*board)[dir], dir, board->IsJamBoard));
    // Waits for one frame, not for the shots: they are still travelling when this task ends.
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::Co_Ability_LineX(Board* board, ColorType color) {
    co_await Co_Lines(board, color, kRow);
}

engine::Task AbilityManager::Co_Ability_LineY(Board* board, ColorType color) {
    co_await Co_Lines(board, color, kColumn);
}

engine::Task AbilityManager::Co_Ability_Cross(Board* board, ColorType color) {
    co_await Co_Lines(board, color, kDiagonals);
}

// Bursts both swapped pieces where they still stand and hands back their cells. On true, b is set
// but a may still be null, so callers have to test a.
bool AbilityManager::ConsumeSwapPair(Board*& a, Board*& b) {
    Item* itemA = Holding(Item::Swap_A);
    Item* itemB = Holding(Item::Swap_B);
    a = itemA ? itemA->m_Board : nullptr;
    b = itemB ? itemB->m_Board : nullptr;
    if (a)
        a->CombineBrust(ItemType::None);
    if (b)
        b->CombineBrust(ItemType::None);
    return b != nullptr;  // the lines go through Swap_B's cell
}

engine::Task AbilityManager::Co_Ability_LineLine(ColorType color) {
    Board* a = nullptr;
    Board* b = nullptr;
    if (!ConsumeSwapPair(a, b))
        co_return;
    ColorType row = color;
    ColorType column = color;
    // After the bursts either cell may be empty, and then both lines keep `color`. Otherwise the
    // row takes the colour of the Line_X piece and the column that of the other: a red Line_X
    // swapped with a blue Line_Y gives a red row and a blue column, whichever of the two was
    // Swap_A.
    if (a && a->m_item && b->m_item) {
        if (a->m_item->m_ItemType == ItemType::Line_X) {
            row = a->m_item->m_Color;
            column = b->m_item->m_Color;
        } else if (a->m_item->m_ItemType == ItemType::Line_Y) {
            row = b->m_item->m_Color;
            column = a->m_item->m_Color;
        }
    }
    StartTask(Co_Ability_LineX(b, row));
    StartTask(Co_Ability_LineY(b, column));
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::Co_Ability_CrossLine(ColorType color) {
    Board* a = nullptr;
    Board* b = nullptr;
    if (!ConsumeSwapPair(a, b))
        co_return;
    ColorType line = color;
    if (b->m_item)
        line = b->m_item->m_Color;
    // The row and column are to show the line piece's colour, not the Line_C piece's. If Swap_B is
    // the Line_C piece, the colour therefore comes from Swap_A, provided a piece is left there;
    // the diagonals keep `color`.
    if (b->m_item && b->m_item->m_ItemType == ItemType::Line_C && a && a->m_item)
        line = a->m_item->m_Color;
    StartTask(Co_Ability_LineX(b, line));
    StartTask(Co_Ability_LineY(b, line));
    StartTask(Co_Ability_Cross(b, color));
    co_await engine::NextFrame{};
}

engine::Task AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam) {
    co_await Walk(board, dir, jam, false);
}

// Differs from Shot_Dir in the wait after the first cell, and in that it does nothing for NONE.
engine::Task AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
    if (dir == SQR_DIR::NONE)
        co_return;
    co_await Walk(board, dir, jam, true);
}

// Bursts the cells in order with a wait after each. The list of cells is gathered once, before the
// first burst. `jam` travels along: each cell gets the current flag and returns the one for the
// next cell.
engine::Task AbilityManager::Walk(Board* board, SQR_DIR dir, bool jam, bool big) {
    if (!board)
        co_return;
    const std::vector<Board*> cells = board->GetBoardDir(dir, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        cell->Brust(true, 0, true, false);
        // Returning before the jam call means that the cell which stops the shot is hit but gets
        // no jam from it.
        if (StopsShot(*cell))
            co_return;
        jam = cell->JamPanelCreateCountinue(jam);
        // Only the first cell of a big shot has a special wait: one frame when flying straight,
        // DiagonalBigShotDelay on a diagonal. From the second cell on, big and small shots keep
        // the same pace.
        if (big && i == 0 && IsStraight(dir))
            co_await engine::NextFrame{};
        else
            co_await engine::Seconds{big && i == 0 ? DiagonalBigShotDelay : SerialBrustDelay};
    }
}

// Shakes the board by moving the sprites inside their pieces; cells and pieces keep their
// positions, so the game logic does not notice.
engine::Task AbilityManager::Co_Shake(float power) {
    MatchManager* mgr = MatchMgr();
    if (!mgr)
        co_return;
    // The offsets come from the board's random stream, four draws a frame and 24 for a whole
    // shake. Adding, dropping or reordering draws shifts the numbers that later users of the
    // stream get, and with them the course of a seeded play.
    auto& rng = engine::Engine::Current().BoardRandom();
    // Goes through the cells anew on each call, so pieces that arrived since the last frame join
    // in and empty cells are passed over. The z value is kept because only x and y shake.
    auto place = [mgr](float x, float y) {
        for (Board* cell : mgr->m_ListBoard)
            if (cell && cell->m_item && cell->m_item->m_SpriteRender) {
                engine::Transform& t = cell->m_item->m_SpriteRender->transform();
                t.SetLocalPosition({x, y, t.LocalPosition().z});
            }
    };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        const int signX = rng.Range(0, 2);
        // With kBombShake as power the offset lies between 0.02 and 0.05; the lower bound keeps
        // each frame visibly off centre, and the sign is drawn separately.
        const float mx = rng.Range(kShakeMin, power);
        const int signY = rng.Range(0, 2);
        const float my = rng.Range(kShakeMin, power);
        place(signX == 1 ? -mx : mx, signY == 1 ? -my : my);
        co_await engine::NextFrame{};
    }
    // Without this last call the sprites would stay at the sixth frame's offset.
    place(0, 0);
}

// On false the callback has already been called, so the caller must neither call it again nor
// start the task. It also has to be asked before `complete` is moved from.
bool AbilityManager::CanStart(const Complete& complete) {
    if (gameObject().ActiveInHierarchy())
        return true;
    Call(complete);  // no task can run; the caller's burst must still end
    return false;
}

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, Complete complete) {
    if (!board)
        Call(complete);  // nothing to blast from
    else if (CanStart(complete))
        StartTask(Co_Ability_Bomb(board, item, range, std::move(complete)));
}

// `board` needs no null check here, because the task ignores it and works around Swap_B's cell.
void AbilityManager::Ability_BombBomb(Board* board, int range, Complete complete) {
    if (CanStart(complete))
        StartTask(Co_Ability_BombBomb(board, range, std::move(complete)));
}

void AbilityManager::Ability_BombLine(ColorType color, Complete complete) {
    if (CanStart(complete))
        StartTask(Co_Ability_BombLine(color, std::move(complete)));
}

void AbilityManager::Ability_BombCross(ColorType color, Complete complete) {
    if (CanStart(complete))
        StartTask(Co_Ability_BombCross(color, std::move(complete)));
}

// Lists the cells of a blast from the inside out: the rings 1 to `range`, then one last group with
// the far cell of each straight direction.
std::vector<std::vector<Board*>> AbilityManager::BombRings(const Board& board, int range) {
    std::vector<std::vector<Board*>> rings;
    for (int r = 1; r <= range; ++r)
        rings.push_back(board.GetBoardAround(r, true));
    std::vector<Board*> straight;
    for (SQR_DIR dir : kStraight) {
        const std::vector<Board*> walk = board.GetBoardDir(dir, range + 2);
        // Only a walk of full length counts. For range 1 three cells are asked for, and an arm cut
        // short by the edge adds nothing, where its last cell would lie too close to the centre.
        if (static_cast<int>(walk.size()) == range + 2)
            straight.push_back(walk.back());
    }
    if (!straight.empty())
        rings.push_back(std::move(straight));
    return rings;
}

// Bursts a whole ring in one frame, then waits before the next. `rings` is taken by value so that
// the task owns the lists for as long as it runs.
engine::Task AbilityManager::Co_Rings(Board* centre, std::vector<std::vector<Board*>> rings, float delay) {
    for (const std::vector<Board*>& ring : rings) {
        // Read again for each ring, since the centre's jam state can change during the waits.
        const bool jam = centre->IsJamBoard;
        for (Board* cell : ring) {
            cell->Brust(true, 0, true, false);
            if (jam)
                cell->JamPanelCreate(0);
        }
        co_await engine::Seconds{delay};
    }
}

// The sign shows at once, the bomb effect after 0.3 seconds, and the blast begins after 0.6.
engine::Task AbilityManager::Co_Ability_Bomb(Board* board, Item* item, int range, Complete complete) {
    // Read now: a carried piece may go back to the pool before the blast.
    const ColorType color = item ? item->m_Color : ColorType::None;
    if (EffectDispenser* effects = EffectDispenser::Current(); effects && item && item->m_SpriteRender)
        effects->SignEffect(item->m_SpriteRender, kSignTime);
    co_await engine::Seconds{kBombStep};
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->BombEffect(board->transform().Position(), Tint(color));
    co_await engine::Seconds{kBombStep};
    StartTask(Co_Shake(kBombShake));
    Play("bomb");
    // Called before the rings spread, so the caller can go on while the outer cells are still
    // bursting.
    Call(complete);
    co_await Co_Rings(board, BombRings(*board, range), SerialBrustDelay);
}

engine::Task AbilityManager::Co_Ability_BombBomb(Board* /*board*/, int range, Complete complete) {
    const auto [a, b, cellA, cellB] = LastSwap();
    if (!cellB) {
        Call(complete);  // the swap is gone; no centre to work around
        co_return;
    }
    // b is not null here because cellB is not. Both tints are read before the first wait, while
    // the pieces are known to stand in their cells.
    const std::vector<engine::Color> tints{Tint(a ? a->m_Color : ColorType::None), Tint(b->m_Color)};
    if (a) {
        a->transform().SetPosition(a->transform().Position() + kInFront);
        engine::Tweens::Scale(&a->transform(), kBombBombScale, kBombStep);
    }
    co_await engine::Seconds{kBombStep};
    EffectDispenser* effects = EffectDispenser::Current();
    // The piece may have burst while it grew. StillOn compares pointers only, so the piece is not
    // read unless its cell still holds it.
    if (Item* grown = StillOn(cellA, a); effects && grown && grown->m_SpriteRender)
        effects->SignEffect(grown->m_SpriteRender, kSignTime);
    co_await engine::Seconds{kBombStep};
    if ((effects = EffectDispenser::Current()))
        effects->BombBigEffect(cellB->transform().Position(), tints);
    co_await engine::Seconds{kBombStep};
    Play("bomb");
    Consume(cellB, b);
    Call(complete);
    std::vector<std::vector<Board*>> rings;
    // Unlike a single bomb, this adds no far cells in the straight directions, and the rings
    // follow each other at BombRingDelay.
    for (int r = 1; r <= range; ++r)
        rings.push_back(cellB->GetBoardAround(r, true));
    co_await Co_Rings(cellB, std::move(rings), BombRingDelay);
}

engine::Task AbilityManager::Co_Ability_BombLine(ColorType color, Complete complete) {
    co_await Co_BombLines(color, std::move(complete), false);
}

engine::Task AbilityManager::Co_Ability_BombCross(ColorType color, Complete complete) {
    co_await Co_BombLines(color, std::move(complete), true);
}

// Joins a bomb with a line piece, or with a Line_C piece when `cross` is set: a start effect, the
// sweeps, the bursting of both pieces, then three shots in each of four directions.
engine::Task AbilityManager::Co_BombLines(ColorType color, Complete complete, bool cross) {
    // Taken before the first wait, so matching is held for at least 0.4 + 0.5 = 0.9 seconds, until
    // the shots are under way.
    Hold hold = HoldMatching();
    const auto [a, b, cellA, cellB] = LastSwap();
    if (!cellB) {
        Call(complete);  // the swap is gone; no centre to work around
        co_return;
    }
    if (EffectDispenser* effects = EffectDispenser::Current())
        effects->ItemChangeEffect(cellB->transform().Position());
    co_await engine::Seconds{kBombLineLead};
    Play("crossbomb");

    // Colours of the pieces still standing; a piece burst meanwhile leaves `color`.
    Item* onA = StillOn(cellA, a);
    Item* onB = StillOn(cellB, b);
    // Either piece may be the bomb, depending on which way the player swapped. If Swap_B's cell
    // holds no bomb, Swap_A's piece is taken for it. Both results can be null when a piece burst
    // during the wait.
    const bool bombOnB = onB && onB->m_ItemType == ItemType::Bomb;
    Item* partner = bombOnB ? onA : onB;
    Item* bomb = bombOnB ? onB : onA;
    if (EffectDispenser* effects = EffectDispenser::Current()) {
        auto sweep = [&](Board* at, auto&& play) {
            if (at)
                play(at->transform().Position());
        };
        if (cross) {
            // The pieces' own colours are used only if both still stand; otherwise all three
            // sweeps take `color`. The centre shows the bomb's colour, the cells above and below
            // it the partner's.
            const bool both = onA && onB;
            const ColorType bombColor = both ? bomb->m_Color : color;
            const ColorType crossColor = both ? partner->m_Color : color;
            sweep(cellB, [&](engine::Vec3 p) { effects->LineCEffect(p, bombColor, false); });
            for (Board* at : {cellB->Top(), cellB->Bottom()})
                sweep(at, [&](engine::Vec3 p) { effects->LineCEffect(p, crossColor, false); });
        } else {
            // Three rows in `color` and three columns in the partner's colour; cells beyond the
            // edge are null and `sweep` skips them.
            const ColorType lineColor = partner ? partner->m_Color : color;
            for (Board* at : {cellB, cellB->Top(), cellB->Bottom()})
                sweep(at, [&](engine::Vec3 p) { effects->LineXEffect(p, color); });
            for (Board* at : {cellB, cellB->Left(), cellB->Right()})
                sweep(at, [&](engine::Vec3 p) { effects->LineYEffect(p, lineColor); });
        }
    }
    // Has to follow the effects above, which read the colours from these pieces. The callback
    // comes after it, so the caller finds both already consumed.
    Consume(cellA, onA);
    Consume(cellB, onB);
    Call(complete);

    const bool jam = cellB->IsJamBoard;
    // A start beyond the edge is skipped: in the top left corner, six of the twelve axis shots
    // remain. Each shot is a task of its own, so they all fly at once.
    for (const auto& [from, dir] : cross ? kDiagonalShots : kAxisShots)
        if (Board* start = (*cellB)[from])
            StartTask(BigShot_Dir(start, dir, jam));
    co_await engine::Seconds{kBombLineHold};
    // Ends the hold after a fixed time, not when the last shot lands, so matching may resume while
    // long shots are still bursting cells.
    hold.Release();
    co_await engine::NextFrame{};
}
