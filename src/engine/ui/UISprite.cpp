#include "engine/ui/UISprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Maps fractions of the widget rect (from its lower-left corner) to a vertex with matching uv.
struct RectMapper {
    Rect rect;
    Rect uv;  // top-left origin
    Color color;
    UIVertex At(float fx, float fy) const {
        return {{rect.x + fx * rect.width, rect.y + fy * rect.height},
                {uv.x + fx * uv.width, uv.y + (1 - fy) * uv.height},
                color};
    }
};

}  // namespace

bool UISprite::SetSprite(const std::string& name) {
    sprite = SpriteStore::Find(name);
    if (!sprite)
        EngineLog::Warning("UISprite: no sprite named '" + name + "'");
    return sprite != nullptr;
}

void UISprite::MakePixelPerfect() {
    if (sprite)
        SetSize(sprite->sizePixels);
}

void UISprite::Fill(UIGeometry& out) {
    if (!sprite || Width() <= 0 || Height() <= 0)
        return;
    const Color c = FinalColor();
    switch (type) {
        case Type::Simple:
            out.AddRect(sprite->texture, LocalRect(), sprite->uv, c);
            break;
        case Type::Sliced:
            FillSliced(out, c);
            break;
        case Type::Filled:
            FillPartial(out, c);
            break;
    }
}

void UISprite::FillSliced(UIGeometry& out, Color color) const {
    const Rect r = LocalRect();
    const Rect& uv = sprite->uv;
    const Vec2 px = sprite->sizePixels;
    const float uPerPixel = px.x > 0 ? uv.width / px.x : 0;
    const float vPerPixel = px.y > 0 ? uv.height / px.y : 0;
    // Borders keep their pixel size in UI units and shrink together when the rect is smaller than both.
    const float fitX = std::min(1.0f, r.width / std::max(1e-6f, sprite->borderLeft + sprite->borderRight));
    const float fitY = std::min(1.0f, r.height / std::max(1e-6f, sprite->borderTop + sprite->borderBottom));
    const float xs[4] = {r.x, r.x + sprite->borderLeft * fitX, r.x + r.width - sprite->borderRight * fitX,
                         r.x + r.width};
    const float ys[4] = {r.y, r.y + sprite->borderBottom * fitY, r.y + r.height - sprite->borderTop * fitY,
                         r.y + r.height};
    const float us[4] = {uv.x, uv.x + sprite->borderLeft * uPerPixel,
                         uv.x + uv.width - sprite->borderRight * uPerPixel, uv.x + uv.width};
    // v runs top-down: the bottom edge of the rect takes the largest v.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - sprite->borderBottom * vPerPixel,
                         uv.y + sprite->borderTop * vPerPixel, uv.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j])
                continue;  // a border of zero width
            const UIVertex quad[4] = {
                {{xs[i], ys[j]}, {us[i], vs[j]}, color},
                {{xs[i], ys[j + 1]}, {us[i], vs[j + 1]}, color},
                {{xs[i + 1], ys[j + 1]}, {us[i + 1], vs[j + 1]}, color},
                {{xs[i + 1], ys[j]}, {us[i + 1], vs[j]}, color},
            };
            out.AddQuad(sprite->texture, quad);
        }
}

void UISprite::FillPartial(UIGeometry& out, Color color) const {
    const float f = Clamp01(fillAmount);
    if (f <= 0)
        return;
    const RectMapper map{LocalRect(), sprite->uv, color};
    const TextureId tex = sprite->texture;
    if (fillDirection == FillDirection::Horizontal || fillDirection == FillDirection::Vertical) {
        const bool horizontal = fillDirection == FillDirection::Horizontal;
        const float lo = invert ? 1 - f : 0;
        const float hi = invert ? 1 : f;
        const float x0 = horizontal ? lo : 0, x1 = horizontal ? hi : 1;
        const float y0 = horizontal ? 0 : lo, y1 = horizontal ? 1 : hi;
        const UIVertex quad[4] = {map.At(x0, y0), map.At(x0, y1), map.At(x1, y1), map.At(x1, y0)};
        out.AddQuad(tex, quad);
        return;
    }
    // Radial: a fan from the centre through the rect's outline, from twelve o'clock to the fill angle.
    auto outline = [this](float angle) {
        const float dx = std::sin(angle) * (invert ? -1.0f : 1.0f);
        const float dy = std::cos(angle);
        const float s = std::max(std::abs(dx), std::abs(dy));
        return Vec2{0.5f + 0.5f * dx / s, 0.5f + 0.5f * dy / s};
    };
    const float end = f * 2 * kPi;
    // Start, up to four corners, end: a fixed array keeps this per-frame path free of allocations.
    std::array<Vec2, 6> rim{};
    size_t count = 0;
    rim[count++] = outline(0);
    for (int corner = 1; corner < 8; corner += 2) {
        const float a = static_cast<float>(corner) * kPi / 4;
        if (a < end)
            rim[count++] = outline(a);
    }
    rim[count++] = f >= 1 ? outline(0) : outline(end);
    const UIVertex centre = map.At(0.5f, 0.5f);
    for (size_t i = 0; i + 1 < count; ++i)
        out.AddTriangle(tex, centre, map.At(rim[i].x, rim[i].y), map.At(rim[i + 1].x, rim[i + 1].y));
}

}  // namespace engine
