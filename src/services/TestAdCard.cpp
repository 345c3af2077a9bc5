/*
 * Builds a modal card of quads and labels, runs its countdown in Update and reports the outcome to
 * the ad provider. Build creates the objects and adds the component that holds the state; Update
 * lowers m_left, and at zero it shows the close button and, on a rewarded card, reports the
 * reward. A press on that button leads to Close, which reports the closing once. The card does not
 * remove itself.
 */
#include "services/TestAdCard.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "services/AdMob_Manager.h"
#include "services/TestAdArt.h"

namespace {

constexpr engine::Vec2 kCard{580, 880};
constexpr engine::Color kCardColour{0.99f, 0.97f, 0.93f, 1};
constexpr engine::Color kInk{0.23f, 0.16f, 0.33f, 1};
constexpr engine::Color kAccent{0.93f, 0.33f, 0.45f, 1};

}  // namespace

TestAdCard* TestAdCard::Build(engine::GameObject* overlay, AdMob_Manager& provider, bool rewarded,
                              float seconds) {
    using engine::Vec2;
    engine::GameObject* root = TestAdArt::Child(overlay, rewarded ? "RewardedTestAd" : "InterstitialTestAd");
    // A dim as large as any screen; its button does nothing but keep touches off the game below.
    engine::GameObject* dim = TestAdArt::Child(root, "Dim");
    TestAdArt::AddQuad(dim, {8000, 8000}, {0, 0, 0, 0.78f}, 0);
    dim->AddComponent<engine::UIButton>();

    engine::GameObject* card = TestAdArt::Child(root, "Card");
    TestAdArt::AddQuad(card, kCard, kCardColour, 1);
    TestAdArt::AddQuad(TestAdArt::Child(card, "Header", {0, kCard.y / 2 - 60, 0}), {kCard.x, 120}, kAccent,
                       2);
    TestAdArt::AddLabel(TestAdArt::Child(card, "Title", {0, kCard.y / 2 - 60, 0}), TestAdArt::kTextTitle, 44,
                        {kCard.x - 60, 90}, 3, engine::Color::White());
    TestAdArt::AddQuad(TestAdArt::Child(card, "Picture", {0, 130, 0}), {510, 340}, engine::Color::White(), 2,
                       TestAdArt::Picture());
    TestAdArt::AddLabel(TestAdArt::Child(card, "Body", {0, -110, 0}), TestAdArt::kTextBody, 28,
                        {kCard.x - 80, 110}, 3, kInk);

    auto* self = root->AddComponent<TestAdCard>();
    self->m_provider = &provider;
    self->m_rewarded = rewarded;
    self->m_left = seconds;
    self->m_countdown = TestAdArt::AddLabel(TestAdArt::Child(card, "Countdown", {0, -225, 0}), 0, 34,
                                            {kCard.x - 80, 60}, 3, kInk);

    engine::GameObject* close = TestAdArt::Child(card, "CloseButton", {0, -340, 0});
    TestAdArt::AddQuad(close, {300, 100}, kAccent, 3);
    TestAdArt::AddLabel(TestAdArt::Child(close, "Label"), TestAdArt::kTextClose, 40, {280, 80}, 4,
                        engine::Color::White());
    auto* button = close->AddComponent<engine::UIButton>();
    button->pressedScale = 0.95f;
    // The handler holds a Ref rather than a bare pointer and checks it at each press; CanClose is
    // checked again too.
    engine::Ref<TestAdCard> ref(self);
    button->onClick.push_back([ref] {
        if (TestAdCard* c = ref.Get(); c && c->CanClose())
            c->Close();
    });
    self->m_closeButton = close;
    close->SetActive(seconds <= 0);
    // The countdown label was made without a text id, so its first text comes from here.
    self->ShowCountdown();
    return self;
}

void TestAdCard::ShowCountdown() {
    engine::UILabel* label = m_countdown.Get();
    if (!label)
        return;
    if (m_left <= 0) {
        label->text = m_rewarded ? TestAdArt::Text(TestAdArt::kTextRewardEarned) : std::string();
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and a running countdown never shows 0. The text is
    // rebuilt only when this number changes.
    const int seconds = static_cast<int>(std::ceil(m_left));
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    label->text = TestAdArt::Text(m_rewarded ? TestAdArt::kTextRewardIn : TestAdArt::kTextClosesIn,
                                  std::to_string(seconds));
}

void TestAdCard::Update() {
    // Closing early stops the countdown for good, so no reward follows; m_left at 0 marks it as
    // finished, so the part below runs once.
    if (m_closed || m_left <= 0)
        return;
    m_left -= engine::Time::deltaTime();
    if (m_left > 0) {
        ShowCountdown();
        return;
    }
    // Drops the frame's overshoot, so SecondsLeft gives 0 and not a small negative number.
    m_left = 0;
    ShowCountdown();
    if (engine::GameObject* close = m_closeButton.Get())
        close->SetActive(true);
    if (m_rewarded)
        if (AdMob_Manager* provider = m_provider.Get())
            provider->OnRewardEarned();
}

void TestAdCard::Close() {
    if (m_closed)
        return;
    // Set before the provider is called, so a second call to Close, even from inside OnAdClosed,
    // returns at once.
    m_closed = true;
    if (AdMob_Manager* provider = m_provider.Get())
        provider->OnAdClosed();
}
