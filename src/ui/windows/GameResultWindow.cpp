/*
 * Books a cleared stage and then plays its reveal. OnInit resets the view and, once per play,
 * Bookkeeping stores the record and pays the wallet, so the stars, counter and flying coins only
 * present amounts already paid. Each star's animation calls back to count coins, play its effect
 * and show the next star. The last star's effect sets m_aniEnd, which the next, exit and offer
 * buttons wait for. Buttons that leave put their follow-up in CloseCall, which runs when the
 * window is hidden.
 */
#include "ui/windows/GameResultWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/tweens/UITweener.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"
#include "ui/map/UI_WorldMap.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kStarSlots = 3;
constexpr const char* kAdPlacement = "AdditionalCoin";

int StageIndex() {
    const MatchManager* match = MatchManager::Instance();
    return match ? match->m_StageIndex : 0;
}

// "{0}\n/{1}" with the count greyed while the box is not full.
std::string ReserveText(int value) {
    const std::string max = PlayerAssetManager::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX);
    // A value above the maximum also shows just the maximum, so the label never reads more than
    // the box holds.
    if (value >= PlayerAssetManager::RESERVES_COIN_MAX)
        return max;
    return "[A0A0A0]" + PlayerAssetManager::GroupDigits(value) + "[-]\n/" + max;
}

// No rewarded ad: the notice, and a new ad asked for; nothing is granted.
bool RewardedAdReady() {
    if (WindowAds::IsAdRewardedReady())
        return true;
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::notice_window);
    if (AdManager* ads = AdManager::Instance())
        ads->LoadRewardedVideo();
    return false;
}

// A random booster index 0..2, different from `other` when that is one.
int PickBooster(int other) {
    // Passing -1 accepts the first draw, as no pick equals it. With three choices, excluding one
    // leaves two, so the loop has something to find.
    engine::Random& random = engine::Engine::Current().CosmeticRandom();
    int pick = random.Range(0, kStarSlots);
    while (pick == other)
        pick = random.Range(0, kStarSlots);
    return pick;
}

}  // namespace

void GameResultWindow::RecordCoinPositions() {
    // Once, before any flight moved them: the template places the coins after adding the window.
    if (!m_moveCoinPos.empty())
        return;
    // An empty slot still gets an entry, which keeps the positions at the same indexes as the
    // coins.
    for (engine::GameObject* coin : m_moveCoin)
        m_moveCoinPos.push_back(coin ? coin->transform().LocalPosition() : engine::Vec3{});
}

void GameResultWindow::OnEnable() {
    PopupWindow::OnEnable();
    // The task waits before the first star, and ShowStar then reads the reward list and star
    // count, so OnInit must have filled them by that time.
    StartTask(Co_ResultStarAni());
    StartTask(Co_Update());
}

void GameResultWindow::OnDisable() {
    PopupWindow::OnDisable();
    if (!WindowAds::AdsRemoved())
        if (AdManager* ads = AdManager::Instance())
            ads->LoadNativeAd();
    if (nowgold > 0)
        if (FirebaseManager* analytics = FirebaseManager::Instance())
            analytics->LogEvent("ad_location",
                                {{"stage", StageIndex()}, {"location", "AdditionalCoin_Validate"}});
}

void GameResultWindow::OnInit() {
    // Cleared on every opening: nowgold adds up star by star, m_nowCnt steers the reveal, and an
    // m_aniEnd left from the last showing would enable the buttons before the stars are out.
    m_nextLevelClick = false;
    m_aniEnd = false;
    m_nowCnt = 0;
    nowgold = 0;
    addgold = 0;
    if (m_adItemCoolLabel)
        m_adItemCoolLabel->gameObject().SetActive(false);
    const StageItemManager* map = StageItemManager::Instance();
    if (m_titleTxt)
        m_titleTxt->text = "Level " + std::to_string(map ? map->nowplaystage + 1 : StageIndex());
    if (m_rewardGold) {
        m_rewardGold->text = "+0";
        m_rewardGold->transform().SetLocalScale({1, 1, 1});
    }
    for (engine::GameObject* star : m_resultStar)
        if (star)
            star->SetActive(false);
    // Must come before the loop below, which puts the coins back to these positions.
    RecordCoinPositions();
    for (size_t i = 0; i < m_moveCoin.size(); ++i)
        if (m_moveCoin[i]) {
            // Ends a flight left from an earlier showing, which would otherwise carry the coin
            // away from its start again.
            engine::Tweens::KillTarget(m_moveCoin[i]->transform());
            m_moveCoin[i]->transform().SetLocalPosition(i < m_moveCoinPos.size() ? m_moveCoinPos[i]
                                                                                 : engine::Vec3{});
            m_moveCoin[i]->SetActive(false);
        }
    for (engine::GameObject* burst : m_effectStar)
        if (burst)
            burst->SetActive(false);

    const MatchManager* match = MatchManager::Instance();
    // Attempt and stage together identify a play: restarting the same stage counts as new only if
    // the attempt number differs.
    const int attempt = match ? match->m_attempt : 0;
    // A second opening for the same play shows the same result; paying it again would pay twice.
    if (attempt != m_bookedAttempt || StageIndex() != m_bookedStage) {
        m_bookedAttempt = attempt;
        m_bookedStage = StageIndex();
        Bookkeeping();
    } else {
        // The flights start again from where the box stood before this play's coins.
        m_beforeReservesCoin = m_bookedReserves;
        if (m_reservesCoinLabel)
            m_reservesCoinLabel->text = ReserveText(m_bookedReserves);
    }
    if (m_myScore)
        m_myScore->text = PlayerAssetManager::GroupDigits(m_nowScore);
    // A clear that brought no new star coins offers neither ad button; the booster button also
    // stays off during its cooldown.
    const bool paid = m_totalRewardGold > 0;
    SetButtonEnabled(m_adGoldBtn, paid);
    const TimeManager* time = TimeManager::Instance();
    SetButtonEnabled(m_adItemBtn, paid && !(time && time->IsAdGiftCoolTime()));
    // An ad handed out is shown even without a back panel to resize: the facade counts it as shown.
    AdManager* ads = WindowAds::AdsRemoved() ? nullptr : AdManager::Instance();
    m_adChk = ads && ads->GetNativeAd(m_ad, m_adMainTexture, m_adIconTexture, m_adChoicesTexture,
                                      m_adHeadLabel, m_adBodyLabel, m_adActionLabel);
    if (m_back) {
        m_back->SetHeight(m_adChk ? kBackHeightWithAd : kBackHeight);
        m_back->transform().SetLocalPosition({0, m_adChk ? -50.f : 0.f, 0});
    }
    if (!m_adChk && m_ad && m_ad->ActiveSelf())
        m_ad->SetActive(false);
    UpdateAssets();
}

// Works in a fixed order: read the old record, rate the score, store the better values, note the
// coin box, pay, open the next stage, and write to disk last. Paying needs the star count from
// before this clear, so m_beforeStarCnt is taken before the record is raised.
void GameResultWindow::Bookkeeping() {
    m_totalRewardGold = 0;
    m_beforeReservesCoin = 0;
    const MatchManager* match = MatchManager::Instance();
    const int stage = StageIndex();
    m_nowScore = match ? match->GameScore : 0;
    GameManager* gm = GameManager::Instance();
    StageSaveData sd = gm ? gm->m_GameData.SSD_GetData(stage) : StageSaveData{};
    m_bestScore = sd.BestScore;
    // A lost stage record must not pay the stars the best-star list still shows.
    if (gm)
        sd.BestStartCnt = std::max(sd.BestStartCnt, gm->m_GameData.GetBestStarCount(stage));
    // With 1 star in the stage record and 2 in the best-star list, this is 2, and only a third
    // star would pay.
    m_beforeStarCnt = sd.BestStartCnt;
    // A clear has at least one star; each threshold counts on its own.
    const std::int64_t score = m_nowScore;
    m_starCnt = 1;
    if (match && match->m_CSD) {
        // With thresholds of 4000 and 6000, a score of 5000 gives 1 + 1 + 0 = 2 stars; a score
        // equal to a threshold earns its star.
        m_starCnt += score >= match->m_CSD->scoreStar2 ? 1 : 0;
        m_starCnt += score >= match->m_CSD->scoreStar3 ? 1 : 0;
    }
    // The record only rises: a weaker replay keeps the earlier score and stars.
    sd.BestScore = std::max(m_nowScore, sd.BestScore);
    sd.BestStartCnt = std::max(m_starCnt, sd.BestStartCnt);
    m_bestStarCnt = sd.BestStartCnt;
    if (gm) {
        gm->m_GameData.SSD_Save(stage, sd);
        gm->m_GameData.SetBestStarCount(stage, sd.BestStartCnt, false);
        if (gm->m_GameData.MyBestScore < m_nowScore)
            gm->GPGS_LeaderBoardUpdate(0, m_nowScore);
    }
    // The box as it stood before this clear: the coin flights count it up.
    m_bookedReserves = PlayerAssetManager::Instance().GetReservesCoin();
    if (m_reservesCoinLabel)
        m_reservesCoinLabel->text = ReserveText(m_bookedReserves);
    rewardachive();
    NextStageSetting();
    // One write for the record and what it pays: written before the rewards, a kill in between kept
    // the stars on disk and lost their coins for good.
    SecurityPlayerPrefs::Save();
}

void GameResultWindow::rewardachive() {
    // Slots already earned stay 0, new ones get their price. With 1 star before and 3 now, slots 1
    // and 2 pay and slot 0 shows nothing; with 3 before, the whole list stays 0.
    m_rewardStarList = {0, 0, 0};
    for (int i = 0; i < kStarSlots; ++i)
        if (i >= m_beforeStarCnt && m_beforeStarCnt >= 0 && m_beforeStarCnt < kStarSlots)
            m_rewardStarList[static_cast<size_t>(i)] = BuyPriceAt(kStarCoinEntry + i);
    // The list also holds prices of stars not reached this time, so the sum stops at the current
    // star count.
    for (int i = 0; i < std::min(m_starCnt, kStarSlots); ++i)
        m_totalRewardGold += m_rewardStarList[static_cast<size_t>(i)];
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    wallet.AddCoin(m_totalRewardGold, true);
    if (StageItemManager* map = StageItemManager::Instance())
        map->rewardstar = m_bestStarCnt;
    // Without an improvement no stars and no box coins are added, and starEffect sends no coin
    // flying either.
    if (m_starCnt <= m_beforeStarCnt)
        return;
    const int added = m_starCnt - m_beforeStarCnt;
    wallet.AddStar(added, true);
    // The flights count up from here, one portion per landing, so it must be read before the box
    // is filled below.
    m_beforeReservesCoin = wallet.GetReservesCoin();
    SetFullTween(wallet.IsMaxReservesCoin());
    // One portion per new star: going from 1 star to 3 adds two portions, matching the two coins
    // that fly.
    wallet.AddReservesCoin(added * PlayerAssetManager::RESERVES_COIN, true);
    if (GameManager* gm = GameManager::Instance()) {
        gm->GPGS_AchivenmentCompare(2, wallet.GetStar());
        gm->GPGS_LeaderBoardUpdate(3, wallet.GetStar());
    }
}

void GameResultWindow::NextStageSetting() {
    GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    StageItemManager* map = StageItemManager::Instance();
    GameData& data = gm->m_GameData;
    // Without the stage map the stored progress tells which stage is the newest open one.
    const int newest = map ? map->TotalnowStage : data.CurrentStage;
    // Both are indexes from 0, while StageIndex counts from 1, hence the subtraction.
    const int played = map ? map->nowplaystage : StageIndex() - 1;
    const int lastStage = map ? map->LastStage : StageItemManager::kLastStage;
    // Replaying an older stage opens nothing: with newest 5 and played 2 the method ends here.
    if (newest != played)
        return;
    if (map)
        map->IsNewStageClear = true;
    gm->GPGS_LeaderBoardUpdate(2, newest + 1);
    gm->GPGS_AchivenmentCompare(0, newest + 1);
    // Clearing the last stage still sets the flag and reports the result above, but there is no
    // further stage to open.
    if (newest >= lastStage)
        return;
    const int current = (map ? map->CurrentStage : data.CurrentStage) + 1;
    data.CurrentStage = std::max(data.CurrentStage, current);
    SecurityPlayerPrefs::SetInt("CurrentStage", current);
}

void GameResultWindow::SetButtonEnabled(engine::GameObject* button, bool enabled) {
    if (!button)
        return;
    if (auto* b = button->GetComponent<engine::UIButton>())
        b->isEnabled = enabled;
}

// Shows what the wallet really holds, which can be ahead of the flights; ReserveLabel shows the
// count the flights have reached.
void GameResultWindow::UpdateReservesCoin() {
    const PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    const bool full = wallet.IsMaxReservesCoin();
    if (m_reservesCoinLabel)
        m_reservesCoinLabel->text =
            full ? wallet.GetReservesCoinSting()
                 : "[A0A0A0]" + wallet.GetReservesCoinSting() + "[-]\n/" +
                       PlayerAssetManager::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX);
}

void GameResultWindow::UpdateAssets() {
    const PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    if (m_starLabel)
        m_starLabel->text = wallet.GetStarSting() + "/" + std::to_string(wallet.GetMaxExchangesStar());
    if (m_statGiftTween) {
        // Reset first, so that a tween being switched off rests in its starting pose.
        m_statGiftTween->ResetToBeginning();
        m_statGiftTween->SetEnabled(wallet.IsExchangesStar());
    }
}

void GameResultWindow::SetFullTween(bool full) {
    if (!m_reservesCoinTween)
        return;
    // A tween already running is left alone; restarting it with every further landing would make
    // it jump.
    if (full && !m_reservesCoinTween->Enabled()) {
        m_reservesCoinTween->ResetToBeginning();
        m_reservesCoinTween->SetEnabled(true);
    } else if (!full) {
        m_reservesCoinTween->SetEnabled(false);
    }
}

void GameResultWindow::ReserveLabel(int value) {
    if (m_reservesCoinLabel)
        m_reservesCoinLabel->text = ReserveText(value);
    SetFullTween(value >= PlayerAssetManager::RESERVES_COIN_MAX);
}

// The reveal

engine::Task GameResultWindow::Co_ResultStarAni() {
    co_await engine::Seconds{kFirstStarDelay};
    ShowStar(0);
}

void GameResultWindow::ShowStar(int slot) {
    if (slot < 0 || slot >= kStarSlots)
        return;
    // Set before the star is activated, because its animation events lead to RewardGoldSetting,
    // which reads it.
    addgold = m_rewardStarList[static_cast<size_t>(slot)];
    if (engine::GameObject* star = m_resultStar[static_cast<size_t>(slot)])
        star->SetActive(true);  // its appearance animation plays and calls the three events
    // Counts shown stars from 1: slot 1 makes it 2. It is therefore also the index of the next
    // slot, as ResultStarNext uses it.
    m_nowCnt = slot + 1;
}

void GameResultWindow::ResultStarNext() {
    // Stops at the stars earned: with 2 stars, slot 1 follows slot 0 and the call after that does
    // nothing.
    if (m_nowCnt < m_starCnt)
        ShowStar(m_nowCnt);
}

void GameResultWindow::RewardGoldSetting(bool bSound) {
    StartTask(Co_RewardGoldAni(bSound));
}

engine::Task GameResultWindow::Co_RewardGoldAni(bool bSound) {
    nowgold += addgold;
    // Copied before the wait, since ShowStar may set addgold for the next star in the meantime.
    const int gained = addgold;
    co_await engine::Seconds{0.2f};
    if (!m_rewardGold)
        co_return;
    // Only a gain makes the number swell; a star paid in an earlier play leaves its size alone.
    if (gained > 0)
        m_rewardGold->transform().SetLocalScale({1.4f, 1.4f, 1});
    m_rewardGold->text = "+" + std::to_string(nowgold);
    if (bSound)
        PlaySound("coin");
    co_await engine::Seconds{0.5f};
    m_rewardGold->transform().SetLocalScale({1, 1, 1});
}

// Runs as an event of the star just shown, so m_nowCnt names that star: it picks the burst, the
// sound and the coin with the index one lower.
void GameResultWindow::starEffect() {
    if (m_nowCnt > 0) {
        if (engine::GameObject* burst = m_effectStar[static_cast<size_t>(m_nowCnt - 1)]) {
            burst->SetActive(false);
            burst->SetActive(true);  // the burst plays from its start on every showing
        }
        PlaySound(("star" + std::to_string(m_nowCnt)).c_str());
        // The window shakes a little with each star, fading out.
        engine::Transform& t = transform();
        const engine::Vec3 home = t.LocalPosition();
        // The tween's getter and setter run after this method has returned, so they share the
        // value on the heap.
        auto shake = std::make_shared<float>(0.0f);
        engine::Tweens::KillTarget(t, true);
        engine::Tweens::To(
            &gameObject(), [shake] { return *shake; },
            [&t, home, shake](float v) {
                *shake = v;
                engine::Random& random = engine::Engine::Current().CosmeticRandom();
                // The range shrinks with progress: 10 units at the start, 5 halfway, 0 at the end.
                const float strength = 10 * (1 - v);
                t.SetLocalPosition(home + engine::Vec3{random.Range(-strength, strength),
                                                       random.Range(-strength, strength), 0});
            },
            1.0f, 0.3f)
            .SetLink(&gameObject())
            .OnComplete([&t, home] { t.SetLocalPosition(home); });
    }
    // The last earned star finishes the reveal and lets the waiting buttons act.
    if (m_nowCnt == m_starCnt) {
        m_aniEnd = true;
        if (GameManager* gm = GameManager::Instance())
            gm->GPGS_AchivenmentCompare(4, m_nowScore);
    }
    // Only new stars send a coin: with 1 star before, the second and third do. This matches the
    // portions paid in rewardachive.
    if (m_nowCnt > m_beforeStarCnt && m_nowCnt >= 1 && m_nowCnt <= kStarSlots)
        if (engine::GameObject* coin = m_moveCoin[static_cast<size_t>(m_nowCnt - 1)])
            FlyCoin(coin);
}

namespace {

// The quarter-turned unit vector of the way from `from` to `to`, scaled: the sideways bow of a flight.
engine::Vec3 Side(engine::Vec3 from, engine::Vec3 to) {
    // For a way of (3, 4) the length is 5, the turned unit vector (-0.8, 0.6) and the result
    // (-0.288, 0.216).
    const engine::Vec3 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Two equal points have no direction; returning no bow avoids dividing by zero.
    if (len <= 0)
        return {};
    return engine::Vec3{-d.y / len, d.x / len, 0} * 0.36f;
}

}  // namespace

void GameResultWindow::FlyCoin(engine::GameObject* coin) {
    if (!m_ReservesCoinBtn)
        return;
    engine::Transform& t = coin->transform();
    const engine::Vec3 target = m_ReservesCoinBtn->transform().Position();
    // Worked out from the starting position, before any move begins; both moves must use the same
    // bow for it to cancel out.
    const engine::Vec3 side = Side(t.Position(), target);
    // Starts invisible: it grows to full size in the first 0.2 seconds and shrinks to 0.3 in the
    // last 0.2 of the one-second flight.
    t.SetLocalScale({0, 0, 0});
    coin->SetActive(true);
    // Two relative moves add up: the bow and its undoing make the curve, ending on the box.
    engine::Tweens::Sequence()
        .SetLink(coin)
        .Insert(0, engine::Tweens::Scale(t, 1.0f, 0.2f))
        .Insert(0.8f, engine::Tweens::Scale(t, 0.3f, 0.2f))
        .Insert(0,
                engine::Tweens::MoveBy(t, target - t.Position() + side, 1.0f).SetEase(engine::Ease::InBack))
        .Insert(0, engine::Tweens::MoveBy(t, engine::Vec3{} - side, 1.0f))
        .OnComplete([this, coin] {
            // The count before this coin decides: the coin that fills the box still goes in, and
            // the next one bounces off.
            const int shown = m_beforeReservesCoin;
            // Raised even when the box is full, so later coins find it full as well; the label is
            // capped separately.
            m_beforeReservesCoin += PlayerAssetManager::RESERVES_COIN;
            if (shown >= PlayerAssetManager::RESERVES_COIN_MAX) {
                ReserveLabel(PlayerAssetManager::RESERVES_COIN_MAX);
                PlaySound("coin_full");
                DropCoin(coin);
                return;
            }
            ReserveLabel(std::min(m_beforeReservesCoin, PlayerAssetManager::RESERVES_COIN_MAX));
            PlaySound("coin");
            coin->SetActive(false);
            engine::Transform& box = m_ReservesCoinBtn->transform();
            // A second coin can land while the box still pulses; the old pulse is stopped so the
            // two do not mix.
            engine::Tweens::KillTarget(box);
            engine::Tweens::Sequence()
                .SetLink(m_ReservesCoinBtn)
                .Append(engine::Tweens::Scale(box, 1.2f, 0.1f))
                .Append(engine::Tweens::Scale(box, 1.0f, 0.1f))
                .AppendCallback([&box] {
                    box.SetLocalScale({1, 1, 1});
                });
        });
}

void GameResultWindow::DropCoin(engine::GameObject* coin) {
    // The box is full: the coin bounces off and falls below it.
    engine::Transform& t = coin->transform();
    // One world unit below the box; the curve is built from two relative moves as in FlyCoin, but
    // takes 0.3 seconds.
    const engine::Vec3 drop = m_ReservesCoinBtn->transform().Position() - engine::Vec3{0, 1, 0};
    const engine::Vec3 side = Side(t.Position(), drop);
    engine::Tweens::Sequence()
        .SetLink(coin)
        .Insert(0, engine::Tweens::Scale(t, 0.6f, 0.3f))
        .Insert(0, engine::Tweens::MoveBy(t, drop - t.Position() + side, 0.3f).SetEase(engine::Ease::InBack))
        .Insert(0, engine::Tweens::MoveBy(t, engine::Vec3{} - side, 0.3f))
        .OnComplete([coin] { coin->SetActive(false); });
}

// Keeps the booster cooldown label up to date, frame by frame; without a label the task ends at
// once.
engine::Task GameResultWindow::Co_Update() {
    if (!m_adItemCoolLabel)
        co_return;
    // No remaining time equals -1, so the first pass always writes the text.
    long long shown = -1;  // the seconds on the label; the text changes once a second
    while (true) {
        const TimeManager* time = TimeManager::Instance();
        engine::GameObject& label = m_adItemCoolLabel->gameObject();
        if (time && time->IsAdGiftCoolTime()) {
            // The countdown appears only while the booster button itself is visible.
            if (!label.ActiveSelf() && m_adItemBtn && m_adItemBtn->ActiveSelf())
                label.SetActive(true);
            const auto left = std::chrono::duration_cast<std::chrono::seconds>(time->GetAdGiftCoolTime());
            // A cooldown that has just run out counts as 0, not as a negative time; 125 seconds
            // left are written as 02:05.
            if (const long long total = std::max<long long>(0, left.count()); total != shown) {
                shown = total;
                char text[32];
                std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
                m_adItemCoolLabel->text = text;
            }
        } else if (label.ActiveSelf()) {
            label.SetActive(false);
        }
        co_await engine::NextFrame{};
    }
}

// Buttons

void GameResultWindow::restartclick() {
    // Set before Close: a window without a closing animation is hidden inside that call, and its
    // CloseCall runs right then. Restarting need not wait for the reveal, as the rewards were
    // booked in OnInit.
    CloseCall = RestartStage;
    Close();
    PlaySound("play_click");
}

void GameResultWindow::nextlevelclick() {
    if (!m_aniEnd)
        return;
    CloseCall = [] {
        GameManager* gm = GameManager::Instance();
        // The stage is ended only if it is still the current state, since this runs when the
        // window is hidden and not at the press.
        if (MatchManager* match = MatchManager::Instance();
            match && gm && gm->GetGameState() == GAMESTATE::ThreeMatch)
            match->EndGame();
        if (!gm)
            return;
        // Straight on when the newest open stage follows the one just played; else the map stays.
        const StageItemManager* map = StageItemManager::Instance();
        const int newest = map ? map->TotalnowStage : gm->m_GameData.CurrentStage;
        const int played = map ? map->nowplaystage : StageIndex() - 1;
        // With played index 4 and newest 5, stage number 6 starts. After a replay of index 2 with
        // newest 5 nothing starts and the player stays on the map.
        if (newest == played + 1) {
            gm->SetGameState(GAMESTATE::ThreeMatch);
            gm->GameStart(newest + 1);
        }
    };
    if (m_nextLevelClick)
        return;
    // Blocks further presses while the interstitial or the closing animation runs, so one press
    // shows one ad.
    m_nextLevelClick = true;
    PlaySound("play_click");
    if (WindowAds::IsInterstitial())
        WindowAds::ShowInterstitial([this] { Close(); });
    else
        Close();
    StageItem::isNextPlayButtonClick = true;
    if (UI_WorldMap* map = UI_WorldMap::Instance())
        map->isNextLevel = true;
}

void GameResultWindow::PlayExit() {
    if (!m_aniEnd)
        return;
    // Everything about leaving sits in this callback, so with an interstitial nothing closes until
    // the ad facade calls it. Unlike the next button, it ends the stage without starting another.
    auto leave = [this] {
        CloseCall = [] {
            const GameManager* gm = GameManager::Instance();
            if (MatchManager* match = MatchManager::Instance();
                match && gm && gm->GetGameState() == GAMESTATE::ThreeMatch)
                match->EndGame();
        };
        Close();
        StageItem::isNextPlayButtonClick = false;
    };
    if (WindowAds::IsInterstitial())
        WindowAds::ShowInterstitial(leave);
    else
        leave();
}

void GameResultWindow::ShowAd() {
    // Does nothing when this opening got no native ad, so callers can use it freely after covering
    // the window.
    if (m_ad && m_adChk)
        m_ad->SetActive(true);
}

void GameResultWindow::OnClickExchangesStar() {
    if (!m_aniEnd || !PlayerAssetManager::Instance().IsExchangesStar())
        return;
    // The pair is drawn once and kept until a receipt resets it to -1, so pressing again offers
    // the same boosters. The second is drawn to differ from the first.
    if (m_exchangesItme0 < 0) {
        m_exchangesItme0 = PickBooster(-1);
        m_exchangesItme1 = PickBooster(m_exchangesItme0);
    }
    // Hidden while the reward window is up; ExchangeReceipt or GiftReceipt brings it back through
    // ShowAd.
    if (m_ad)
        m_ad->SetActive(false);
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::ad_reward_window);
}

void GameResultWindow::ExchangeReceipt() {
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // The price in stars is read and taken before this exchange is counted on the next line.
    wallet.SubStar(wallet.GetMaxExchangesStar(), false);
    wallet.AddExchangesStar(1, true);
    UpdateAssets();
    // Back to -1, so the next exchange or ad draws new boosters.
    m_exchangesItme0 = m_exchangesItme1 = -1;
    ShowAd();
}

void GameResultWindow::OnClickAdGold() {
    if (!m_aniEnd)
        return;
    // Without a ready ad the player gets the notice and nothing else changes, so the button can be
    // pressed again later.
    if (!RewardedAdReady())
        return;
    WindowAds::ShowRewardedVideo(kAdPlacement, [this] {
        SetButtonEnabled(m_adGoldBtn, false);
        // Set straight to the new total with addgold at 0, because the counting task adds addgold
        // itself. With 30 coins booked and a bonus of 10 the label goes to +40, without swelling.
        nowgold = m_totalRewardGold + kAdCoins;
        addgold = 0;
        RewardGoldSetting(true);
        // Raised as well, so a gift received later counts on from the sum including the bonus.
        m_totalRewardGold += kAdCoins;
        PlayerAssetManager::Instance().AddCoin(kAdCoins, true);
    });
}

void GameResultWindow::OnClickAdItem() {
    const TimeManager* time = TimeManager::Instance();
    // The cooldown is asked again at the press and does not rely on the button having been
    // disabled.
    if (!m_aniEnd || (time && time->IsAdGiftCoolTime()))
        return;
    if (!RewardedAdReady())
        return;
    WindowAds::ShowRewardedVideo(kAdPlacement, [this] {
        SetButtonEnabled(m_adItemBtn, false);
        // Boosters left from an unfinished star exchange are kept. New ones are drawn
        // independently here, so both can be the same.
        if (m_exchangesItme0 < 0)
            m_exchangesItme0 = PickBooster(-1);
        if (m_exchangesItme1 < 0)
            m_exchangesItme1 = PickBooster(-1);
        if (m_ad)
            m_ad->SetActive(false);
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::ad_reward_window);
    });
}

// Updates the shown total and this window's own sum; the wallet is not touched in this method.
void GameResultWindow::GiftReceipt(int count1, int /*count2*/) {
    nowgold = m_totalRewardGold + count1;
    addgold = 0;
    RewardGoldSetting(false);
    m_totalRewardGold += count1;
    m_exchangesItme0 = m_exchangesItme1 = -1;
    ShowAd();
    // The cooldown begins with the receipt, not when the ad ends.
    if (TimeManager* time = TimeManager::Instance())
        time->SetAdGiftCoolTime();
}

void GameResultWindow::OnClickReservesCoin() {
    if (!m_aniEnd)
        return;
    if (m_ad)
        m_ad->SetActive(false);
    // Open may return nothing, so the result is checked; the CloseCall brings the native ad back
    // however the box window gets hidden.
    if (WindowManager* windows = WindowManager::Instance())
        if (BaseWindow* box = windows->Open(WindowIds::reserves_coin_window))
            box->CloseCall = [this] { ShowAd(); };
}
