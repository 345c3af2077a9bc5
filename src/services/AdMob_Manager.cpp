/*
 * Plays an ad network locally: timed tasks act as loads, and banners and cards built in the game's
 * own scene act as ads. A slot goes from None through Loading to Ready, and to Show once used;
 * Load can start again from None or Show. A generation number per slot tells a finished load
 * whether it still counts. Banner views are built when their load starts and stay hidden until
 * shown, while full-screen ads share one card, so one can be open at a time. Their callbacks are
 * kept until the card reports the reward or the close.
 */
#include "services/AdMob_Manager.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "foundation/startup/GameManager.h"
#include "services/FirebaseManager.h"
#include "services/TestAdArt.h"
#include "services/TestAdCard.h"

namespace {

constexpr const char* kNetwork = "LocalTestAdapter";  // the adapter that served the local ads
// Indexed by Index(slot), so the order has to follow the numbering of Slot.
constexpr const char* kSlotNames[] = {"top banner", "bottom banner", "interstitial", "rewarded ad",
                                      "native ad"};

bool IsBanner(AdMob_Manager::Slot slot) {
    return slot == AdMob_Manager::Slot::TopBanner || slot == AdMob_Manager::Slot::BottomBanner;
}

// Banner sizes in pixels for the screen: an adaptive strip of 320 x 50 proportions across the width
// at the top, a 300 x 250 medium rectangle at the bottom (on a 360-wide reference screen).
engine::Vec2 BannerPixels(AdMob_Manager::Slot slot) {
    // On a screen 720 pixels wide the strip is 720 x 112.5 and the rectangle 600 x 500. Without an
    // engine the width is 0 and both sizes become zero.
    const engine::Engine* eng = engine::Engine::TryCurrent();
    const float w = eng ? static_cast<float>(eng->ScreenWidth()) : 0.f;
    if (slot == AdMob_Manager::Slot::TopBanner)
        return {w, w * 50.f / 320.f};
    return {w * 300.f / 360.f, w * 250.f / 360.f};
}

// Pixels to UI units: 1136 units across the screen's height, times the UI camera's size.
float ToUi(float pixels) {
    const engine::Engine* eng = engine::Engine::TryCurrent();
    const int h = eng ? eng->ScreenHeight() : 0;
    // On a screen 2272 pixels high with a half height of 568 units, 100 pixels become 50 units. An
    // unknown height gives 0 instead of a division by zero.
    return h > 0 ? pixels * (TestAdArt::kUiUnitsTall / static_cast<float>(h)) *
                       (TestAdArt::HalfScreenHeight() / (TestAdArt::kUiUnitsTall / 2))
                 : 0.f;
}

void SetViewActive(engine::GameObject* view, bool active) {
    if (view && view->ActiveSelf() != active)
        view->SetActive(active);
}

// The parts of a native ad view: its widget texture or label, when it has one.
template <class T>
T* Widget(engine::GameObject* view) {
    return view ? view->GetComponent<T>() : nullptr;
}

// Rounds half to the even neighbour, as the layout expects.
float RoundEven(float v) {
    // nearbyint follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

}  // namespace

void AdMob_Manager::ApplySettings(const AdProviderSettings& s) {
    m_isEnable = s.enabled;
    App_Id = s.appId;
    m_bannerAd_Top_Id = s.bannerTopId;
    m_bannerAd_Bottom_Id = s.bannerBottomId;
    m_interstitialAd_Id = s.interstitialId;
    m_rewardedVideoAd_Id = s.rewardedId;
    m_native_Id = s.nativeId;
    m_loadSeconds = s.loadSeconds;
    m_interstitialSeconds = s.interstitialSeconds;
    m_rewardedSeconds = s.rewardedSeconds;
    m_revenueMicros = s.revenueMicros;
    m_currency = s.currency;
    // Load refuses a slot whose unit id is empty, so clearing the ids turns off every load without
    // a check in each method.
    if (!m_isEnable)
        ClearUnitIds();
}

void AdMob_Manager::ClearUnitIds() {
    for (Slot s : {Slot::TopBanner, Slot::BottomBanner, Slot::Interstitial, Slot::Rewarded, Slot::Native})
        UnitId(s).clear();
}

std::string& AdMob_Manager::UnitId(Slot slot) {
    switch (slot) {
        case Slot::TopBanner:
            return m_bannerAd_Top_Id;
        case Slot::BottomBanner:
            return m_bannerAd_Bottom_Id;
        case Slot::Interstitial:
            return m_interstitialAd_Id;
        case Slot::Rewarded:
            return m_rewardedVideoAd_Id;
        case Slot::Native:
            break;
    }
    return m_native_Id;
}

// ---- lifecycle

void AdMob_Manager::Awake() {
    if (!m_isEnable) {
        // ApplySettings clears the ids as well; this covers an m_isEnable that was set some other
        // way.
        ClearUnitIds();
        return;
    }
    engine::EngineLog::Info("ads: local test provider ready");
}

void AdMob_Manager::Start() {
    m_testDevice = GameManager::AdTest();
}

void AdMob_Manager::OnEnable() {
    m_resolutionToken = GameManager::ResolutionChange().Subscribe([this] { ResolutionChange(); });
}

void AdMob_Manager::OnDisable() {
    GameManager::ResolutionChange().Unsubscribe(m_resolutionToken);
    m_resolutionToken = 0;
}

void AdMob_Manager::OnDestroy() {
    GameManager::ResolutionChange().Unsubscribe(m_resolutionToken);
    m_resolutionToken = 0;
    // An ad still on screen ends as closed, so nobody waits for it for good.
    if (m_card)
        OnAdClosed();
    BannerDestory();
}

engine::GameObject* AdMob_Manager::Overlay() {
    // Built on first need, by a banner view or a full-screen card, and shared by both from then
    // on.
    if (!m_overlay) {
        m_overlay = TestAdArt::BuildOverlay(scene());
        m_overlay->SetParent(&gameObject(), false);
    }
    return m_overlay.Get();
}

TestAdCard* AdMob_Manager::ShownCard() const {
    return m_card.Get();
}

engine::GameObject* AdMob_Manager::BannerView(Slot slot) const {
    return IsBanner(slot) ? m_bannerViews[Index(slot)].Get() : nullptr;
}

// ---- loads

bool AdMob_Manager::Load(Slot slot) {
    const size_t i = Index(slot);
    // None and Show pass, so a failed slot can retry and a used ad can be replaced. Loading and
    // Ready are refused, so repeated requests neither stack up tasks nor discard a loaded ad.
    if (UnitId(slot).empty() || m_states[i] == AdState::Loading || m_states[i] == AdState::Ready)
        return false;
    // With the old view gone, ComputeBannerHeight finds nothing on screen and leaves the new view
    // hidden, as a banner that is loaded but not shown must be.
    if (IsBanner(slot))
        DestroyBannerView(slot);
    if (slot == Slot::Native) {
        // A two-frame task left from the previous native load would otherwise mark this new
        // request Ready too early.
        m_nativeReceived = false;
        m_nativeTask.Stop();
        ++m_requests.native;
    }
    if (slot == Slot::Interstitial)
        ++m_requests.interstitial;
    if (slot == Slot::Rewarded)
        ++m_requests.rewarded;
    m_states[i] = AdState::Loading;
    // The task carries this number; a later load or BannerDestory raises the counter, which makes
    // the older task outdated.
    const uint64_t generation = ++m_generation[i];
    if (IsBanner(slot)) {
        ComputeBannerHeight(slot);
        m_bannerPaid[i] = false;
    }
    // Without a running task the slot would stay in Loading and refuse every later request, so it
    // fails at once. The result is still true because a request was made.
    if (!gameObject().ActiveInHierarchy()) {
        OnFailed(slot, "the provider is not active");
        return true;
    }
    StartTask(Co_Load(slot, generation));
    return true;
}

engine::Task AdMob_Manager::Co_Load(Slot slot, uint64_t generation) {
    // Read before the wait, so changing m_failLoads during the wait does not alter the outcome of
    // this load.
    const bool fail = m_failLoads;
    co_await engine::Seconds{m_loadSeconds};
    // A load started as number 4 that wakes after BannerDestory has raised the counter to 5 ends
    // here and leaves the state alone.
    if (m_generation[Index(slot)] != generation)
        co_return;  // a newer load or a destroyed banner took its place
    if (fail)
        OnFailed(slot, "no fill (loads are set to fail)");
    else
        OnLoaded(slot);
}

void AdMob_Manager::OnLoaded(Slot slot) {
    if (slot == Slot::Native) {
        m_nativeReceived = true;
        m_nativeTask.Stop();
        m_nativeTask = StartTask(co_NativeAdLoaded());
        return;
    }
    AdState& state = m_states[Index(slot)];
    // BannerShow goes by the view and can move a slot from Loading to Show; this test keeps a late
    // load from turning that back into Ready.
    if (state == AdState::Loading)
        state = AdState::Ready;
}

// The slot stays in Loading for two more frames after the ad has arrived, and GetNativeAd refuses
// during that time.
engine::Task AdMob_Manager::co_NativeAdLoaded() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    m_states[Index(Slot::Native)] = AdState::Ready;
}

void AdMob_Manager::OnFailed(Slot slot, const std::string& message) {
    // None, unlike Loading, lets the next Load through, and BannerHide takes it as the sign to
    // retry.
    m_states[Index(slot)] = AdState::None;
    engine::EngineLog::Warning(std::string("ads: ") + kSlotNames[Index(slot)] +
                               " failed to load: " + message);
}

// ---- banners

void AdMob_Manager::LoadBanner() {
    // Two separate calls, because joining them with || would skip the bottom load whenever the top
    // one started. The pair counts as one request.
    const bool top = Load(Slot::TopBanner);
    const bool bottom = Load(Slot::BottomBanner);
    if (top || bottom)
        ++m_requests.banner;
}

void AdMob_Manager::ComputeBannerHeight(Slot slot) {
    const engine::Vec2 pixels = BannerPixels(slot);
    const engine::Vec2 ui{ToUi(pixels.x), ToUi(pixels.y)};
    (slot == Slot::TopBanner ? Banner_Height : Banner_Medium_Height) = ui.y;

    // The view is laid out anew for the size; it keeps whether it was on screen.
    const size_t i = Index(slot);
    const engine::GameObject* old = m_bannerViews[i].Get();
    const bool shown = old && old->ActiveSelf();
    DestroyBannerView(slot);
    const bool top = slot == Slot::TopBanner;
    // Positions are centres measured from the middle of the screen: with a half height of 568 and
    // a banner 100 units tall, the top one sits at 518 and the bottom one at -518.
    const float y =
        top ? TestAdArt::HalfScreenHeight() - ui.y / 2 : -TestAdArt::HalfScreenHeight() + ui.y / 2;
    engine::GameObject* view = TestAdArt::Child(Overlay(), top ? "TopBanner" : "BottomBanner", {0, y, 0});
    const float width = top ? 2 * TestAdArt::HalfScreenWidth() : ui.x;
    TestAdArt::AddQuad(view, {width, ui.y}, {0.97f, 0.97f, 1.0f, 1}, 0);
    // A strip 640 wide and 100 tall gets an icon of min(80, 256) = 80 units; the width limit keeps
    // the icon from filling a narrow banner.
    const float icon = std::min(ui.y * 0.8f, ui.x * 0.4f);
    if (top) {
        TestAdArt::AddQuad(TestAdArt::Child(view, "Icon", {-width / 2 + icon * 0.7f, 0, 0}), {icon, icon},
                           engine::Color::White(), 1, TestAdArt::Icon());
    } else {
        TestAdArt::AddQuad(TestAdArt::Child(view, "Picture", {0, ui.y * 0.12f, 0}),
                           {ui.x * 0.9f, ui.y * 0.6f}, engine::Color::White(), 1, TestAdArt::Picture());
    }
    // The font size is 36% of the banner height, held between 16 and 40: a height of 100 gives 36,
    // and a height of 30 gives 16 rather than 10.8.
    TestAdArt::AddLabel(TestAdArt::Child(view, "Label", {0, top ? 0 : -ui.y * 0.36f, 0}),
                        TestAdArt::kTextBanner,
                        static_cast<int>(std::max(16.f, std::min(ui.y * 0.36f, 40.f))),
                        {width * 0.6f, ui.y * 0.5f}, 1, {0.23f, 0.16f, 0.33f, 1});
    view->SetActive(shown);
    m_bannerViews[i] = view;
}

void AdMob_Manager::ResolutionChange() {
    // Slots without a view are passed over; building one here would let BannerShow succeed for a
    // banner that was never requested.
    for (Slot slot : {Slot::TopBanner, Slot::BottomBanner})
        if (m_bannerViews[Index(slot)])
            ComputeBannerHeight(slot);
}

void AdMob_Manager::DestroyBannerView(Slot slot) {
    engine::Ref<engine::GameObject>& view = m_bannerViews[Index(slot)];
    if (engine::GameObject* go = view.Get()) {
        // Hidden before Destroy so that it leaves the screen at once, whenever the scene carries
        // out the removal.
        go->SetActive(false);
        go->scene().Destroy(go);
    }
    view.Reset();
}

// The view exists from the start of a load, so its presence does not mean the banner is loaded;
// callers check for Ready first, as AdManager does.
bool AdMob_Manager::BannerShow(Slot slot) {
    engine::GameObject* view = BannerView(slot);
    if (!view)
        return false;
    m_states[Index(slot)] = AdState::Show;
    view->SetActive(true);
    // Revenue counts once per load: show, hide and show again logs one impression, and Load clears
    // the mark for the next.
    if (!m_bannerPaid[Index(slot)]) {
        m_bannerPaid[Index(slot)] = true;
        AdPaidEventLog(slot == Slot::TopBanner ? "top" : "bottom");
    }
    return true;
}

void AdMob_Manager::BannerHide(Slot slot) {
    engine::GameObject* view = BannerView(slot);
    // After BannerDestory there is no view, so hiding cannot reach the retry below and bring
    // removed banners back.
    if (!view)
        return;
    view->SetActive(false);
    AdState& state = m_states[Index(slot)];
    // A hidden banner counts as Ready again and can be shown without another load.
    if (state == AdState::Show)
        state = AdState::Ready;
    else if (state == AdState::None)
        Load(slot);  // the retry of a banner that failed to load
}

void AdMob_Manager::BannerDestory() {
    for (Slot slot : {Slot::TopBanner, Slot::BottomBanner}) {
        ++m_generation[Index(slot)];  // a load under way no longer lands
        DestroyBannerView(slot);
    }
}

// ---- full-screen ads

bool AdMob_Manager::OpenCard(bool rewarded) {
    const Slot slot = rewarded ? Slot::Rewarded : Slot::Interstitial;
    // The slot stays Ready while its card is open; m_card is what blocks a second ad until
    // OnAdClosed resets it.
    if (m_states[Index(slot)] != AdState::Ready || m_card)
        return false;  // nothing loaded, or another ad is on screen
    if (m_failShows) {
        m_states[Index(slot)] = AdState::None;  // the ad is spent; the next load request replaces it
        engine::EngineLog::Warning(std::string("ads: ") + kSlotNames[Index(slot)] +
                                   " failed to show (shows are set to fail)");
        return false;
    }
    m_card =
        TestAdCard::Build(Overlay(), *this, rewarded, rewarded ? m_rewardedSeconds : m_interstitialSeconds);
    AdPaidEventLog(rewarded ? "reward" : "interstitial");
    return true;
}

bool AdMob_Manager::ShowInterstitial(Action interstitialCall) {
    if (!OpenCard(false))
        return false;
    // Stored after OpenCard has succeeded, so a refused show cannot overwrite the callback of an
    // ad that is still open.
    m_interstitialCall = std::move(interstitialCall);
    return true;
}

bool AdMob_Manager::ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) {
    if (!OpenCard(true))
        return false;
    m_rewardSucceedCall = std::move(rewardSucceedCall);
    m_rewardCloseCall = std::move(rewardCloseCall);
    return true;
}

void AdMob_Manager::OnRewardEarned() {
    TestAdCard* card = m_card.Get();
    if (!card || !card->IsRewarded())
        return;
    m_states[Index(Slot::Rewarded)] = AdState::Show;
    // The exchange empties the member before the call, so a second report for the same card grants
    // nothing.
    if (Action reward = std::exchange(m_rewardSucceedCall, nullptr))
        reward();
}

// The state is settled before the callback runs: the card is released, so another ad can open, and
// the slot is in Show, so the reload that AdManager asks for gets through Load. With the slot
// still Ready that reload would be refused.
void AdMob_Manager::OnAdClosed() {
    TestAdCard* card = m_card.Get();
    if (!card)
        return;  // a second close of the same ad
    const bool rewarded = card->IsRewarded();
    m_card.Reset();
    card->gameObject().SetActive(false);
    card->scene().Destroy(&card->gameObject());
    Action closed;
    if (rewarded) {
        m_states[Index(Slot::Rewarded)] = AdState::Show;
        m_rewardSucceedCall = nullptr;  // closed before the reward: no reward
        closed = std::exchange(m_rewardCloseCall, nullptr);
    } else {
        m_states[Index(Slot::Interstitial)] = AdState::Show;
        closed = std::exchange(m_interstitialCall, nullptr);
    }
    if (closed)
        closed();
}

// Amounts are in millionths of the currency unit: 2500 micros are 0.0025.
void AdMob_Manager::AdPaidEventLog(const char* place) {
    engine::EngineLog::Info(std::string("ads: paid impression (") + place + ") " +
                            std::to_string(m_revenueMicros) + " micros " + m_currency);
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogAdRevenue(place, kNetwork, m_revenueMicros, m_currency);
}

// ---- native ads

bool AdMob_Manager::GetNativeAd(engine::GameObject* adParent, engine::GameObject* mainTexture,
                                engine::GameObject* iconTexture, engine::GameObject* choicesTexture,
                                engine::GameObject* headline, engine::GameObject* bodyText,
                                engine::GameObject* actionText) {
    engine::GameObject* views[] = {adParent, mainTexture, iconTexture, choicesTexture,
                                   headline, bodyText,    actionText};
    AdState& state = m_states[Index(Slot::Native)];
    // One load serves one successful call: it moves the slot to Show, and a further call before
    // the next load is ready hides the views and returns false.
    if (state != AdState::Ready || !m_nativeReceived) {
        for (engine::GameObject* v : views)
            if (v && v->ActiveSelf())
                v->SetActive(false);
        return false;
    }
    state = AdState::Show;
    for (engine::GameObject* v : views)
        SetViewActive(v, true);
    if (auto* image = Widget<engine::UITexture>(mainTexture)) {
        image->texture = TestAdArt::Picture();
        // The width follows the picture's proportions at the widget's height: a picture of 1200 x
        // 600 pixels in a widget 150 high gives a width of 300. Without pixel data the width stays
        // as it was.
        const engine::Image* pixels = engine::TextureStore::Get(image->texture);
        if (pixels && pixels->height > 0)
            image->SetWidth(RoundEven(static_cast<float>(pixels->width) / static_cast<float>(pixels->height) *
                                      image->Height()));
    }
    if (auto* choices = Widget<engine::UITexture>(choicesTexture))
        choices->texture = TestAdArt::ChoicesLogo();
    if (auto* icon = Widget<engine::UITexture>(iconTexture))
        icon->texture = TestAdArt::Icon();
    if (auto* label = Widget<engine::UILabel>(headline))
        label->text = TestAdArt::Text(TestAdArt::kTextTitle);
    if (auto* label = Widget<engine::UILabel>(bodyText))
        label->text = TestAdArt::Text(TestAdArt::kTextSponsored);
    if (auto* label = Widget<engine::UILabel>(actionText))
        label->text = TestAdArt::Text(TestAdArt::kTextOpen);
    return true;
}
