/*
 * Counts a bomb down and drives its label, pulses and alarm. Every change goes through the
 * m_TimeBombCnt setter, whether it comes from Init, Copy, a swap or ForEachCount. While shown, a
 * bomb is listed in s_Live and has a callback in MatchManager::SwitchingApply; OnHide must undo
 * both, since each holds a raw pointer to it.
 */
#include "pieces/items/obstacles/TimeBombItem.h"

#include <algorithm>
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/tweens/TweenScale.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/stage/Stage.h"
#include "pieces/items/obstacles/ObstacleBurst.h"

namespace {

// The swap event keeps plain callbacks; this one knows its bomb, so the bomb can find and drop it.
struct BombSwitching {
    TimeBombItem* bomb;
    void operator()() const { bomb->SwitchingApply(); }
};

}  // namespace

void TimeBombItem::ForEachCount(const std::function<int(int)>& set) {
    // A copy, so a bomb shown or hidden by the callback does not disturb the loop.
    const std::vector<TimeBombItem*> bombs = s_Live;
    for (TimeBombItem* bomb : bombs)
        bomb->m_TimeBombCnt(set(bomb->m_Value));
}

void TimeBombItem::FindParts() {
    if (!m_Text)
        m_Text = gameObject().GetComponentInChildren<engine::TextRenderer>(true);
    if (!m_TweenScale)
        m_TweenScale = gameObject().GetComponentInChildren<engine::TweenScale>(true);
}

void TimeBombItem::OnCreate() {
    Item::OnCreate();
    FindParts();
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Firstset = true;
    const MatchManager* match = MatchManager::Instance();
    // Without a match or its stage data the count comes from a default-built Stage.
    m_TimeBombCnt(match && match->m_CSD ? match->m_CSD->TimeBomb_FirstCount : Stage{}.TimeBomb_FirstCount);
}

void TimeBombItem::Copy(Item* item) {
    // Set again because the setter called by Init has already cleared it; the copied count must
    // appear without a pulse or tick.
    m_Firstset = true;
    if (auto* other = dynamic_cast<TimeBombItem*>(item))
        m_TimeBombCnt(other->m_Value);
}

void TimeBombItem::SwitchingApply() {
    m_TimeBombCnt(m_Value - 1);
}

bool TimeBombItem::IsAlarmOn() const {
    return m_TweenScale && m_TweenScale->Enabled();
}

// Falling from 6 to 5 or 4 pulses once with a tick, and reaching 3 plays the lead-in and then the
// alarm. With the alarm running, 2 changes only the label. A first count is silent above 3, and at
// 3 or less turns the alarm on directly.
void TimeBombItem::m_TimeBombCnt(int v) {
    FindParts();
    m_Value = v;
    if (m_Text) {
        m_Text->color = engine::Color::White();
        m_Text->text = std::to_string(v);
    }
    if (v > TimeBombAlarmValue2) {
        if (v <= TimeBombAlarmValue1 && !m_Firstset) {
            Pulse();
            obstacle::Sound("timebomb_ticking");
        }
        if (IsAlarmOn())
            SetAlarm(false);
    } else if (!IsAlarmOn()) {
        if (!m_Firstset) {
            // A new count during the lead-in finds the alarm still off, so the old sequence is
            // stopped before another starts on the same scale.
            StopLeadIn();
            StartLeadIn();
            obstacle::Sound("timebomb_ticking");
        } else {
            SetAlarm(true);
        }
    }
    m_Firstset = false;
}

void TimeBombItem::Pulse() {
    engine::Tweens::Scale(this, kPulseScale, kPulseTime)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetLink(&gameObject());
}

void TimeBombItem::StartLeadIn() {
    // Loops do not count inside a sequence, so the yoyo is written out as its two halves.
    m_Seq = engine::Tweens::Sequence()
                .Append(engine::Tweens::Scale(this, kPulseScale, kPulseTime))
                .Append(engine::Tweens::Scale(this, 1.0f, kPulseTime))
                .SetLink(&gameObject())
                .OnComplete([this] {
                    m_Seq = engine::SequenceHandle{};
                    SetAlarm(true);
                });
}

void TimeBombItem::StopLeadIn() {
    if (m_Seq.IsActive()) {
        m_Seq.Kill(false);
        // The sequence may be cut off anywhere up to 1.5, so the piece is put back to its normal
        // size.
        transform().SetLocalScale(engine::Vec3::One());
    }
    m_Seq = engine::SequenceHandle{};
}

void TimeBombItem::SetAlarm(bool on) {
    if (!m_TweenScale)
        return;
    m_TweenScale->SetEnabled(on);
    // The alarm can stop at any point of its swing, which would leave its object at an odd size.
    if (!on)
        m_TweenScale->transform().SetLocalScale(engine::Vec3::One());
}

void TimeBombItem::Brust(Complete complete) {
    Item::Brust(nullptr);
    // Stopped so that the pending lead-in cannot turn the alarm on after the burst.
    StopLeadIn();
    if (EffectDispenser* effects = obstacle::Effects())
        effects->TimeBombEffect(obstacle::CellPosition(*this), static_cast<int>(m_Color) - 1);
    obstacle::Sound("timebomb_destroy");
    if (complete)
        complete();
}

void TimeBombItem::MissionApply() {
    obstacle::ReportOnce(*this, MissionType::OrderS, MissionKind::TimeBomb);
}

void TimeBombItem::SetSprite(int index) {
    Item::SetSprite(index);
    if (m_Text)
        m_Text->color = engine::Color::White();
}

void TimeBombItem::OnShow() {
    obstacle::Raise(m_Count);
    s_Live.push_back(this);
    MatchManager::SwitchingApply.push_back(BombSwitching{this});
    // The hook is static and walks s_Live, so the first bomb shown installs it for all of them.
    if (!MissionManager::ForEachTimeBomb)
        MissionManager::ForEachTimeBomb = &TimeBombItem::ForEachCount;
}

void TimeBombItem::OnHide() {
    obstacle::Lower(m_Count);
    std::erase(s_Live, this);
    // A std::function cannot be compared with another, so target looks for the BombSwitching
    // inside. It gives null for other kinds of callback, which therefore stay.
    std::erase_if(MatchManager::SwitchingApply, [this](const std::function<void()>& f) {
        const BombSwitching* mine = f.target<BombSwitching>();
        return mine && mine->bomb == this;
    });
    // A bomb given back mid-pulse comes out of the pool quiet.
    StopLeadIn();
    SetAlarm(false);
}
