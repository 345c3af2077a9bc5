/*
 * Loads a texture and draws the chosen region of it as one rectangle tinted with the widget's
 * final colour.
 */
#include "engine/ui/UITexture.h"

#include "engine/render/Texture.h"

namespace engine {

bool UITexture::LoadTexture(const std::string& path) {
    texture = TextureStore::Load(path);
    return texture != 0;
}

void UITexture::Fill(UIGeometry& out) {
    if (Width() <= 0 || Height() <= 0)
        return;
    out.AddRect(texture, LocalRect(), uvRect, FinalColor());
}

}  // namespace engine
