/*
 * Builds the window that shows the result of a cleared stage: stars, score, coins, ad offers, the
 * ways onward and a native ad strip. BuildGameResultWindow creates the component, then passes it
 * with the body to one helper for each area, and the helpers store their widgets in its fields.
 * Pieces that appear later, such as the stars, bursts, flying coins and the ad, are created
 * inactive, and the pulses start disabled. The window is then left to switch them on.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/tweens/TweenScale.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/ResultStarAni.h"
#include "ui/windows/WindowTemplates.h"
#include "ui/windows/templates/GameResultWindowTemplate.h"
#include "ui/windows/templates/WindowKit.h"

namespace windowtemplates {

namespace {

// These are text ids handed to the label helpers, not the wording itself.
constexpr int kTextStageClear = 348;
constexpr int kTextScore = 351;
constexpr int kTextNextStage = 354;
constexpr int kTextRetry = 204;
constexpr int kTextQuit = 37;
constexpr int kTextReserveCoinBox = 360;
constexpr int kTextStarExchange = 361;
constexpr engine::Vec2 kFrame{600, 780};
constexpr float kStarY = 196;
constexpr float kStarStep = 150;
// The star's appearance: a drop in with a bounce; its events land as it settles.
constexpr float kStarAppear = 0.45f;
// Event times within the appearing clip. They must stay below kStarAppear, the clip's length, and
// their order sets the order of the callbacks: the effect at 0.28, the gold at 0.3, the next star
// at 0.42.
constexpr float kStarEffectAt = 0.28f;
constexpr float kGoldAt = 0.3f;
constexpr float kNextAt = 0.42f;
const engine::Color kGold = engine::Color::FromHex(0xC07A00);
// Needed because windowkit::Sprite draws at depth 3 and its labels at 4, which would put an icon
// or caption behind the button's face.
constexpr int kOnButton = 7;  // over a button's face (5) and beside its text (6)

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vec3 at) {
    return uikit::MakeUiObject(parent->scene(), name, parent, at);
}

// A pulse that runs while its component is enabled.
engine::TweenScale* Pulse(engine::GameObject* obj, float to) {
    auto* pulse = obj->AddComponent<engine::TweenScale>();
    pulse->from = {1, 1, 1};
    pulse->to = {to, to, 1};
    pulse->duration = 0.4f;
    pulse->style = engine::UITweener::Style::PingPong;
    // Starts switched off, so the button rests at its own scale until the window enables the
    // returned tween.
    pulse->SetEnabled(false);
    return pulse;
}

// Each pass creates a slot, a burst, a star and a coin for one position. The window's arrays are
// filled with the same index, so entry i of each belongs to star i, counted from the left.
void Stars(engine::GameObject* body, GameResultWindow* window) {
    engine::AnimationClip appear("star_appear", kStarAppear);
    appear.AddTrack(engine::AnimatedProperty::Scale)
        .Key(0, 2.2f)
        .Key(0.22f, 0.9f)
        .Key(0.32f, 1.1f)
        .Key(kStarAppear, 1);
    // The event names are matched as plain strings, so renaming a receiver means changing them
    // here as well.
    appear.AddEvent(kStarEffectAt, "starEffect")
        .AddEvent(kGoldAt, "GoldPlusAni")
        .AddEvent(kNextAt, "NextSartAni");
    for (int i = 0; i < 3; ++i) {
        // The middle star stands higher and larger, as on a podium.
        const float x = static_cast<float>(i - 1) * kStarStep;
        // The centres land at x -150, 0 and 150. The middle star is at y 220 with size 150, its
        // neighbours at y 196 with size 120.
        const float y = kStarY + (i == 1 ? 24.0f : 0.0f);
        const float size = i == 1 ? 150.0f : 120.0f;
        windowkit::Sprite(body, "Slot" + std::to_string(i), "star_off", {x, y, 0}, {size, size});
        engine::GameObject* burst = Child(body, "Burst" + std::to_string(i), {x, y, 0});
        // The burst is at depth 6, just under the lit star at 7, and the coin at 9 passes over
        // both.
        engine::UISprite* flash = uikit::AddSprite(burst, "hud_flash", {size * 1.6f, size * 1.6f}, 6);
        // Made anew in each pass, unlike the star clip, because its alpha track captures this
        // burst's own sprite. The sprite and the animation share one object, which keeps the
        // captured pointer and its user together.
        engine::AnimationClip pop("burst", 0.5f);
        pop.AddTrack(engine::AnimatedProperty::Scale).Key(0, 0.5f).Key(0.5f, 1.5f);
        pop.AddFloatTrack("alpha", [flash](float a) { flash->alpha = a; }).Key(0, 1).Key(0.5f, 0);
        burst->AddComponent<engine::Animation>()->AddClip(pop);
        burst->SetActive(false);
        window->m_effectStar[static_cast<size_t>(i)] = burst;

        engine::GameObject* star = Child(body, "Star" + std::to_string(i), {x, y, 0});
        uikit::AddSprite(star, "star_on", {size, size}, 7);
        star->AddComponent<engine::Animation>()->AddClip(appear);
        // Gives the star's component its way back to the window, set while the star is still being
        // put together and before it is hidden.
        star->AddComponent<ResultStarAni>()->m_gameresultpop = window;
        star->SetActive(false);
        window->m_resultStar[static_cast<size_t>(i)] = star;

        engine::GameObject* coin = Child(body, "MoveCoin" + std::to_string(i), {x, y - 10, 0});
        uikit::AddSprite(coin, "gold_01", {56, 56}, 9);
        coin->SetActive(false);
        window->m_moveCoin[static_cast<size_t>(i)] = coin;
    }
}

// The wallet row: the star exchange on the left, the coins of this clear, the reserve box right.
void Wallet(engine::GameObject* body, GameResultWindow* window) {
    windowkit::Inset(body, "ScoreBox", {0, 46, 0}, {520, 86});
    windowkit::TextLabel(body, "ScoreCaption", {-140, 46, 0}, kTextScore, 30, {160, 40}, windowkit::kInk);
    window->m_myScore = windowkit::Label(body, "Score", {70, 46, 0}, 44, {280, 54}, windowkit::kInk);

    windowkit::Sprite(body, "CoinIcon", "gold_01", {-60, -36, 0}, {54, 54});
    window->m_rewardGold = windowkit::Label(body, "RewardGold", {40, -36, 0}, 40, {160, 50}, kGold);

    // The button is made with text id -1, so its label has no fixed wording and is stored for the
    // window to fill with the star count. The label is then moved right and up and narrowed,
    // leaving room for the icon on the left and the caption below.
    const windowkit::ButtonParts exchange =
        windowkit::Button(body, "Exchange", {-185, -130, 0}, {200, 96}, windowkit::ButtonColour::Purple, -1,
                          window, [window] { window->OnClickExchangesStar(); });
    windowkit::Sprite(exchange.button, "Icon", "star_on", {-62, 4, 0}, {50, 50})->depth = kOnButton;
    window->m_starLabel = exchange.text;
    exchange.text->gameObject().transform().SetLocalPosition({22, 18, 0});
    exchange.text->SetSize({120, 36});
    windowkit::TextLabel(exchange.button, "Caption", {22, -20, 0}, kTextStarExchange, 18, {130, 24},
                         engine::Color::White())
        ->depth = kOnButton;
    window->m_statGiftTween = Pulse(exchange.button, 1.06f);

    const windowkit::ButtonParts box =
        windowkit::Button(body, "ReservesCoin", {185, -130, 0}, {200, 96}, windowkit::ButtonColour::Orange,
                          -1, window, [window] { window->OnClickReservesCoin(); });
    windowkit::Sprite(box.button, "Icon", "gold_01", {-64, 4, 0}, {50, 50})->depth = kOnButton;
    // Both the button object and its label are kept, so the window can hide the whole box as well
    // as change its amount.
    window->m_ReservesCoinBtn = box.button;
    window->m_reservesCoinLabel = box.text;
    box.text->fontSize = 22;
    box.text->gameObject().transform().SetLocalPosition({22, 10, 0});
    box.text->SetSize({130, 56});
    windowkit::TextLabel(box.button, "Caption", {22, -30, 0}, kTextReserveCoinBox, 16, {140, 22},
                         engine::Color::White())
        ->depth = kOnButton;
    window->m_reservesCoinTween = Pulse(box.button, 1.08f);
}

void Offers(engine::GameObject* body, GameResultWindow* window) {
    const windowkit::ButtonParts adGold =
        windowkit::Button(body, "AdditionalCoin", {-95, -230, 0}, {170, 80}, windowkit::ButtonColour::Blue,
                          -1, window, [window] { window->OnClickAdGold(); });
    windowkit::Sprite(adGold.button, "Icon", "icon_ad", {-50, 4, 0}, {46, 46})->depth = kOnButton;
    // The amount comes from the window's own constant, so the caption follows when kAdCoins
    // changes.
    adGold.text->text = "+" + std::to_string(GameResultWindow::kAdCoins);
    adGold.text->gameObject().transform().SetLocalPosition({22, 4, 0});
    adGold.text->SetSize({100, 44});
    window->m_adGoldBtn = adGold.button;

    const windowkit::ButtonParts gift =
        windowkit::Button(body, "AdGift", {95, -230, 0}, {170, 80}, windowkit::ButtonColour::Blue, -1, window,
                          [window] { window->OnClickAdItem(); });
    windowkit::Sprite(gift.button, "Icon", "item_02", {-50, 4, 0}, {46, 46})->depth = kOnButton;
    gift.text->text = "+" + std::to_string(GameResultWindow::kAdCoins);
    gift.text->gameObject().transform().SetLocalPosition({22, 4, 0});
    gift.text->SetSize({100, 44});
    window->m_adItemBtn = gift.button;
    // Hangs under the button: its centre is 52 below the button's, whose lower edge is at 40. It
    // therefore keeps the label's usual depth and needs no lift over the face. It is hidden until
    // the window wants a countdown shown.
    window->m_adItemCoolLabel =
        windowkit::Label(gift.button, "CoolTime", {0, -52, 0}, 22, {150, 28}, windowkit::kInk);
    window->m_adItemCoolLabel->gameObject().SetActive(false);
}

engine::GameObject* AdTexture(engine::GameObject* parent, const std::string& name, engine::Vec3 at,
                              engine::Vec2 size, int depth) {
    // Only size and depth are set here; the picture itself has to be supplied later through the
    // returned object.
    engine::GameObject* go = Child(parent, name, at);
    auto* texture = go->AddComponent<engine::UITexture>();
    texture->SetSize(size);
    texture->depth = depth;
    return go;
}

// The native ad: a strip below the frame with the ad's picture, icon, texts and its choices mark.
void NativeAd(engine::GameObject* body, GameResultWindow* window) {
    // For a frame 780 high the centre is at y -482. The strip is 150 tall, so its top is at -407,
    // 17 units below the frame's edge at -390. A change to the frame height moves the strip with
    // it.
    engine::GameObject* ad = Child(body, "NativeAd", {0, kFrame.y * -0.5f - 92, 0});
    window->m_ad = ad;
    windowkit::Inset(ad, "Back", {0, 0, 0}, {kFrame.x - 20, 150});
    window->m_adMainTexture = AdTexture(ad, "MainTexture", {-180, 0, 0}, {200, 120}, 3);
    window->m_adIconTexture = AdTexture(ad, "IconTexture", {-40, 34, 0}, {52, 52}, 3);
    window->m_adChoicesTexture = AdTexture(ad, "ChoicesTexture", {268, 56, 0}, {24, 24}, 4);
    // The ad fields hold game objects rather than labels, hence the step from each new label to
    // its object.
    window->m_adHeadLabel =
        &windowkit::Label(ad, "Headline", {110, 34, 0}, 26, {250, 34}, windowkit::kInk)->gameObject();
    window->m_adBodyLabel =
        &windowkit::Label(ad, "Body", {50, -6, 0}, 20, {370, 28}, windowkit::kInk)->gameObject();
    window->m_adActionLabel =
        &windowkit::Label(ad, "Action", {170, -46, 0}, 24, {200, 32}, engine::Color::FromHex(0x2E7D32))
             ->gameObject();
    ad->SetActive(false);
}

}  // namespace

void BuildGameResultWindow(engine::GameObject& root) {
    auto* window = root.AddComponent<GameResultWindow>();
    engine::GameObject* body = windowkit::Body(root);
    // Loaded in addition to the atlas that Body loads, ahead of the helpers that create the
    // sprites.
    uikit::LoadAtlas("Art/Hud");
    const windowkit::FrameParts frame = windowkit::Frame(body, kFrame);
    window->m_titleTxt = frame.title;
    windowkit::TextLabel(body, "Clear", {0, 312, 0}, kTextStageClear, 34, {440, 44}, windowkit::kInk);
    Stars(body, window);
    Wallet(body, window);
    Offers(body, window);
    // Three buttons 170 wide stand 190 apart, which leaves gaps of 20 and ends the row at 275,
    // inside the frame's half width of 300.
    windowkit::Button(body, "Exit", {-190, -330, 0}, {170, 86}, windowkit::ButtonColour::Red, kTextQuit,
                      window, [window] { window->PlayExit(); });
    windowkit::Button(body, "Retry", {0, -330, 0}, {170, 86}, windowkit::ButtonColour::Orange, kTextRetry,
                      window, [window] { window->restartclick(); });
    windowkit::Button(body, "Next", {190, -330, 0}, {170, 86}, windowkit::ButtonColour::Green, kTextNextStage,
                      window, [window] { window->nextlevelclick(); });
    NativeAd(body, window);
    windowkit::AddDropClose(root, 0.25f);
}

void RegisterGameResultWindow() {
    WindowTemplates::Register(WindowTemplatePath(WindowIds::game_result_window), BuildGameResultWindow);
}

}  // namespace windowtemplates
