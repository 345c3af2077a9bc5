/*
 * Moves the pieces on a conveyor belt one cell along per turn, in three passes whose order
 * matters. ConveyerBeltInItSetting parks each cell's piece in CoveyerItem, ConveyerBeltMove lets a
 * cell claim its in-side neighbour's parked piece and slide it in, and ConveyerBeltSettle clears
 * the parking and deals with a piece nobody claimed. Since m_item is emptied on the whole belt
 * before anything moves, the cells can move in any order. Cells find each other through Board, and
 * m_ParkTaken keeps one piece from being claimed twice.
 */
#include "pieces/panels/ConveyerBeltPanel.h"

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIMask.h"
#include "foundation/core/Extensions.h"
#include "foundation/core/Util.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/board/Item.h"
#include "match/stage/StageFile.h"
#include "pieces/PieceFx.h"

namespace {

constexpr float kCell = 0.72f;
constexpr float kHalf = 0.36f;

// Null for a null cell or one without a belt. Comparing the result with `this` tells whether this
// panel is the belt its cell actually uses.
ConveyerBeltPanel* BeltOf(const Board* cell) {
    return cell ? dynamic_cast<ConveyerBeltPanel*>(cell->GetConveyerBeltPanel()) : nullptr;
}

using piecefx::Attempt;

// Length of a slide at belt speed, so that a scale tween ends together with the speed-based move:
// one cell is 0.72 / 1.2 = 0.6 s.
float SlideSeconds(engine::Vec3 from, engine::Vec3 to) {
    return engine::Vec3::Distance(from, to) / ConveyerBeltPanel::ConveyerBeltSpeed;
}

void ShowArrow(engine::Animator* arrow, bool on) {
    if (!arrow)
        return;
    arrow->gameObject().SetActive(on);
    arrow->SetEnabled(on);
}

}  // namespace

engine::Vec3 ConveyerBeltPanel::SideOffset(ConveyerBeltDir dir) {
    switch (dir) {
        case ConveyerBeltDir::Left:
            return {-kCell, 0, 0};
        case ConveyerBeltDir::Top:
            return {0, kCell, 0};
        case ConveyerBeltDir::Right:
            return {kCell, 0, 0};
        case ConveyerBeltDir::Bottom:
            return {0, -kCell, 0};
    }
    return {};
}

// Each value is 0.04 less than the depth PlaceEnds gives the mask on the same side (0.1 and 0.15),
// so change the two together.
float ConveyerBeltPanel::DepthOffset(ConveyerBeltDir dir) {
    return dir == ConveyerBeltDir::Left || dir == ConveyerBeltDir::Top ? 0.06f : 0.11f;
}

// Relies on opposite sides being two apart in the enum: values 1 and 3 differ by 2 and are
// straight, 0 and 3 differ by 3 and are a corner.
bool ConveyerBeltPanel::IsStraight(const ConveyerBeltInfo& info) {
    return std::abs(static_cast<int>(info.Dir_In) - static_cast<int>(info.Dir_Out)) == 2;
}

// A mirrored corner is flipped by 180 about x, which reverses the sense of the z turn, hence the
// opposite sign: an in side of value 1 gives z -90 unmirrored and z 90 mirrored.
engine::Vec3 ConveyerBeltPanel::BeltAngles(const ConveyerBeltInfo& info) {
    const auto in = static_cast<float>(info.Dir_In);
    if (IsStraight(info) || Extensions::Next(info.Dir_Out) == info.Dir_In)
        return {0, 0, in * -90.0f};
    return {180, 0, in * 90.0f};
}

void ConveyerBeltPanel::OnCreate() {
    if (!m_sprites.empty() && m_sprites.front())
        m_SpriteRender = m_sprites.front();
    else
        Panel::OnCreate();
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Both arrows are hidden because a reused panel may have been the other shape before; SetArrow
    // later shows just the chosen one.
    ShowArrow(m_moveAnimator1, false);
    ShowArrow(m_moveAnimator2, false);
    m_EndBoard = nullptr;  // a pooled start must not keep the end of an earlier stage
    m_ParkTaken = false;
    std::string field;
    std::string problem;
    if (std::optional<ConveyerBeltInfo> info = StageFile::ParseBeltInfo(addInfo, field, problem)) {
        m_ConveyerBeltInfo = *info;
    } else {
        Util::Debug::LogError("conveyor belt record " + field + ": " + problem);
        // An unreadable record still yields a usable cell: a straight middle piece from Left to
        // Right.
        m_ConveyerBeltInfo = {ConveyerBeltType::Mid, ConveyerBeltDir::Left, ConveyerBeltDir::Right, 0};
    }
    const bool straight = IsStraight(m_ConveyerBeltInfo);
    m_moveAnimator = straight ? m_moveAnimator1 : m_moveAnimator2;
    SetSprite(straight ? 1 : 2);
    const engine::Vec3 angles = BeltAngles(m_ConveyerBeltInfo);
    if (m_SpriteRender)
        m_SpriteRender->transform().SetLocalEulerAngles(angles);
    if (m_moveAnimator)
        m_moveAnimator->transform().SetLocalEulerAngles(angles);
    PlaceEnds();
}

void ConveyerBeltPanel::PlaceEnds() {
    const ConveyerBeltType type = m_ConveyerBeltInfo.Type;
    const bool end = type != ConveyerBeltType::Mid;
    // For a Mid cell this falls to Dir_Out, which does no harm as its mask and particle are
    // switched off below.
    const ConveyerBeltDir outer =
        type == ConveyerBeltType::Start ? m_ConveyerBeltInfo.Dir_In : m_ConveyerBeltInfo.Dir_Out;
    const engine::Vec3 cell = m_Board ? m_Board->GetBoardPos() : transform().Position();
    if (m_Mask) {
        m_Mask->gameObject().SetActive(end);
        const float back = outer == ConveyerBeltDir::Left || outer == ConveyerBeltDir::Top ? 0.1f : 0.15f;
        // The mask is placed by its lower-left corner. A start entered from the Left, with its
        // cell at the origin, gets (-0.36 - 0.72, -0.36, 0.1) = (-1.08, -0.36, 0.1).
        m_Mask->transform().SetPosition(cell + engine::Vec3(-kHalf, -kHalf, back) + SideOffset(outer));
    }
    if (m_Particle) {
        m_Particle->gameObject().SetActive(end);
        // The outer edge, the puff blowing along the belt.
        static constexpr float kAngle[] = {0, 270, 180, 90};
        m_Particle->transform().SetPosition(cell + SideOffset(outer) * 0.5f + engine::Vec3(0, 0, -0.2f));
        m_Particle->transform().SetEulerAngles({0, 0, kAngle[static_cast<int>(outer) & 3]});
        m_Particle->transform().SetLocalScale({1, 1, 1});
    }
}

void ConveyerBeltPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}

void ConveyerBeltPanel::PlayEffect() {
    if (!m_Particle || !m_Particle->gameObject().ActiveInHierarchy())
        return;
    engine::Transform& t = m_Particle->transform();
    // A pulse still running would go on writing the scale, so it is stopped before the reset. The
    // new one takes 0.3 + 0.5 + 0.2 = 1 s.
    engine::Tweens::KillTarget(t);
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::Sequence()
        .SetLink(this)
        .Append(engine::Tweens::Scale(t, engine::Vec3{1.5f, 1.5f, 1}, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.5f)
        .Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::InBack));
}

void ConveyerBeltPanel::SetArrow(bool onoff) {
    if (!m_moveAnimator)
        return;
    ShowArrow(m_moveAnimator, onoff);
    if (onoff)
        m_moveAnimator->Play(kArrowState, 0);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    m_ParkTaken = false;
    // A second belt record on one cell parks nothing: the first already holds the cell's piece.
    if (!m_Board || BeltOf(m_Board) != this)
        return;
    m_Board->CoveyerItem = m_Board->m_item;
    m_Board->m_item = nullptr;
    SetArrow(true);
}

// CoveyerItem is left in place and only the flag is set, so a start can still read the end's piece
// after the end has moved. ConveyerBeltSettle does the clearing.
Item* ConveyerBeltPanel::TakeParked(Board* cell) {
    ConveyerBeltPanel* belt = BeltOf(cell);
    if (!belt || belt->m_ParkTaken || !cell->CoveyerItem)
        return nullptr;
    belt->m_ParkTaken = true;
    cell->IsMatchingCheck = true;  // its piece leaves: an emptied cell must be refilled
    return cell->CoveyerItem;
}

// Dereferences m_Board, so callers check it first. The neighbour may be null; TakeParked accepts
// that.
Board* ConveyerBeltPanel::InSideCell() const {
    switch (m_ConveyerBeltInfo.Dir_In) {
        case ConveyerBeltDir::Left:
            return m_Board->Left();
        case ConveyerBeltDir::Top:
            return m_Board->Top();
        case ConveyerBeltDir::Right:
            return m_Board->Right();
        case ConveyerBeltDir::Bottom:
            return m_Board->Bottom();
    }
    return nullptr;
}

// `complete` must not be empty: it is called without a check, at once when nothing moves and
// otherwise when the slides end.
void ConveyerBeltPanel::ConveyerBeltMove(std::function<void()> complete) {
    if (!m_Board || BeltOf(m_Board) != this) {
        complete();
        return;
    }
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start:
            StartMove(std::move(complete));
            return;
        case ConveyerBeltType::End:
            EndMove(std::move(complete));
            return;
        case ConveyerBeltType::Mid:
            break;
    }
    Item* piece = TakeParked(InSideCell());
    if (!piece) {
        complete();
        return;
    }
    // The cell owns the piece from here on, while it is still sliding; Snap relies on this to see
    // whether the piece was taken away meanwhile.
    m_Board->m_item = piece;
    piece->m_Board = m_Board;
    SlideIn(piece, m_Board->GetBoardPos(), complete);
}

void ConveyerBeltPanel::StartMove(std::function<void()> complete) {
    // Read, not taken: the end's own move slides that piece off the board.
    Item* parked = m_EndBoard ? m_EndBoard->CoveyerItem : nullptr;
    Item* copy = parked ? m_Board->GenItem(parked->m_ItemType, parked->m_Color, false, false) : nullptr;
    if (!copy) {
        complete();
        return;
    }
    copy->Copy(parked);
    const ConveyerBeltDir in = m_ConveyerBeltInfo.Dir_In;
    const engine::Vec3 to = m_Board->GetBoardPos() + engine::Vec3(0, 0, DepthOffset(in));
    const engine::Vec3 from = to + SideOffset(in);
    copy->transform().SetPosition(from);
    // Must come before the scale lines below: Slide kills the tweens on the transform and resets
    // its scale to 1, which would undo the grow-in.
    SlideIn(copy, to, complete);
    // The engine's masks draw nothing, so the copy grows in as it crosses the belt's end instead.
    copy->transform().SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(copy->transform(), 1.0f, SlideSeconds(from, to))
        .SetEase(ConveyerBeltEase)
        .SetLink(m_Board);
    PlayEffect();
}

void ConveyerBeltPanel::EndMove(std::function<void()> complete) {
    const ConveyerBeltDir out = m_ConveyerBeltInfo.Dir_Out;
    const engine::Vec3 back(0, 0, DepthOffset(out));
    // Both claims are made before m_item is touched. With two pieces `left` starts at 2, and the
    // second slide to end brings it to 0 and completes.
    Item* incoming = TakeParked(InSideCell());
    Item* own = TakeParked(m_Board);
    if (!incoming && !own) {
        complete();
        return;
    }
    // Both slides end before the cell reports, so the turn never goes on under a sliding piece.
    auto left = std::make_shared<int>((incoming ? 1 : 0) + (own ? 1 : 0));
    auto one = [left, complete] {
        if (--*left == 0)
            complete();
    };
    if (incoming) {
        m_Board->m_item = incoming;
        incoming->m_Board = m_Board;
        engine::Transform& t = incoming->transform();
        t.SetPosition(t.Position() + back);
        SlideIn(incoming, m_Board->GetBoardPos() + back, one);
    }
    if (own) {
        engine::Transform& t = own->transform();
        t.SetPosition(t.Position() + back);
        const engine::Vec3 to = m_Board->GetBoardPos() + SideOffset(out) + back;
        // The shrink below is started after this call for the same reason as in StartMove: Slide
        // would kill it and restore full scale.
        Slide(own, to, [own, one](bool current) {
            // Gone off the board: unless a cell holds it again, it goes back to the pool.
            if (current && (!own->m_Board || own->m_Board->m_item != own))
                own->Destroy();
            one();
        });
        engine::Tweens::Scale(t, 0.0f, SlideSeconds(t.Position(), to))
            .SetEase(ConveyerBeltEase)
            .SetLink(m_Board);
    }
    PlayEffect();
}

// Runs after the moves, since clearing CoveyerItem earlier would leave them nothing to take. A
// claimed piece is skipped here because its new cell, or the slide off the end, now looks after
// it.
void ConveyerBeltPanel::ConveyerBeltSettle() {
    if (!m_Board || BeltOf(m_Board) != this)
        return;
    Item* parked = m_Board->CoveyerItem;
    m_Board->CoveyerItem = nullptr;
    if (!parked || m_ParkTaken)
        return;
    // No cell took it (a belt that stops short of its end): it stays where it was rather than vanish.
    if (!m_Board->m_item) {
        m_Board->m_item = parked;
        parked->m_Board = m_Board;
        m_Board->IsMatchingCheck = true;
    } else {
        // Another piece already fills the cell, and a cell holds just one.
        parked->Destroy();
    }
}

void ConveyerBeltPanel::Slide(Item* piece, engine::Vec3 to, std::function<void(bool)> done) {
    engine::Transform& t = piece->transform();
    // A slide left over from a turn whose wait ran out, or the cell's own scale-in, would fight this one.
    engine::Tweens::KillTarget(t);
    t.SetLocalScale({1, 1, 1});
    // Remembered at the start and compared at the end. `done` runs even when the two differ, so
    // the waiting caller is still told.
    const int attempt = Attempt();
    engine::Tweens::Move(t, to, ConveyerBeltSpeed)
        .SetSpeedBased()
        .SetEase(ConveyerBeltEase)
        .SetLink(m_Board)
        .OnComplete([attempt, done = std::move(done)] {
            // After a restart the piece is back in the pool: the new board is not this slide's business.
            done(Attempt() == attempt);
        });
}

void ConveyerBeltPanel::SlideIn(Item* piece, engine::Vec3 to, std::function<void()> done) {
    Slide(piece, to, [this, piece, done = std::move(done)](bool current) {
        if (current)
            Snap(piece);
        done();
    });
}

void ConveyerBeltPanel::Snap(Item* piece) {
    if (m_Board->m_item != piece)
        return;  // taken off the belt while it slid (a bounded wait ran out and play went on)
    // Also removes the depth offset that slides at the start and end cells finish with.
    piece->transform().SetPosition(m_Board->GetBoardPos());
    m_Board->IsMatchingCheck = true;
}
