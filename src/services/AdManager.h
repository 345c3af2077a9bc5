#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "foundation/startup/GameEvent.h"
#include "foundation/startup/SceneInstance.h"
#include "services/AdBase.h"

// The game's one door to advertising. Providers stand behind it in `AdManagers`; each format prefers
// one provider position and falls back to the others in list order.
//
// Timing rules the game relies on: an interstitial's continuation and a reward never run while the
// application is in the background, a reward never runs before its ad has closed, IsShowAd() is true
// while a full-screen ad is on screen, and every interstitial attempt (shown or not) ends with a
// reload, a restart of the interstitial clock and ShowInterstitialEndCall.
class AdManager : public SceneInstance<AdManager> {
  public:
    using Action = std::function<void()>;

    // Provider positions a format can prefer (an index into AdManagers).
    enum class Ads : int32_t { Admob = 0 };

    // Placement names of rewarded ads; each is also the parameter of the "Ad_Location" event.
    struct Placement {
        static constexpr const char* WorldMap = "WorldMap";
        static constexpr const char* InGame = "InGame";
        static constexpr const char* Continue = "Continue";
        static constexpr const char* AdditionalCoin = "AdditionalCoin";
        static constexpr const char* RewardBox = "RewardBox";
        static constexpr const char* Shop = "Shop";
        static constexpr const char* AdRewardWindow = "AdRewardWindow";
    };

    static constexpr int kInterstitialAfterStageIndex = 9;  // newest open stage index must be above

    std::vector<AdBase*> AdManagers;  // scene setting; null entries are skipped
    Ads m_bannerTop_Type = Ads::Admob;
    Ads m_bannerBottom_Type = Ads::Admob;
    Ads m_interstitial_Type = Ads::Admob;
    Ads m_rewardedVideo_Type = Ads::Admob;
    bool isPaused = false;  // the application is in the background

    // Raised at the end of every rewarded-ad attempt.
    static GameEvent& ShowRewardEndCall();
    // Raised at the end of every interstitial attempt, after its continuation (the clocks count them).
    static GameEvent& ShowInterstitialEndCall();
    static void ResetStatics();

    // From a full-screen ad being handed to a provider until its closing step has run.
    bool IsShowAd() const { return m_isShowAd; }

    bool IsAdRewardedReady() const;
    bool IsAdInterstitialReady() const;
    bool IsBannerTopReady() const;
    bool IsBannerBottomReady() const;
    // Older names of the first two, kept for the screens that use them.
    bool IsRewardedVideoReady() const { return IsAdRewardedReady(); }
    bool IsInterstitialReady() const { return IsAdInterstitialReady(); }

    // Only providers whose slot is not Ready are asked.
    void LoadInterstitial();
    void LoadRewardedVideo();
    // Forwarded to every provider.
    void LoadBanner();
    void BannerDestory();
    void Banner_Top_Hide();
    void Banner_Bottom_Hide();
    void LoadNativeAd();
    // True when a banner was shown (or there is no provider at all).
    bool Banner_Top_Show();
    bool Banner_Bottom_Show();
    // Heights in UI units of the banner on screen (else a ready one); 0 when none.
    float Banner_Height() const;
    float Banner_Medium_Height() const;

    // An interstitial is due: ads not removed, newest open stage index above 9, interstitial gap over.
    bool IsInterstitial() const;
    // Shows an interstitial when a provider can; `interstitialCall` runs afterwards in every case (once
    // the game is in front again).
    void ShowInterstitial(Action interstitialCall);
    // Shows a rewarded ad under a placement name; `rewardSucceedCall` runs only when the reward was
    // earned, after the ad has closed and the game is in front again.
    void ShowRewardedVideo(const std::string& log, Action rewardSucceedCall);
    // The first provider's native ad in the seven views (any may be null).
    bool GetNativeAd(engine::GameObject* adParent, engine::GameObject* mainTexture,
                     engine::GameObject* iconTexture, engine::GameObject* choicesTexture,
                     engine::GameObject* headline, engine::GameObject* bodyText,
                     engine::GameObject* actionText);

    void OnApplicationPause(bool paused) override { isPaused = paused; }

  private:
    engine::Task Co_InterstitialCall(Action interstitialCall);
    engine::Task Co_RewardSucceedCall(Action rewardSucceedCall);
    engine::Task Co_RewardCloseCall();
    void FinishInterstitial(const Action& interstitialCall);
    void FinishRewardClose();
    // Starts a deferred task; when this object cannot run tasks, `now` runs at once instead.
    void Defer(engine::Task task, const Action& now);

    // The preferred provider of a format first, then the others in list order.
    std::vector<AdBase*> Order(Ads preferred) const;
    AdBase* Preferred(Ads preferred) const;

    bool m_isShowAd = false;
};
