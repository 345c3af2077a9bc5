/*
 * Builds a self-running scene out of generated graphics: one white disc is drawn in memory, stored
 * as a sprite and shared by six tinted pieces and a larger spinner. The pieces move by endless
 * tweens set up once, the spinner by a task that starts a new tween each round, and the label by a
 * component that rewrites its text in every Update. Board objects and UI objects have a camera
 * each. RegisterDemoScene hands the builder to the scene manager under the demo's name.
 */
#include "scenes/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UILabel.h"
#include "ui/kit/UiKit.h"

namespace scenes {

namespace {

// Spacing of the row in world units; the bob height and the spinner's place are multiples of it
// too.
constexpr float kCell = 0.72f;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A disc with a darker rim, drawn white so a sprite colour tints it.
const engine::Sprite* DiscSprite() {
    // Looking in the store first means the disc is drawn and stored once, and a second build of
    // the scene reuses it.
    if (const engine::Sprite* s = engine::SpriteStore::Find("demo/disc"))
        return s;
    constexpr int kSize = 72;
    engine::Image img;
    img.width = img.height = kSize;
    img.rgba.resize(kSize * kSize * 4);
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's middle, hence the 0.5: the pixel at 35,35 lies half a
            // pixel from the centre on both axes, about 0.71 away.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Opacity falls over one pixel to smooth the edge: with r = 36 it is full up to d =
            // 33.5 and zero from d = 34.5.
            const float edge = std::clamp(r - 1.5f - d, 0.f, 1.f);
            // The rim begins beyond d = 29, where white drops to 191 of 255; a tint multiplies
            // this, so the rim stays darker in any colour.
            const float shade = d > r - 7 ? 0.75f : 1.f;
            uint8_t* p = &img.rgba[static_cast<size_t>((y * kSize + x) * 4)];
            p[0] = p[1] = p[2] = static_cast<uint8_t>(255 * shade);
            p[3] = static_cast<uint8_t>(255 * edge);
        }
    const engine::TextureId tex = engine::TextureStore::Add("demo/disc", img);
    return engine::SpriteStore::FromTexture("demo/disc", tex, 100);
}

// Turns its object a quarter every half second, as a task.
class Spinner : public engine::Component {
  public:
    void Start() override { StartTask(Spin()); }

  private:
    // The turn lasts 0.3 s and the wait 0.5 s, so a turn has ended before the next one reads the
    // current angles. With a turn longer than the wait, the new target would be counted from a
    // half-finished angle and the quarters would drift.
    engine::Task Spin() {
        for (;;) {
            co_await engine::Seconds{0.5f};
            engine::Tweens::Rotate(&transform(), transform().LocalEulerAngles() + engine::Vec3{0, 0, 90},
                                   0.3f, engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::OutBack);
        }
    }
};

// Shows the frame count.
class FrameCounter : public engine::Component {
  public:
    // Filled in by BuildDemo after the component is added; Update does nothing while it is null.
    engine::UILabel* label = nullptr;
    void Update() override {
        // The bracketed codes are label markup: the first colours the digits, the last ends that
        // colour.
        if (label)
            label->text = "[FFD040]" + std::to_string(engine::Engine::Current().FrameCount()) + "[-]";
    }
};

void BuildDemo(engine::Scene& scene) {
    uikit::MakeCamera(scene, "BoardCamera", 5.9f, false, engine::Color::FromHex(0x1E2A4A));

    // One colour for each piece; the loop below indexes this array, so its bound and the list must
    // change together.
    const engine::Color colours[] = {engine::Color::FromHex(0xE8413C), engine::Color::FromHex(0xF5C518),
                                     engine::Color::FromHex(0x47B84B), engine::Color::FromHex(0x3D7DE0),
                                     engine::Color::FromHex(0x9B4FD1), engine::Color::FromHex(0xF28C28)};
    const engine::Sprite* disc = DiscSprite();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* piece = scene.CreateGameObject("Piece" + std::to_string(i));
        // Centres the row on x = 0: piece 0 lands at -2.5 * 0.72 = -1.8 and piece 5 at 1.8.
        const float x = (static_cast<float>(i) - 2.5f) * kCell;
        piece->transform().SetPosition({x, 0, 0});
        auto* sr = piece->AddComponent<engine::SpriteRenderer>();
        sr->sprite = disc;
        sr->color = colours[i];
        // Rises half a cell (0.36) and returns, without end. Each piece starts 0.1 s after its
        // left neighbour, the last at 0.5 s, which makes the row move as a wave.
        engine::Tweens::Move(piece, {x, kCell * 0.5f, 0}, 0.6f)
            .SetDelay(0.1f * static_cast<float>(i))
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
    engine::GameObject* spinner = scene.CreateGameObject("Spinner");
    spinner->transform().SetPosition({0, -2 * kCell, 0});
    spinner->transform().SetLocalScale({1.5f, 1.5f, 1});
    auto* spinSprite = spinner->AddComponent<engine::SpriteRenderer>();
    spinSprite->sprite = disc;
    spinner->AddComponent<Spinner>();

    uikit::MakeCamera(scene, "UICamera", 1, true, engine::Color::Clear());
    engine::GameObject* uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
    engine::GameObject* labelObj = uikit::MakeUiObject(scene, "FrameLabel", uiRoot, {0, 400, 0});
    auto* label = labelObj->AddComponent<engine::UILabel>();
    label->fontPath = kFont;
    label->fontSize = 72;
    label->alignment = engine::TextAlign::Center;
    label->SetSize({600, 100});
    label->text = "0";
    labelObj->AddComponent<FrameCounter>()->label = label;
}

}  // namespace

void RegisterDemoScene() {
    engine::SceneManager::Register(kDemoSceneName, BuildDemo);
}

}  // namespace scenes
