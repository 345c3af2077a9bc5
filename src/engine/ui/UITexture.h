#pragma once

#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

// A texture region stretched over the widget rect. Texture 0 draws a flat colour (dimmers, fills).
// Scrolling backgrounds move uvRect; coordinates outside 0..1 rely on the backend's repeat mode.
class UITexture : public UIWidget {
  public:
    TextureId texture = 0;
    Rect uvRect{0, 0, 1, 1};  // texture space, top-left origin

    // Loads the texture from the resources; false (texture 0) when it is missing.
    bool LoadTexture(const std::string& path);

  protected:
    void Fill(UIGeometry& out) override;
};

}  // namespace engine
