/*
 * Animates the arrow over a board cell that shows its drop direction, and passes the animation on
 * to the cells fed from it. Play turns the arrow to the cell's direction and starts RunAnimation,
 * which fades and slides it frame by frame and, part of the way through, calls Play on the cells
 * in GravityReference. A click on a piece reaches the enabled displayers through
 * Item::OnClickItem, and Disable then swaps the running animation for a fade-out. AnimationRoutine
 * holds the running play, while m_alpha lets the fade begin at the opacity last shown.
 */
#include "match/gravity/GravityDisplayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "match/board/Board.h"
#include "match/board/Item.h"

namespace {

// Stands in for the template's curves: in and out once, sliding with an ease-out.
float DefaultAlpha(float t) {
    // Half a sine wave: 0 at the start, 1 at t = 0.5, and back to 0 at the end.
    return std::sin(std::numbers::pi_v<float> * std::clamp(t, 0.f, 1.f));
}

// Fast at first, then slowing: t = 0.5 already gives 1 - 0.25 = 0.75 of the way.
float DefaultSlide(float t) {
    const float u = 1 - std::clamp(t, 0.f, 1.f);
    return 1 - u * u;
}

// The press handler, told apart from other subscribers by its displayer.
struct ClickHook {
    GravityDisplayer* self;
    void operator()(Item* item) const { self->OnClickItem(item); }
};

constexpr float kArrowWidth = 0.06f;
constexpr float kArrowHalf = 0.16f;

}  // namespace

GravityDisplayer* GravityDisplayer::Of(Board* cell) {
    if (!cell)
        return nullptr;
    if (cell->m_GravityDisplayer)
        return cell->m_GravityDisplayer;
    GravityDisplayer* d = cell->gameObject().GetComponent<GravityDisplayer>();
    if (!d)
        d = cell->gameObject().AddComponent<GravityDisplayer>();
    // Cell() also stores this displayer in the board, so the next call for the same cell takes the
    // early return above.
    d->Cell();
    return d;
}

void GravityDisplayer::Awake() {
    offset = {0, 0, -10};
    if (!alphaCurve)
        alphaCurve = DefaultAlpha;
    if (!positionCurve)
        positionCurve = DefaultSlide;
}

void GravityDisplayer::OnEnable() {
    Item::OnClickItem.push_back(ClickHook{this});
}

void GravityDisplayer::OnDisable() {
    // std::function objects cannot be compared with each other, so the handler is recognised by
    // its stored type and then by its owner.
    std::erase_if(Item::OnClickItem, [this](const std::function<void(Item*)>& f) {
        const ClickHook* hook = f.target<ClickHook>();
        return hook && hook->self == this;
    });
}

void GravityDisplayer::OnClickItem(Item* /*item*/) {
    Disable();
}

Board* GravityDisplayer::Cell() {
    if (!m_Board) {
        m_Board = gameObject().GetComponent<Board>();
        if (m_Board)
            m_Board->m_GravityDisplayer = this;
    }
    return m_Board;
}

engine::Transform* GravityDisplayer::Target() {
    if (m_targetTransform)
        return m_targetTransform;
    if (m_target) {
        m_targetTransform = &m_target->transform();
        return m_targetTransform;
    }
    // No arrow object configured: a drawn chevron pointing down, turned to the cell's side.
    engine::GameObject* arrow = scene().CreateGameObject("GravityArrow", &gameObject());
    m_mesh = arrow->AddComponent<engine::MeshRenderer>();
    m_mesh->mesh.AddPolyline(
        {{-kArrowHalf, kArrowHalf * 0.4f}, {0, -kArrowHalf * 0.6f}, {kArrowHalf, kArrowHalf * 0.4f}},
        kArrowWidth);
    // Starts fully transparent, so the new arrow stays unseen until the animation sets its
    // opacity.
    m_mesh->color = engine::Color{1, 1, 1, 0};
    m_targetTransform = &arrow->transform();
    return m_targetTransform;
}

void GravityDisplayer::SetAlpha(float a) {
    m_alpha = a;
    if (m_target)
        m_target->color = engine::Color{1, 1, 1, a};
    if (m_mesh)
        m_mesh->color = engine::Color{1, 1, 1, a};
}

void GravityDisplayer::PointArrow(DROP_DIR dir) {
    const auto index = static_cast<size_t>(dir);
    // A configured picture already shows its direction and is not rotated. The rotation below
    // serves the drawn arrow and sides that have no picture.
    if (m_target && index < m_dropDirections.size() && m_dropDirections[index])
        m_target->sprite = m_dropDirections[index];
    else if (Cell())
        Cell()->SetDropRotation(&Target()->gameObject());
}

engine::Vec3 GravityDisplayer::ArrowLocalPosition() const {
    return m_targetTransform ? m_targetTransform->LocalPosition() : engine::Vec3{0, 0, 0};
}

// The direction names the side the pieces come from, so the arrow slides the opposite way: U gives
// y = -kSlide, which is downwards.
engine::Vec3 GravityDisplayer::GetDropPosition(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U:
            return {0, -kSlide, 0};
        case DROP_DIR::D:
            return {0, kSlide, 0};
        case DROP_DIR::L:
            return {kSlide, 0, 0};
        case DROP_DIR::R:
            return {-kSlide, 0, 0};
        default:
            return {0, 0, 0};
    }
}

void GravityDisplayer::Play() {
    Board* cell = Cell();
    if (!cell || !gameObject().ActiveInHierarchy())
        return;
    StopTask(AnimationRoutine);
    const DROP_DIR dir = cell->DropDir();
    // The flag is shared by all displayers. One cell with another direction clears it, and playing
    // a U cell later does not set it again.
    if (dir != DROP_DIR::U)
        s_useDefaultGravity = false;
    Target();
    PointArrow(dir);
    AnimationRoutine = StartTask(RunAnimation(0, kPlayTime, GetDropPosition(dir)));
}

// Time runs on while the cell's panel is fixed, but opacity and position are then left as they
// are. With kPlayTime the ripple starts once t passes 0.15 * 0.8 = 0.12 seconds, and `cascaded`
// keeps it to one ripple per run. A time of 0 skips the loop and only sets the final opacity.
engine::Task GravityDisplayer::RunAnimation(float to_alpha, float time, engine::Vec3 to_pos) {
    float t = 0;
    bool cascaded = false;
    engine::Transform* arrow = Target();
    arrow->SetLocalPosition(offset);
    while (time > 0) {
        Board* cell = Cell();
        if (cell && !cell->IsPanelFixed()) {
            SetAlpha(alphaCurve ? alphaCurve(t / time) : DefaultAlpha(t / time));
            const float k = positionCurve ? positionCurve(t / time) : DefaultSlide(t / time);
            arrow->SetLocalPosition(to_pos * k + offset);
        }
        if (t > kRippleAt * time && !cascaded) {
            cascaded = true;
            if (cell)
                for (Board* next : cell->GravityReference())
                    if (GravityDisplayer* d = Of(next))
                        d->Play();
        }
        co_await engine::NextFrame{};
        t += engine::Engine::Current().DeltaTime();
        if (t >= time)
            break;
    }
    SetAlpha(to_alpha);
    AnimationRoutine = {};
}

// Stopping the play also stops a ripple it has not yet passed on, because the ripple is started
// from inside that task.
void GravityDisplayer::Disable() {
    StopTask(AnimationRoutine);
    if (gameObject().ActiveInHierarchy())
        StartTask(DisableAnimation(kFadeTime));
}

engine::Task GravityDisplayer::DisableAnimation(float time) {
    float t = 0;
    // The fade starts from the opacity shown now, so an interrupted arrow does not jump: from 0.6
    // it is at 0.3 halfway through.
    const float a0 = m_alpha;
    while (t < time) {
        Board* cell = Cell();
        if (!cell || !cell->IsPanelFixed())
            SetAlpha(a0 + (0 - a0) * t / time);
        co_await engine::NextFrame{};
        t += engine::Engine::Current().DeltaTime();
    }
    // The loop can end short of zero, or hold the opacity while the panel is fixed, so the end
    // value is set outright.
    SetAlpha(0);
}
