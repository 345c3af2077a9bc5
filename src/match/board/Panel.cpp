#include "match/board/Panel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "match/MatchManager.h"
#include "match/services/InGameDisplay.h"

void Panel::Awake() {
    OnCreate();
}

void Panel::OnCreate() {
    // Inactive children count too: a hidden sprite is still the panel's sprite.
    m_SpriteRender = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
}

void Panel::Brust(Board* /*arroundRoot*/, Complete /*complete*/) {}

void Panel::Create() {}

void Panel::MissionApply() {}

void Panel::SetSprite(int def) {
    if (!m_SpriteRender || def < 1 || def > static_cast<int>(List_Sprite.size()))
        return;
    m_SpriteRender->sprite = List_Sprite[static_cast<size_t>(def - 1)];
}

void Panel::AddAction() {}

void Panel::PlaySpriteTweenScale(float size) {
    if (!m_SpriteRender)
        return;
    engine::Transform& sprite = m_SpriteRender->transform();
    // A new pulse replaces one still running instead of fighting it over the scale.
    engine::Tweens::KillTarget(sprite);
    sprite.SetLocalScale({1, 1, 1});
    engine::Tweens::Sequence()
        .Append(
            engine::Tweens::Scale(sprite, engine::Vec3{size, size, 1}, 0.3f).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(engine::Tweens::Scale(sprite, engine::Vec3{1, 1, 1}, 0.3f).SetEase(engine::Ease::InBack));
}

void Panel::PlayEffect() {}

void Panel::SetVisible(bool visible) {
    if (!m_SpriteRender)
        return;
    // A display on the panel's own object is switched alone, so hiding never deactivates the panel.
    if (&m_SpriteRender->gameObject() == &gameObject())
        m_SpriteRender->SetEnabled(visible);
    else
        m_SpriteRender->gameObject().SetActive(visible);
}

void Panel::OnPointerDown(const engine::PointerEvent& /*event*/) {
    const MatchManager* match = MatchManager::Instance();
    if (!match || match->m_StepType != StepType::Wait || match->m_TouchState != TouchState::CashItemUse)
        return;
    if (InGameDisplay* display = InGameDisplay::Current())
        display->CashItemUse(m_Board);
}
