#include "abilities/AbilityManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/services/EffectDispenser.h"
#include "match/stage/enums/ItemType.h"
#include "match/stage/enums/PanelType.h"

namespace {

constexpr int kShakeFrames = 6;
constexpr float kShakeMin = 0.02f;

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

}  // namespace

AbilityManager::Hold::Hold(MatchManager* mgr) : m_mgr(mgr), m_attempt(mgr ? mgr->m_attempt : 0) {
    if (m_mgr)
        m_mgr->HoldSpecialEffect();
}

void AbilityManager::Hold::Release() {
    MatchManager* mgr = std::exchange(m_mgr, nullptr);
    // A stage started since resets the count itself; a manager that went is not touched.
    if (mgr && MatchManager::Instance() == mgr && mgr->m_attempt == m_attempt)
        mgr->ReleaseSpecialEffect();
}

AbilityManager::Hold AbilityManager::HoldMatching() {
    return Hold(m_MatchMgr ? m_MatchMgr : MatchManager::Instance());
}

void AbilityManager::Awake() {
    SceneInstance::Awake();
    AbilityRunner::Register();
}

void AbilityManager::Start() {
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectDispenser::Current();
}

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

void AbilityManager::Ability_LineLine(ColorType color) {
    StartTask(Co_Ability_LineLine(color));
}

void AbilityManager::Ability_CrossLine(ColorType color) {
    StartTask(Co_Ability_CrossLine(color));
}

void AbilityManager::PlayLine() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("line", false, 1, 1);
}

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
    for (SQR_DIR dir : dirs)
        StartTask(Shot_Dir((*board)[dir], dir, board->IsJamBoard));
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

engine::Task AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam) {
    if (dir == SQR_DIR::NONE)
        co_return;
    co_await Walk(board, dir, jam, true);
}

engine::Task AbilityManager::Walk(Board* board, SQR_DIR dir, bool jam, bool big) {
    if (!board)
        co_return;
    const std::vector<Board*> cells = board->GetBoardDir(dir, 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        cell->Brust(true, 0, true, false);
        if (StopsShot(*cell))
            co_return;
        jam = cell->JamPanelCreateCountinue(jam);
        if (big && i == 0 && IsStraight(dir))
            co_await engine::NextFrame{};
        else
            co_await engine::Seconds{big && i == 0 ? DiagonalBigShotDelay : SerialBrustDelay};
    }
}

engine::Task AbilityManager::Co_Shake(float power) {
    MatchManager* mgr = m_MatchMgr ? m_MatchMgr : MatchManager::Instance();
    if (!mgr)
        co_return;
    auto& rng = engine::Engine::Current().BoardRandom();
    auto place = [mgr](float x, float y) {
        for (Board* cell : mgr->m_ListBoard)
            if (cell && cell->m_item && cell->m_item->m_SpriteRender) {
                engine::Transform& t = cell->m_item->m_SpriteRender->transform();
                t.SetLocalPosition({x, y, t.LocalPosition().z});
            }
    };
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        const int signX = rng.Range(0, 2);
        const float mx = rng.Range(kShakeMin, power);
        const int signY = rng.Range(0, 2);
        const float my = rng.Range(kShakeMin, power);
        place(signX == 1 ? -mx : mx, signY == 1 ? -my : my);
        co_await engine::NextFrame{};
    }
    place(0, 0);
}
