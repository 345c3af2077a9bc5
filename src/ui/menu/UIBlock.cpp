#include "ui/menu/UIBlock.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "foundation/startup/GameManager.h"
#include "match/MatchManager.h"

namespace {

// A board world height turned into the display's world height, through the screen.
float ToDisplayY(float boardY, const engine::Camera& board, const engine::Camera& display) {
    return display.ScreenToWorldPoint(board.WorldToScreenPoint({0, boardY, 0})).y;
}

// Places the strip's centre at `y`, then half its own height further `direction` (+1 up, -1 down).
void PlaceStrip(engine::UISprite* strip, float y, float direction) {
    if (!strip)
        return;
    engine::Transform& t = strip->transform();
    engine::Vec3 at = t.Position();
    t.SetPosition({0, y, at.z});
    at = t.LocalPosition();
    at.y += direction * strip->Size().y * 0.5f;
    t.SetLocalPosition(at);
}

}  // namespace

void UIBlock::Place() {
    const GameManager* gm = GameManager::Instance();
    const MatchManager* match = MatchManager::Instance();
    if (!gm || !match || !gm->m_matchCamera || !gm->m_uICamera || !match->m_gameField)
        return;
    const float origin = match->m_gameField->transform().Position().y + kHalfCell;
    const float top = origin - kCell * static_cast<float>(match->TopEmptyCnt);
    const float bottom = origin - kCell * kRows + kCell * static_cast<float>(match->BottomEmptyCnt);
    PlaceStrip(Top_spr, ToDisplayY(top, *gm->m_matchCamera, *gm->m_uICamera), 1);
    PlaceStrip(Bottom_spr, ToDisplayY(bottom, *gm->m_matchCamera, *gm->m_uICamera), -1);
}
