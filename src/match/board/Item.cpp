/*
 * Gives pieces their shared default behaviour: set-up on every hand-out from the pool, colour and
 * sprite, the start of a fall, the landing squash and touch handling. A swap runs across two
 * objects: OnPointerDown on the first piece stores Swap_A and arms SwitchStart, then
 * OnPointerEnter on a side neighbour stores Swap_B and calls OnSwitching. That gesture state is
 * static, so all pieces share one gesture at a time. Several virtual operations are empty or
 * minimal here and get their effect from the derived kinds.
 */
#include "match/board/Item.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/ObjectPool.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/services/AbilityRunner.h"
#include "match/services/EffectDispenser.h"
#include "match/services/InGameDisplay.h"

namespace {

// A stage offering a single colour has no other colour to give; after this many equal draws the
// piece keeps its colour instead of drawing for ever.
constexpr int kOtherColorDraws = 32;

constexpr float kLandStep = 0.1f;

}  // namespace

// Drops the handlers along with the piece pointers, so whoever set OnSwitching, JellyMonDrop or
// OnClickItem has to register again afterwards.
void Item::ResetStatics() {
    OnClickItem.clear();
    SwitchStart = false;
    SwitchingTouch = false;
    Swap_A = nullptr;
    Swap_B = nullptr;
    JellyMonDrop = nullptr;
    OnSwitching = nullptr;
}

int Item::GetDestoryScore(bool /*combo*/) {
    return DestoryScore;
}

void Item::OnCreate() {
    m_SpriteRender = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

// Has to undo whatever the previous use left on the pooled object, because OnCreate does not run
// again. A new field that changes during play needs its reset here too.
void Item::Init(Board* board, ItemType type, ColorType color) {
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = InGameDisplay::Current();
    m_EffectMgr = EffectDispenser::Current();
    m_AbilityMgr = AbilityRunner::Current();
    SetVisible(true);
    m_Board = board;
    m_ItemType = type;
    m_Conbinetype = ItemType::None;
    m_MissionApplied = false;
    // SetDestroyTime may have switched some of these off for the previous use.
    m_BrustEffect = true;
    m_BrustScore = true;
    m_BrustArround = true;
    m_BrustSound = true;
    m_WarpPassCount = 0;
    m_ItemDestoryTime = 0.25f;
    m_CreateAnim = false;  // a copy given back mid scale-in would otherwise never fall again
    m_ItemDrop.Init();
    transform().SetLocalScale(engine::Vec3::One());
    // Only a renderer on a child is centred. If it sits on the root, this would move the piece
    // itself to its parent's origin.
    if (m_SpriteRender && &m_SpriteRender->gameObject() != &gameObject())
        m_SpriteRender->transform().SetLocalPosition({0, 0, 0});
    if (m_SpriteRender)
        m_SpriteRender->color = engine::Color::White();  // a fade cut short must not come back from the pool
    // A fall left from the previous use, perhaps still waiting in DropAnimTask, would otherwise
    // move the piece in its new cell.
    StopAllTasks();
    if (color == ColorType::Rnd)
        SetColorRandom();
    else
        SetColor(color);
}

void Item::Copy(Item* /*item*/) {}

void Item::Brust(Complete /*complete*/) {}

void Item::Take(Complete /*complete*/) {}

bool Item::CheckCombine(ItemType /*combinetype*/) {
    return false;
}

// Records the partner kind only; complete is not called here.
void Item::CombineBrust(ItemType combinetype, Complete /*complete*/) {
    m_Conbinetype = combinetype;
}

void Item::MissionApply() {
    m_MissionApplied = true;
}

// Without a pool the piece is merely deactivated, so it still disappears from the board.
void Item::Destroy() {
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(&gameObject());
    else
        gameObject().SetActive(false);
}

// An index outside List_KindSprite keeps the current sprite, but the follower is still told the
// index.
void Item::SetSprite(int index) {
    if (m_SpriteRender && index >= 0 && index < static_cast<int>(List_KindSprite.size()))
        m_SpriteRender->sprite = List_KindSprite[static_cast<size_t>(index)];
    if (auto* eyes = gameObject().GetComponentInChildren<SpriteFollower>(true))
        eyes->SetColor(index);
}

void Item::ResetSprite() {
    if (!m_SpriteRender)
        return;
    m_SpriteRender->transform().SetLocalScale(engine::Vec3::One());
    m_SpriteRender->transform().SetLocalEulerAngles({0, 0, 0});
}

void Item::SetColor(ColorType color) {
    // Rnd is a request, never a colour a piece keeps.
    if (color == ColorType::Rnd)
        color = GetRandomColor();
    // None is stored as the colour but leaves the sprite as it is. Other colours count from 1 and
    // sprites from 0, so colour value 3 shows List_KindSprite[2].
    m_Color = color;
    if (color != ColorType::None)
        SetSprite(static_cast<int>(color) - 1);
}

void Item::OnTouchUp() {
    if (!TouchAllowed())
        return;
    MatchManager* match = MatchManager::Instance();
    switch (match->m_TouchState) {
        case TouchState::JellyMonDrop:
            if (JellyMonDrop)
                JellyMonDrop(m_Board);
            break;
        case TouchState::Switching:
            // Letting go before a neighbour was reached disarms the gesture, so entering another
            // piece later starts no swap.
            SwitchStart = false;
            break;
        default:
            break;
    }
}

void Item::OnHide() {}

void Item::OnShow() {}

void Item::SetVisible(bool visible) {
    if (!m_SpriteRender)
        return;
    // A look drawn on the root itself must not switch the whole piece off.
    if (&m_SpriteRender->gameObject() == &gameObject())
        m_SpriteRender->visible = visible;
    else
        m_SpriteRender->gameObject().SetActive(visible);
}

// bBust switches sound, score and effect together; m_BrustArround keeps its value.
void Item::SetDestroyTime(float DestoryTime, bool bBust) {
    m_ItemDestoryTime = DestoryTime;
    m_BrustSound = bBust;
    m_BrustScore = bBust;
    m_BrustEffect = bBust;
}

// The upper bound 7 is exclusive, giving the values 1 to 6.
ColorType Item::GetRandomColor() {
    if (MatchManager* match = MatchManager::Instance())
        return match->GetRandomColor();
    // Outside a stage any of the six colours will do.
    return static_cast<ColorType>(engine::Engine::Current().BoardRandom().Range(1, 7));
}

ColorType Item::GetRandomOtherColor() {
    for (int i = 0; i < kOtherColorDraws; ++i) {
        ColorType c = GetRandomColor();
        if (c != m_Color)
            return c;
    }
    // Callers must therefore accept an unchanged colour.
    return m_Color;
}

bool Item::CheackNeighbor(const Item* _item) const {
    if (!m_Board || !_item)
        return false;
    // Compares with the piece each side cell holds at this moment. Diagonal cells do not count,
    // and missing sides at the board's edge are skipped.
    for (const Board* side : {m_Board->Top(), m_Board->Bottom(), m_Board->Left(), m_Board->Right()})
        if (side && side->m_item == _item)
            return true;
    return false;
}

// On an inactive piece no task starts and onComplete is not called.
void Item::DropAnim(engine::Vec3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
                    DROP_DIR drop_Dir) {
    if (!gameObject().ActiveInHierarchy())
        return;
    StartTask(DropAnimTask(des, Create, side, bd, std::move(onComplete), drop_Dir));
}

engine::Task Item::DropAnimTask(engine::Vec3 des, bool Create, bool side, Board* bd,
                                std::function<void()> onComplete, DROP_DIR drop_Dir) {
    while (m_CreateAnim)
        co_await engine::NextFrame{};
    // Checked again because the piece may have been deactivated while it waited for the scale-in.
    if (!gameObject().ActiveInHierarchy())
        co_return;
    // des is a world position, as the cell places pieces.
    co_await m_ItemDrop.Co_ItemDrop(this, des, Create, side, bd, std::move(onComplete), drop_Dir);
}

void Item::ListDropAnim(DROP_DIR drop_Dir) {
    const bool vertical = drop_Dir == DROP_DIR::U || drop_Dir == DROP_DIR::D;
    const std::array<engine::Vec3, 3> steps =
        vertical ? std::array<engine::Vec3, 3>{{{1.1f, 0.8f, 1}, {0.9f, 1.1f, 1}, {1, 1, 1}}}
                 : std::array<engine::Vec3, 3>{{{0.8f, 1.1f, 1}, {1.1f, 0.9f, 1}, {1, 1, 1}}};
    engine::SequenceHandle seq = engine::Tweens::Sequence();
    // The steps start at 0, 0.1 and 0.2 s, each as the one before ends. A vertical landing goes
    // wide and flat (1.1, 0.8), then narrow and tall (0.9, 1.1), then back to 1.
    for (size_t i = 0; i < steps.size(); ++i)
        seq.Insert(kLandStep * static_cast<float>(i),
                   engine::Tweens::Scale(this, steps[i], kLandStep).SetEase(engine::Ease::OutCubic));
    engine::GameObject* self = &gameObject();
    // The callback holds a raw pointer to the object, so the sequence is linked to that object's
    // lifetime.
    seq.SetLink(self).OnComplete([self] { self->transform().SetLocalScale(engine::Vec3::One()); });
}

void Item::ResetPosition() {
    if (!m_Board)
        return;
    const engine::Vec3 cell = m_Board->GetBoardPos();
    transform().SetPosition({cell.x, cell.y, 0});
}

void Item::Awake() {
    OnCreate();
}

void Item::OnEnable() {
    OnShow();
}

void Item::OnDisable() {
    OnHide();
}

bool Item::TouchAllowed() const {
    const MatchManager* match = MatchManager::Instance();
    return match && match->m_MatchState == MatchState::Playing && match->m_StepType == StepType::Wait;
}

void Item::OnPointerDown(const engine::PointerEvent&) {
    if (!TouchAllowed())
        return;
    // A copy: a handler may unsubscribe while the event is raised.
    const auto handlers = OnClickItem;
    for (const auto& handler : handlers)
        if (handler)
            handler(this);
    // Read after the handlers ran, so a touch state changed by one of them already applies to this
    // press. TouchAllowed has checked that the manager exists.
    switch (MatchManager::Instance()->m_TouchState) {
        case TouchState::Switching:
            Swap_A = this;
            SwitchStart = true;
            SwitchingTouch = false;
            break;
        case TouchState::CashItemUse:
            if (InGameDisplay* display = InGameDisplay::Current())
                display->CashItemUse(m_Board);
            break;
        case TouchState::JellyMonDrop:
            Swap_A = this;
            SwitchingTouch = false;
            break;
        case TouchState::NotTouch:
            break;
    }
}

void Item::OnPointerEnter(const engine::PointerEvent&) {
    if (!TouchAllowed())
        return;
    switch (MatchManager::Instance()->m_TouchState) {
        case TouchState::JellyMonDrop:
            // Any other piece counts as the target here, neighbour or not; the drop itself waits
            // for the release in OnTouchUp.
            if (this != Swap_A) {
                Swap_B = this;
                SwitchingTouch = true;
            }
            break;
        case TouchState::Switching:
            // Clearing SwitchStart on the first valid neighbour makes a drag across several pieces
            // swap only once. Entering a diagonal or distant piece leaves the gesture armed.
            if (SwitchStart && this != Swap_A && Swap_A && Swap_A->CheackNeighbor(this)) {
                Swap_B = this;
                SwitchStart = false;
                SwitchingTouch = true;
                if (OnSwitching)
                    OnSwitching(Swap_A, Swap_B);
            }
            break;
        default:
            break;
    }
}

void Item::OnPointerUp(const engine::PointerEvent&) {
    OnTouchUp();
}
