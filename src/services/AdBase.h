#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The contract of one ad provider behind the ad facade. Every slot keeps an AdState; the facade only
// reads the states and hands over the callbacks, which the provider runs on the main thread.
class AdBase : public engine::Component {
  public:
    enum class AdState : int32_t {
        None = 0,     // nothing loaded (initial, or the last load failed)
        Loading = 1,  // a load request is under way
        Ready = 2,    // loaded and unused; a banner: loaded and hidden
        Show = 3,     // a banner on screen; a full-screen ad closed or rewarded; a native ad handed out
    };
    using Action = std::function<void()>;

    float Banner_Height = 0;         // top banner height in UI units; 0 until computed
    float Banner_Medium_Height = 0;  // bottom (medium rectangle) banner height in UI units

    bool IsAdRewardedReady() const { return RewardedState() == AdState::Ready; }
    bool IsAdInterstitialReady() const { return InterstitialState() == AdState::Ready; }
    bool IsBannerTopReady() const { return TopBannerState() == AdState::Ready; }
    bool IsBannerBottomReady() const { return BottomBannerState() == AdState::Ready; }

    virtual AdState RewardedState() const = 0;
    virtual AdState InterstitialState() const = 0;
    virtual AdState TopBannerState() const = 0;
    virtual AdState BottomBannerState() const = 0;

    virtual void LoadInterstitial() = 0;
    // True when showing started; `interstitialCall` then runs exactly once, when the ad closes.
    virtual bool ShowInterstitial(Action interstitialCall) = 0;
    virtual void LoadRewardedVideo() = 0;
    // True when showing started; the provider then runs `rewardSucceedCall` once when the reward was
    // earned and `rewardCloseCall` once when the ad closes.
    virtual bool ShowRewardedVideo(Action rewardSucceedCall, Action rewardCloseCall) = 0;
    // Loads both banners.
    virtual void LoadBanner() = 0;
    // Destroys both banners (ads removed); the slot states stay as they were.
    virtual void BannerDestory() = 0;
    virtual bool Banner_Top_Show() = 0;
    virtual bool Banner_Bottom_Show() = 0;
    virtual void Banner_Top_Hide() = 0;
    virtual void Banner_Bottom_Hide() = 0;
    virtual void LoadNativeAd() = 0;
    // Fills the seven views of a native ad (any may be null); hides them and returns false when none is
    // ready.
    virtual bool GetNativeAd(engine::GameObject* adParent, engine::GameObject* mainTexture,
                             engine::GameObject* iconTexture, engine::GameObject* choicesTexture,
                             engine::GameObject* headline, engine::GameObject* bodyText,
                             engine::GameObject* actionText) = 0;
};
