#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/board/Item.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

// Blinking eyes on the pieces whose templates have them. The piece's SetSprite hands over the colour
// index; the blink loop runs while the object is shown.
class ItemEyeAni : public engine::Component, public Item::SpriteFollower {
  public:
    float m_openMinTime = 1;  // the eyes stay closed this long before they open
    float m_openMaxTime = 3;
    float m_closeMinTime = 3;  // the eyes stay open this long before they close
    float m_closeMaxTime = 5;
    engine::SpriteRenderer* m_open = nullptr;
    engine::SpriteRenderer* m_close = nullptr;
    std::vector<const engine::Sprite*> m_openSprite;  // per colour index
    std::vector<const engine::Sprite*> m_closeSprite;

    // The eye sprites of the colour index (the first ones past the lists), open or closed at random.
    void SetColor(int idx) override;
    bool IsOpen() const;

    void OnEnable() override;

  private:
    void ShowOpen(bool open);
    engine::Task Blink();
};
