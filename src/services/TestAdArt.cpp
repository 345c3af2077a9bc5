/*
 * Paints three small pictures pixel by pixel on the CPU and builds the quads and labels that show
 * them. A draw function fills a Canvas with shapes, each given as a signed-distance function, and
 * hands the image to Make, which registers it in the texture store under a fixed name. The widget
 * helpers put their objects on the UI layer under an overlay root scaled from UI units to world
 * units, and the size helpers give the screen's half extents in those same units.
 */
#include "services/TestAdArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/tables/TextLocalization.h"

namespace {

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small software canvas: each pixel asks `shade` for its colour and coverage.
class Canvas {
  public:
    Canvas(int w, int h) : m_image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 0)} {}

    // Paints a shape given by a signed distance (negative inside), anti-aliased over one pixel.
    template <class Distance>
    void Fill(Rgb c, Distance distance, float alpha = 1) {
        for (int y = 0; y < m_image.height; ++y)
            for (int x = 0; x < m_image.width; ++x) {
                // Sampled at the pixel's centre. Cover falls from 1 at d = -0.5 through 0.5 on the
                // edge to 0 at d = 0.5, which gives the one-pixel soft rim.
                const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const float cover = std::clamp(0.5f - d, 0.f, 1.f) * alpha;
                if (cover > 0)
                    Blend(x, y, c, cover);
            }
    }
    void VerticalGradient(Rgb top, Rgb bottom) {
        for (int y = 0; y < m_image.height; ++y)
            for (int x = 0; x < m_image.width; ++x)
                Blend(x, y, Mix(top, bottom, static_cast<float>(y) / static_cast<float>(m_image.height)), 1);
    }
    // Moves the pixels out, so the canvas must not be painted on afterwards.
    engine::Image Take() { return std::move(m_image); }

  private:
    // Source-over blending with colours not premultiplied by alpha: the weighted sum is divided by
    // the resulting alpha oa. Half-covering a transparent pixel gives oa = 0.5 and the full source
    // colour, so soft rims don't darken.
    void Blend(int x, int y, Rgb c, float a) {
        uint8_t* p = &m_image.rgba[static_cast<size_t>((y * m_image.width + x) * 4)];
        const float da = p[3] / 255.f;
        const float oa = a + da * (1 - a);
        const auto mix = [&](uint8_t dst, float src) {
            const float v = (src * a + dst / 255.f * da * (1 - a)) / std::max(oa, 1e-6f);
            return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
        };
        p[0] = mix(p[0], c.r);
        p[1] = mix(p[1], c.g);
        p[2] = mix(p[2], c.b);
        p[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
    engine::Image m_image;
};

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// Signed distance to a box with half sizes hw and hh and corner radius r. In the icon (46, 46,
// 18), the point 46 right of the centre has qx = 18 and qy = -28, which gives 18 + 0 - 18 = 0,
// exactly on the edge.
float RoundRect(float x, float y, float cx, float cy, float hw, float hh, float r) {
    const float qx = std::abs(x - cx) - hw + r;
    const float qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

// A wrapped sweet: a round body and two twisted ends, so the picture reads as the game's own.
void Sweet(Canvas& c, float cx, float cy, float r, Rgb body) {
    const auto end = [&](float dir) {
        return [=](float x, float y) {
            const float u = (x - cx) * dir - r * 0.8f;  // along the wrapper, from the body outwards
            const float v = std::abs(y - cy);
            // The largest of the limits is negative only inside all of them: start, end and the
            // slanted sides. With r = 42 the twist is 37.8 long, and its half height grows from
            // 10.5 to 31.3.
            return std::max({-u, u - r * 0.9f, v - (r * 0.25f + u * 0.55f)});
        };
    };
    c.Fill({0.98f, 0.85f, 0.35f}, end(1));
    c.Fill({0.98f, 0.85f, 0.35f}, end(-1));
    // The body goes over the twists, which start at 0.8 r, inside the circle, so no gap shows at
    // the joint.
    c.Fill(body, [&](float x, float y) { return Circle(x, y, cx, cy, r); });
    c.Fill(
        {1, 1, 1}, [&](float x, float y) { return Circle(x, y, cx - r * 0.35f, cy - r * 0.35f, r * 0.22f); },
        0.8f);
}

engine::TextureId Make(const char* name, engine::Image (*draw)()) {
    // An id of 0 counts as not stored yet, so draw runs only while the name is missing from the
    // store.
    if (const engine::TextureId id = engine::TextureStore::Find(name))
        return id;
    return engine::TextureStore::Add(name, draw());
}

engine::Image DrawPicture() {
    constexpr int w = 360, h = 240;
    Canvas c(w, h);
    c.VerticalGradient({0.36f, 0.67f, 0.95f}, {0.78f, 0.91f, 1.0f});
    c.Fill({1.0f, 0.86f, 0.3f}, [](float x, float y) { return Circle(x, y, 290, 58, 30); });
    // Both hills are circles centred below the 240-pixel canvas; only their caps show, with tops
    // at y = 160 and y = 180.
    c.Fill({0.45f, 0.78f, 0.38f}, [](float x, float y) { return Circle(x, y, 90, 330, 170); });
    c.Fill({0.33f, 0.68f, 0.3f}, [](float x, float y) { return Circle(x, y, 300, 360, 180); });
    Sweet(c, 180, 150, 42, {0.93f, 0.27f, 0.42f});
    return c.Take();
}

engine::Image DrawIcon() {
    constexpr int s = 96;
    Canvas c(s, s);
    c.Fill({0.55f, 0.32f, 0.85f}, [](float x, float y) { return RoundRect(x, y, 48, 48, 46, 46, 18); });
    Sweet(c, 48, 48, 20, {0.98f, 0.55f, 0.2f});
    return c.Take();
}

engine::Image DrawChoices() {
    constexpr int s = 32;
    Canvas c(s, s);
    c.Fill({0.2f, 0.6f, 0.9f}, [](float x, float y) { return Circle(x, y, 16, 16, 14); });
    c.Fill({1, 1, 1}, [](float x, float y) { return Circle(x, y, 16, 9, 2.5f); });
    c.Fill({1, 1, 1}, [](float x, float y) { return RoundRect(x, y, 16, 19, 2.2f, 7, 1.5f); });
    return c.Take();
}

float UiCameraSize() {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->m_uICamera ? gm->m_uICamera->orthographicSize : 1.0f;
}

}  // namespace

engine::TextureId TestAdArt::Picture() {
    return Make("Services/TestAdPicture", DrawPicture);
}

engine::TextureId TestAdArt::Icon() {
    return Make("Services/TestAdIcon", DrawIcon);
}

engine::TextureId TestAdArt::ChoicesLogo() {
    return Make("Services/TestAdChoices", DrawChoices);
}

engine::GameObject* TestAdArt::BuildOverlay(engine::Scene& scene) {
    engine::GameObject* root = scene.CreateGameObject("TestAds");
    root->SetLayer(kUiLayer);
    // 1136 UI units become 2 world units, the height a camera of orthographic size 1 shows.
    root->transform().SetLocalScale(engine::Vec3::One() * (2.0f / kUiUnitsTall));
    auto* panel = root->AddComponent<engine::UIPanel>();
    panel->depth = kOverlayDepth;
    panel->useExplicitSorting = true;
    panel->sortingOrder = kOverlaySortingOrder;
    return root;
}

engine::GameObject* TestAdArt::Child(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    engine::GameObject* go = parent->scene().CreateGameObject(name, parent);
    go->SetLayer(kUiLayer);
    go->transform().SetLocalPosition(at);
    return go;
}

engine::UITexture* TestAdArt::AddQuad(engine::GameObject* go, engine::Vec2 size, engine::Color colour,
                                      int depth, engine::TextureId texture) {
    auto* quad = go->AddComponent<engine::UITexture>();
    quad->texture = texture;
    quad->SetSize(size);
    quad->color = colour;
    quad->depth = depth;
    return quad;
}

engine::UILabel* TestAdArt::AddLabel(engine::GameObject* go, int textId, int fontSize, engine::Vec2 size,
                                     int depth, engine::Color colour) {
    engine::UILabel* label = FontManager::AddLabel(go, fontSize, size, depth, colour);
    // With an id of 0 the caller sets the text itself, as the ad card's countdown does.
    if (textId > 0) {
        auto* text = go->AddComponent<TextLocalization>();
        text->TextIndex = textId;
        text->Change();  // it woke before it knew its id
    }
    return label;
}

std::string TestAdArt::Text(int textId, const std::string& arg) {
    const TableDataManager* tables = TableDataManager::Instance();
    std::string text = tables ? tables->GetLocalizeText(textId) : std::string();
    // Only the first placeholder is replaced; with an empty arg it is simply removed.
    if (const size_t at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, arg);
    return text;
}

float TestAdArt::HalfScreenHeight() {
    return kUiUnitsTall / 2 * UiCameraSize();
}

float TestAdArt::HalfScreenWidth() {
    const engine::Engine* eng = engine::Engine::TryCurrent();
    // Without an engine or a screen height the width falls back to a 9:16 portrait screen: 568 *
    // 0.5625 = 319.5 units at camera size 1.
    const float aspect = eng && eng->ScreenHeight() > 0 ? static_cast<float>(eng->ScreenWidth()) /
                                                              static_cast<float>(eng->ScreenHeight())
                                                        : 9.0f / 16.0f;
    return HalfScreenHeight() * aspect;
}
