/*
 * Keeps the wallet labels, the free-coin button and the coin count-up in step with state held
 * elsewhere. Wallet events arrive through a subscription and redraw the labels, while Update polls
 * the cool-down and ad readiness and restyles the button only when the wanted look changes. A coin
 * reward goes into the wallet first and is then animated: flight, AddMyCoin, CountUp. From start
 * to end of that animation the shared input gate, GameManager's IsTouch, is closed, and
 * m_holdingTouch records that this bar closed it, so whichever path ends the animation must reopen
 * the gate and clear the flag.
 */
#include "ui/WorldMapUI.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MapLinks.h"
#include "ui/map/MapPulse.h"

WorldMapUI* WorldMapUI::instance = nullptr;

namespace {

const engine::Color kGrey{0.55f, 0.55f, 0.55f, 1};
constexpr int kToolCount = PlayerAssetManager::ITEM_IDX_MAX - PlayerAssetManager::ITEM_IDX_MIN;

void Pulse(MapPulse* pulse, bool on) {
    if (pulse)
        pulse->Run(on);
}

void PlayEffect(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

// Returns the manager only while input is open, so a null result covers both a missing manager and
// a running animation.
GameManager* Touchable() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->IsTouch ? gm : nullptr;
}

void SetTouch(bool on) {
    if (GameManager* gm = GameManager::Instance())
        gm->IsTouch = on;
}

// The free-reward row offered now; null when the table has no such row.
const FreeReward* FreeRewardRow(int index) {
    const TableDataManager* tables = TableDataManager::Instance();
    if (!tables || index < 0 || index >= static_cast<int>(tables->m_FreeRewardlist.size()))
        return nullptr;
    return &tables->m_FreeRewardlist[static_cast<size_t>(index)];
}

// Falls back to row 0 without a game manager; FreeRewardRow still checks the range.
int FreeRewardIndex() {
    const GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.FreeRewardnowindex : 0;
}

}  // namespace

void WorldMapUI::Awake() {
    instance = this;
    // Every wallet change made with a display refresh lands here while the map exists.
    m_assetsToken = PlayerAssetManager::OnAssetsChanged().Subscribe([this] { UpdateAssets(); });
}

void WorldMapUI::OnDestroy() {
    PlayerAssetManager::OnAssetsChanged().Unsubscribe(m_assetsToken);
    m_assetsToken = 0;
    // Another bar may have registered itself before this one is destroyed; its pointer must
    // survive.
    if (instance == this)
        instance = nullptr;
}

void WorldMapUI::OnEnable() {
    // WantedCoinSetting never returns NONE, so the next Update sees a difference and restyles the
    // button, whatever changed while the bar was disabled.
    m_coinCoolSetting = CoinSetting::NONE;
    UpdateAdRemoveBtn();
}

void WorldMapUI::OnDisable() {
    // A flight or count-up cut short must not leave the screens without input.
    if (m_holdingTouch) {
        m_holdingTouch = false;
        // The coins are already in the wallet, so dropping the rest of the count loses nothing;
        // the label jumps to the total.
        m_addedCoin = 0;
        if (m_coinAniSprite)
            m_coinAniSprite->SetActive(false);
        if (m_myCoin) {
            m_myCoin->fontSize = kRestingFontSize;
            m_myCoin->text = PlayerAssetManager::Instance().GetCoinSting();
        }
        SetTouch(true);
    }
}

void WorldMapUI::Update() {
    const TimeManager* time = TimeManager::Instance();
    const CoinSetting wanted = WantedCoinSetting();
    if (wanted == CoinSetting::COOL && m_adCoinCoolTime && time) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(time->GetAdCoinCoolTime()).count();
        // Capped at 5999 seconds so the minutes stay at two digits: 125 gives "02:05", and
        // anything longer than the cap shows "99:59".
        const int left = static_cast<int>(std::clamp<long long>(seconds, 0, 99 * 60 + 59));
        if (left != m_coolSecondsShown || m_adCoinCoolTime->text.empty()) {  // the text changes once a second
            m_coolSecondsShown = left;
            char text[48];
            std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
            m_adCoinCoolTime->text = text;
        }
    }
    if (wanted != m_coinCoolSetting)
        AdCoinSetting();
}

void WorldMapUI::UpdateAssets() {
    const PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    // During a flight or count-up the label belongs to the animation; a refresh here would reveal
    // the final total too early.
    if (m_myCoin && !m_holdingTouch)
        m_myCoin->text = wallet.GetCoinSting();
    if (m_myStar)
        m_myStar->text = wallet.GetStarSting() + "/" + std::to_string(wallet.GetMaxExchangesStar());
    const bool full = wallet.IsMaxReservesCoin();
    if (m_reservesCoin) {
        m_reservesCoin->text = wallet.GetReservesCoinSting();
        if (!full)
            m_reservesCoin->text +=
                "/" + PlayerAssetManager::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX);
    }
    Pulse(m_reserveGoinTween, full);
    Pulse(m_statGiftTween, wallet.IsExchangesStar());
}

void WorldMapUI::ShopEvent(bool bCheck) {
    // Leaving when the icon is already in the requested state also keeps repeated calls from
    // running the pulse again.
    if (!m_shopEventIcon || m_shopEventIcon->ActiveSelf() == bCheck)
        return;
    m_shopEventIcon->SetActive(bCheck);
    Pulse(m_shopIconTween, bCheck);
}

void WorldMapUI::WorldmapStart() {
    if (StageItemManager* map = StageItemManager::Instance())
        map->StageSartSetting(map->rewardstar);
}

void WorldMapUI::UpdateAdRemoveBtn() {
    const GameManager* gm = GameManager::Instance();
    if (m_adRemoveBtn)
        m_adRemoveBtn->SetActive(!(gm && gm->m_GameData.AdsFreeChk));
}

// ---- the free-coin button ----

WorldMapUI::CoinSetting WorldMapUI::WantedCoinSetting() {
    const TimeManager* time = TimeManager::Instance();
    // The cool-down outranks ad readiness: a loaded video does not light the button until the time
    // is over.
    if (time && time->IsAdCoinCoolTime())
        return CoinSetting::COOL;
    return MapLinks::IsRewardedVideoReady() ? CoinSetting::READY : CoinSetting::NO_READY;
}

void WorldMapUI::SetAdCoinColor(bool ready) {
    const engine::Color c = ready ? engine::Color::White() : kGrey;
    if (!m_adCoinSprite)
        return;
    m_adCoinSprite->color = c;
    // When not ready, the pressed colour equals the resting grey, so a press gives no visible
    // response.
    if (auto* button = m_adCoinSprite->gameObject().GetComponent<engine::UIButton>())
        button->pressedColor = ready ? engine::Color{0.75f, 0.75f, 0.75f, 1} : kGrey;
}

void WorldMapUI::AdCoinSetting() {
    m_coinCoolSetting = WantedCoinSetting();
    const bool ready = m_coinCoolSetting == CoinSetting::READY;
    SetAdCoinColor(ready);
    Pulse(m_adCoinTween, ready);
    if (m_adCoinCoolTime)
        m_adCoinCoolTime->gameObject().SetActive(m_coinCoolSetting == CoinSetting::COOL);
}

void WorldMapUI::VideoRewardResultSetting() {
    // Set directly instead of asking WantedCoinSetting. Update compares again on its next run, so
    // the look lasts only as long as the time manager reports a cool-down.
    m_coinCoolSetting = CoinSetting::COOL;
    SetAdCoinColor(false);
    Pulse(m_adCoinTween, false);
    if (m_adCoinCoolTime)
        m_adCoinCoolTime->gameObject().SetActive(true);
}

void WorldMapUI::freecoinclick() {
    if (!Touchable())
        return;
    if (!MapLinks::IsRewardedVideoReady()) {
        MapLinks::OpenNotice(kNoVideoText);
        MapLinks::RequestRewardedVideo();
        return;
    }
    const TimeManager* time = TimeManager::Instance();
    if (time && time->IsAdCoinCoolTime())
        return;
    // The row is fixed at the click and carried by value through offer, video and grant, so the
    // reward matches the offer even if the current index moves meanwhile.
    const int row = FreeRewardIndex();
    const FreeReward* reward = FreeRewardRow(row);
    if (!reward)
        return;  // no offer in the table: nothing to watch for
    MapLinks::OpenFreeRewardOffer(*reward, [this, row] {
        if (gameObject().ActiveInHierarchy())
            StartTask(ShowFreeCoinAd(row));
    });
}

engine::Task WorldMapUI::ShowFreeCoinAd(int rewardRow) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The callback captures only the row number and looks the bar up when it runs, because the map
    // may be gone by the time the video ends.
    MapLinks::ShowRewardedVideo("WorldMap", [rewardRow] {
        if (WorldMapUI* bar = WorldMapUI::instance)
            bar->GrantFreeReward(rewardRow);
        else if (const FreeReward* row = FreeRewardRow(rewardRow); row && row->type == 0)
            PlayerAssetManager::Instance().AddCoin(row->reward, true);  // watched: never lost
    });
}

void WorldMapUI::GrantFreeReward(int rewardRow) {
    // The cool-down starts before the row is looked up, so it applies even when no reward row is
    // found.
    if (TimeManager* time = TimeManager::Instance())
        time->SetAdCoinCoolTime();
    VideoRewardResultSetting();
    const FreeReward* row = FreeRewardRow(rewardRow);
    if (!row)
        return;
    if (row->type == 1) {
        // Kinds in the table count from 1 and wallet items from 0: kind 3 adds one of item 2.
        PlayerAssetManager::Instance().AddItem(row->kind - 1, 1);
        MapLinks::OpenItemGet(1, row->kind - 1);
    } else if (row->type == 0) {
        GoldSetting(row->reward);
    }
}

// ---- coins ----

void WorldMapUI::GoldSetting(int rewardmoney) {
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    m_nowCoin = wallet.GetCoin();
    // Added without a display refresh, so the label keeps the old total for the count-up to start
    // from.
    wallet.AddCoin(rewardmoney, false);
    m_addedCoin = rewardmoney;
    const GameManager* gm = GameManager::Instance();
    if (!gm || gm->GetGameState() != GAMESTATE::WorldMap || !gameObject().ActiveInHierarchy())
        return;
    SetTouch(false);
    m_holdingTouch = true;
    if (!m_coinAniSprite) {
        AddMyCoin();
        return;
    }
    m_coinAniSprite->SetActive(true);
    m_coinAniSprite->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    engine::Tweens::Scale(m_coinAniSprite, 1.0f, m_coinAniSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetLink(m_coinAniSprite)
        .OnComplete([this] { AddMyCoin(); });
}

// Larger gains take larger steps to keep the count short: 300 runs in 6 frames of 50, 5000 in 25
// frames of 200, 5001 in 6 frames of 1000. Below 500000 no amount needs more than 50 frames.
int WorldMapUI::CountUpStep(int addedCoin) {
    if (addedCoin >= 500000)
        return 50000;
    if (addedCoin >= 50000)
        return 10000;
    if (addedCoin >= 5001)
        return 1000;
    if (addedCoin >= 500)
        return 200;
    if (addedCoin >= 100)
        return 50;
    return 20;
}

void WorldMapUI::AddMyCoin() {
    if (m_coinAniSprite)
        m_coinAniSprite->SetActive(false);
    if (!gameObject().ActiveInHierarchy()) {
        // No count-up will run on an inactive bar, so the gate closed for the flight has to be
        // reopened here.
        SetTouch(true);
        m_holdingTouch = false;
        return;
    }
    if (m_myCoin)
        m_myCoin->fontSize = kCountingFontSize;
    // Requires the coins to be in the wallet already. With 1300 in the wallet and 300 added,
    // counting starts at 1000.
    m_nowCoin = PlayerAssetManager::Instance().GetCoin() - m_addedCoin;
    PlayEffect("coin");
    m_moveGab = CountUpStep(m_addedCoin);
    // Closed again because a caller may come here without a flight, with the gate still open.
    SetTouch(false);
    m_holdingTouch = true;
    // Two running counts would both subtract from m_addedCoin and both move the label.
    m_countUp.Stop();
    m_countUp = StartTask(CountUp());
}

engine::Task WorldMapUI::CountUp() {
    // Nothing left to count still shows the total on the next frame.
    if (m_addedCoin <= 0)
        co_await engine::NextFrame{};
    while (m_addedCoin > 0) {
        // The last step may overshoot: 30 coins at step 20 show +20, then +40. The wallet's total
        // written after the loop corrects it.
        m_addedCoin -= m_moveGab;
        m_nowCoin += m_moveGab;
        if (m_myCoin)
            m_myCoin->text = std::to_string(m_nowCoin);
        co_await engine::NextFrame{};
    }
    m_holdingTouch = false;
    if (m_myCoin) {
        m_myCoin->text = PlayerAssetManager::Instance().GetCoinSting();
        m_myCoin->fontSize = kRestingFontSize;
    }
    SetTouch(true);
}

// ---- buttons ----

void WorldMapUI::OnClickCoinPlus() {
    if (!Touchable())
        return;
    PlayEffect("button_click");
    MapLinks::OpenWindow("shop_window");
}

void WorldMapUI::OnClickExchangesStar() {
    if (!PlayerAssetManager::Instance().IsExchangesStar())
        return;
    engine::Random& random = engine::Engine::Current().CosmeticRandom();
    // Picks are kept until the exchange goes through, so closing and reopening the window offers
    // the same pair.
    if (m_exchangesItme0 == -1)
        m_exchangesItme0 = random.Range(0, kToolCount);
    if (m_exchangesItme1 == -1)
        do {
            // Redrawn until it differs from the first; this ends only if there are at least two
            // tools.
            m_exchangesItme1 = random.Range(0, kToolCount);
        } while (m_exchangesItme1 == m_exchangesItme0);
    MapLinks::OpenStarExchange(m_exchangesItme0, m_exchangesItme1, [this] {
        PlayerAssetManager& wallet = PlayerAssetManager::Instance();
        // The price is read before the exchange counter advances. Only the second call asks for a
        // refresh, so the labels update once, with both changes in place.
        wallet.SubStar(wallet.GetMaxExchangesStar(), false);
        wallet.AddExchangesStar(1, true);
        m_exchangesItme0 = -1;
        m_exchangesItme1 = -1;
    });
}

void WorldMapUI::OnClickAdRmove() {
    MapLinks::BuyAdRemoval();
}

void WorldMapUI::OnClickReservesCoin() {
    MapLinks::OpenWindow("reserves_coin_window");
}
