#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A sprite drawn over the widget rect: stretched, 9-sliced by the sprite's borders, or partly filled
// (progress bars, radial timers).
class UISprite : public UIWidget {
  public:
    enum class Type : uint8_t { Simple, Sliced, Filled };
    enum class FillDirection : uint8_t {
        Horizontal,  // grows from the left (from the right when inverted)
        Vertical,    // grows from the bottom (from the top when inverted)
        Radial360,   // sweeps clockwise from twelve o'clock (anticlockwise when inverted)
    };

    const Sprite* sprite = nullptr;  // nothing is drawn while null
    Type type = Type::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;  // 0..1
    bool invert = false;

    // Looks the sprite up in the SpriteStore; false (and no sprite) when it is missing.
    bool SetSprite(const std::string& name);
    std::string SpriteName() const { return sprite ? sprite->name : std::string(); }
    // Sizes the widget to the sprite's pixel size.
    void MakePixelPerfect();

  protected:
    void Fill(UIGeometry& out) override;

  private:
    void FillSliced(UIGeometry& out, Color color) const;
    void FillPartial(UIGeometry& out, Color color) const;
};

}  // namespace engine
