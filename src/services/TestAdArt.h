#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {
class GameObject;
class Scene;
class UILabel;
class UITexture;
}  // namespace engine

// Pictures and widgets of the local test advertisements. The pictures are drawn in code once per
// process (a landscape, an app icon, the ad-choices mark); the widgets go under the ad overlay, whose
// panel sorts above every window.
class TestAdArt {
  public:
    static constexpr int kOverlayDepth = 100000;        // above every window's depth steps
    static constexpr int kOverlaySortingOrder = 30000;  // above every explicitly sorted panel
    static constexpr float kUiUnitsTall = 1136;         // UI units across a 16:9 screen's height
    static constexpr int kUiLayer = 5;                  // the layer the UI camera draws

    // Text ids of the test ads.
    static constexpr int kTextTitle = 640;
    static constexpr int kTextBody = 641;
    static constexpr int kTextClosesIn = 642;
    static constexpr int kTextRewardIn = 643;
    static constexpr int kTextClose = 644;
    static constexpr int kTextRewardEarned = 645;
    static constexpr int kTextBanner = 646;
    static constexpr int kTextSponsored = 647;
    static constexpr int kTextOpen = 648;

    static engine::TextureId Picture();
    static engine::TextureId Icon();
    static engine::TextureId ChoicesLogo();

    // The overlay root: a UI root of its own with the topmost panel.
    static engine::GameObject* BuildOverlay(engine::Scene& scene);
    // A UI child object.
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                                     engine::Vec3 at = {});
    // A flat colour (texture 0) or a picture stretched over `size`.
    static engine::UITexture* AddQuad(engine::GameObject* go, engine::Vec2 size, engine::Color colour,
                                      int depth, engine::TextureId texture = 0);
    // A centred label with the font of the current language; with a text id it follows language changes.
    static engine::UILabel* AddLabel(engine::GameObject* go, int textId, int fontSize, engine::Vec2 size,
                                     int depth, engine::Color colour);
    // The text of an id in the current language, "{0}" replaced by `arg` when given.
    static std::string Text(int textId, const std::string& arg = {});

    // Half the screen's height in UI units (the UI camera's size 1 shows 568 above and below).
    static float HalfScreenHeight();
    static float HalfScreenWidth();
};
