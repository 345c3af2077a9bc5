/*
 * Picks a provider for each ad request and carries the game on after the ad. Full-screen requests
 * walk the providers, preferred one first, until one accepts; if none does, the closing step runs
 * anyway so that the caller's flow goes on. Provider callbacks are wrapped to act once and go
 * through Defer, whose tasks wait out a pause before the closing work reloads, logs and raises the
 * end event. m_isShowAd links the two rewarded tasks: the reward waits until the closing one
 * clears it.
 */
#include "services/AdManager.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/GameData.h"
#include "foundation/time/TimeManager.h"
#include "match/MatchManager.h"
#include "services/FirebaseManager.h"

namespace {

using AdState = AdBase::AdState;

// A provider callback that must act once even when a provider reports an event twice.
AdBase::Action Once(AdBase::Action fn) {
    // The flag is shared because copying a std::function copies its captures, and every copy must
    // see the same flag.
    auto done = std::make_shared<bool>(false);
    return [done, fn = std::move(fn)] {
        if (*done)
            return;
        *done = true;
        // The flag is already set here, so a report that arrives while fn runs is dropped too.
        fn();
    };
}

// The newest open stage, 0-based: the stage map's progress when it answers, else the player record.
int NewestOpenStageIndex(const GameManager& gm) {
    if (const auto& hook = GameData::hooks().StageMapCurrentStage)
        return hook();
    return gm.m_GameData.CurrentStage;
}

// The stage of an ad placement event: the one being played, 0 outside a stage.
int PlacementStage() {
    const GameManager* gm = GameManager::Instance();
    const MatchManager* match = MatchManager::Instance();
    if (!gm || !match || gm->GetGameState() != GAMESTATE::ThreeMatch)
        return 0;
    return match->m_StageIndex;
}

// Two passes put a banner on screen before a merely loaded one, whatever the order: with the
// preferred provider Ready at 90 and a fallback in Show at 100, the result is 100. The list must
// hold no nulls, which Order ensures.
template <class State>
float HeightOf(const std::vector<AdBase*>& order, State state, float AdBase::*height) {
    for (AdState wanted : {AdState::Show, AdState::Ready})
        for (const AdBase* p : order)
            if ((p->*state)() == wanted)
                return p->*height;
    return 0;
}

}  // namespace

GameEvent& AdManager::ShowInterstitialEndCall() {
    return TimeManager::InterstitialEndCall();  // one notification: the clocks count interstitials by it
}

GameEvent& AdManager::ShowRewardEndCall() {
    static GameEvent event;
    return event;
}

void AdManager::ResetStatics() {
    ShowInterstitialEndCall().Clear();
    ShowRewardEndCall().Clear();
}

// With {A, null, C} and position 2 the result is {C, A}. A position outside the list or on a null
// entry leaves the others in list order. Callers need no null checks on the result.
std::vector<AdBase*> AdManager::Order(Ads preferred) const {
    std::vector<AdBase*> out;
    const size_t first = static_cast<size_t>(preferred);
    if (first < AdManagers.size() && AdManagers[first])
        out.push_back(AdManagers[first]);
    for (size_t i = 0; i < AdManagers.size(); ++i)
        if (i != first && AdManagers[i])
            out.push_back(AdManagers[i]);
    return out;
}

// Null when the position is outside the list or its entry is null; Banner_Bottom_Show then treats
// every provider as a fallback.
AdBase* AdManager::Preferred(Ads preferred) const {
    const size_t i = static_cast<size_t>(preferred);
    return i < AdManagers.size() ? AdManagers[i] : nullptr;
}

// ---- readiness and loads

namespace {
template <class F>
bool Any(const std::vector<AdBase*>& providers, F ready) {
    for (const AdBase* p : providers)
        if (p && ready(*p))
            return true;
    return false;
}
}  // namespace

bool AdManager::IsAdRewardedReady() const {
    return Any(AdManagers, [](const AdBase& p) { return p.IsAdRewardedReady(); });
}

bool AdManager::IsAdInterstitialReady() const {
    return Any(AdManagers, [](const AdBase& p) { return p.IsAdInterstitialReady(); });
}

bool AdManager::IsBannerTopReady() const {
    return Any(AdManagers, [](const AdBase& p) { return p.IsBannerTopReady(); });
}

bool AdManager::IsBannerBottomReady() const {
    return Any(AdManagers, [](const AdBase& p) { return p.IsBannerBottomReady(); });
}

void AdManager::LoadInterstitial() {
    // A slot in Loading or Show is asked too; the provider decides whether to start, as
    // AdMob_Manager::Load does by refusing a slot that is Loading.
    for (AdBase* p : AdManagers)
        if (p && p->InterstitialState() != AdState::Ready)
            p->LoadInterstitial();
}

void AdManager::LoadRewardedVideo() {
    for (AdBase* p : AdManagers)
        if (p && p->RewardedState() != AdState::Ready)
            p->LoadRewardedVideo();
}

namespace {
template <class F>
void ForEach(const std::vector<AdBase*>& providers, F fn) {
    for (AdBase* p : providers)
        if (p)
            fn(*p);
}
}  // namespace

void AdManager::LoadBanner() {
    ForEach(AdManagers, [](AdBase& p) { p.LoadBanner(); });
}

void AdManager::BannerDestory() {
    ForEach(AdManagers, [](AdBase& p) { p.BannerDestory(); });
}

void AdManager::Banner_Top_Hide() {
    ForEach(AdManagers, [](AdBase& p) { p.Banner_Top_Hide(); });
}

void AdManager::Banner_Bottom_Hide() {
    ForEach(AdManagers, [](AdBase& p) { p.Banner_Bottom_Hide(); });
}

void AdManager::LoadNativeAd() {
    ForEach(AdManagers, [](AdBase& p) { p.LoadNativeAd(); });
}

// ---- banners

bool AdManager::Banner_Top_Show() {
    // An empty list counts as success, but a list holding only nulls gives an empty Order and ends
    // in false.
    if (AdManagers.empty())
        return true;
    for (AdBase* p : Order(m_bannerTop_Type))
        if (p->TopBannerState() == AdState::Ready) {
            p->Banner_Top_Show();
            return true;  // as soon as a ready banner was asked, whatever it answered
        }
    return false;
}

bool AdManager::Banner_Bottom_Show() {
    if (AdManagers.empty())
        return true;
    const std::vector<AdBase*> order = Order(m_bannerBottom_Type);
    AdBase* preferred = Preferred(m_bannerBottom_Type);
    for (AdBase* p : order)
        if (p->BottomBannerState() == AdState::Ready) {
            // When the preferred provider is Ready but does not show, the loop goes on to the next
            // Ready one.
            const bool shown = p->Banner_Bottom_Show();
            if (p != preferred || shown)
                return true;  // the preferred one must really show; a fallback counts when asked
        }
    return false;
}

float AdManager::Banner_Height() const {
    return HeightOf(Order(m_bannerTop_Type), &AdBase::TopBannerState, &AdBase::Banner_Height);
}

float AdManager::Banner_Medium_Height() const {
    return HeightOf(Order(m_bannerBottom_Type), &AdBase::BottomBannerState, &AdBase::Banner_Medium_Height);
}

bool AdManager::GetNativeAd(engine::GameObject* adParent, engine::GameObject* mainTexture,
                            engine::GameObject* iconTexture, engine::GameObject* choicesTexture,
                            engine::GameObject* headline, engine::GameObject* bodyText,
                            engine::GameObject* actionText) {
    // Native ads have no fallback: a null first entry gives false even when later providers exist,
    // and the views are left as they are.
    if (AdManagers.empty() || !AdManagers.front())
        return false;
    return AdManagers.front()->GetNativeAd(adParent, mainTexture, iconTexture, choicesTexture, headline,
                                           bodyText, actionText);
}

// ---- full-screen ads

bool AdManager::IsInterstitial() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->m_GameData.AdsFreeChk)
        return false;
    // With the limit of 9, index 9 is still too early and index 10 passes.
    if (NewestOpenStageIndex(*gm) <= kInterstitialAfterStageIndex)
        return false;
    const TimeManager* time = TimeManager::Instance();
    return time && time->IsAdTime();
}

// The now callback has to do the whole step by itself, because it runs without the waits inside
// the task.
void AdManager::Defer(engine::Task task, const Action& now) {
    if (gameObject().ActiveInHierarchy())
        StartTask(std::move(task));
    else
        now();  // a facade that cannot wait still keeps the caller's flow going
}

void AdManager::ShowInterstitial(Action interstitialCall) {
    // Closing may come long after this call, so the callback holds a Ref and does nothing when the
    // manager is gone.
    engine::Ref<AdManager> self(this);
    const Action closed = Once([self, interstitialCall] {
        if (AdManager* ads = self.Get())
            ads->Defer(ads->Co_InterstitialCall(interstitialCall),
                       [ads, interstitialCall] { ads->FinishInterstitial(interstitialCall); });
    });
    // Set before any provider is asked: closed may run inside the loop or right below it and clear
    // the flag, and setting it afterwards would leave IsShowAd true with no ad.
    m_isShowAd = true;
    const std::vector<AdBase*> order = Order(m_interstitial_Type);
    if (!order.empty()) {
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->LogAttribution("log_ad_interstitial");
        for (AdBase* p : order)
            if (p->ShowInterstitial(closed))
                return;
    }
    closed();
}

// The Action is taken by value so that the coroutine frame owns a copy that lasts across the
// waits.
engine::Task AdManager::Co_InterstitialCall(Action interstitialCall) {
    while (isPaused)
        co_await engine::NextFrame{};
    FinishInterstitial(interstitialCall);
}

// The order matters: the continuation runs while IsShowAd is still true, and the end event comes
// last, when the reload has been requested and the clock restarted.
void AdManager::FinishInterstitial(const Action& interstitialCall) {
    if (interstitialCall)
        interstitialCall();
    m_isShowAd = false;
    LoadInterstitial();
    if (TimeManager* time = TimeManager::Instance())
        time->SetAdTime();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention_inter_ad();
    ShowInterstitialEndCall().Raise();
}

// In a normal run the provider reports the reward, whose task waits on m_isShowAd; the close
// report then starts the closing task, which clears the flag, and the reward runs when its task
// next resumes. If the ad is closed before the reward is earned, just the closing path runs.
void AdManager::ShowRewardedVideo(const std::string& log, Action rewardSucceedCall) {
    engine::Ref<AdManager> self(this);
    const Action succeed = Once([self, rewardSucceedCall] {
        if (AdManager* ads = self.Get())
            ads->Defer(ads->Co_RewardSucceedCall(rewardSucceedCall), [rewardSucceedCall] {
                if (rewardSucceedCall)
                    rewardSucceedCall();
            });
    });
    const Action closed = Once([self] {
        if (AdManager* ads = self.Get())
            ads->Defer(ads->Co_RewardCloseCall(), [ads] { ads->FinishRewardClose(); });
    });
    const std::vector<AdBase*> order = Order(m_rewardedVideo_Type);
    if (!order.empty()) {
        if (FirebaseManager* analytics = FirebaseManager::Instance()) {
            analytics->LogAttribution("log_ad_rewardedvideo");
            analytics->LogEvent_AdLocation(PlacementStage(), log);
        }
        m_isShowAd = true;
        for (AdBase* p : order)
            if (p->ShowRewardedVideo(succeed, closed))
                return;
    }
    closed();  // nothing shown: the closing path only, never the reward
}

engine::Task AdManager::Co_RewardSucceedCall(Action rewardSucceedCall) {
    // IsShowAd is cleared only by the closing task: the reward waits for the ad to be gone.
    while (isPaused || m_isShowAd)
        co_await engine::NextFrame{};
    if (rewardSucceedCall)
        rewardSucceedCall();
}

engine::Task AdManager::Co_RewardCloseCall() {
    while (isPaused)
        co_await engine::NextFrame{};
    FinishRewardClose();
}

// Also reached when no provider showed an ad. The flag, the reload and the end event are handled
// in one call, so listeners of ShowRewardEndCall are told before a waiting reward task can resume.
void AdManager::FinishRewardClose() {
    m_isShowAd = false;
    LoadRewardedVideo();
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->Log_Retention_reward_ad();
    ShowRewardEndCall().Raise();
}
