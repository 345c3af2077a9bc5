/*
 * Prices and carries out the continue offer after a lost stage. SetUI stores the loss type, fail
 * count and price and fills the view; CurrentOffer works out again on each press how the offer is
 * taken. The free, ad and coin routes meet in Apply, which closes the window and hands the bonus
 * to the mission manager. SetUI therefore has to run before the buttons are used.
 */
#include "ui/windows/GameContinueWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "match/MatchManager.h"
#include "match/mission/MissionManager.h"
#include "match/stage/MatchDefine.h"
#include "services/FirebaseManager.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowManager.h"

namespace {

constexpr int kTextMovesInfo = 44;
constexpr int kTextTimeBombInfo = 47;
constexpr int kTextGiveUp = 45;
constexpr int kTextContinue = 38;
constexpr const char* kFree = "FREE";

int StageIndex() {
    const MatchManager* match = MatchManager::Instance();
    // Without a match the index is 0, which IsFree compares with the free limit like a real stage.
    return match ? match->m_StageIndex : 0;
}

void LogEvent_UseGold(int stage, const char* kind, int gold) {
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->LogEvent_UseGold(stage, kind, gold);
}

}  // namespace

bool GameContinueWindow::IsFree() const {
    return StageIndex() <= MatchDefine::GameContinueFreeStageMax;
}

GameContinueWindow::Offer GameContinueWindow::CurrentOffer() const {
    // The free stages come first, so there neither the fail count nor ad readiness matters.
    if (IsFree())
        return Offer::Free;
    // Readiness is asked at the moment of the press, so the same first fail can be an ad now and
    // free a moment later.
    if (m_failCnt == 1)
        return WindowAds::IsAdRewardedReady() ? Offer::RewardedAd : Offer::Free;
    return Offer::Coins;
}

engine::GameObject* GameContinueWindow::CoinGroup() const {
    return m_nowgold ? m_nowgold->gameObject().Parent() : nullptr;
}

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    m_continueType = continueType;
    m_failCnt = failCnt;
    // The price entry follows the fail count and stops at 3: fails 1, 2 and 5 read entries 1, 2
    // and 3.
    m_continueGold = BuyPriceAt(failCnt == 1 ? 1 : failCnt == 2 ? 2 : 3);
    if (m_title)
        m_title->text = StageTitle();
    if (m_continueGoldLabel)
        m_continueGoldLabel->text = PlayerAssetManager::GroupDigits(m_continueGold);
    if (m_nowgold)
        m_nowgold->text = PlayerAssetManager::Instance().GetCoinSting();
    if (m_Endgame)
        m_Endgame->text = Text(kTextGiveUp);
    if (m_keepPlay)
        m_keepPlay->text = Text(kTextContinue);
    // The list is indexed by the enum's value, so its order in the scene must follow
    // GameContinueType.
    for (size_t i = 0; i < m_continueList.size(); ++i)
        WindowManager::SetActive(m_continueList[i], static_cast<int>(i) == static_cast<int>(continueType));

    // These starting values are the first fail past the free stages: the badge alone, with no
    // price and no coin display.
    bool priceShown = false, badgeShown = true, coinsShown = false;
    if (IsFree()) {
        // Replaces the price written above, so a free stage shows the word where the number would
        // be.
        if (m_continueGoldLabel)
            m_continueGoldLabel->text = kFree;
        priceShown = true;
        badgeShown = false;
    } else if (failCnt >= 2) {
        priceShown = true;
        badgeShown = false;
        coinsShown = true;
    }
    WindowManager::SetActive(m_continuGold, priceShown);
    if (m_freeContinue)
        WindowManager::SetActive(&m_freeContinue->gameObject(), badgeShown);
    WindowManager::SetActive(CoinGroup(), coinsShown);
    // Types 0 to 2 get the text about moves, later ones the time bomb text; a new enum value must
    // be placed with this split in mind.
    if (m_infoTxt)
        m_infoTxt->text = Text(static_cast<int>(continueType) <= 2 ? kTextMovesInfo : kTextTimeBombInfo);
}

void GameContinueWindow::Click_Continue() {
    if (!IsAccepting() || WindowAds::IsShowAd())
        return;  // already continuing, or its ad is on screen: a second press spends nothing
    PlaySound("play_click");
    PlaySound("buy");
    switch (CurrentOffer()) {
        case Offer::Coins:
            ContinuCoinChk();
            return;
        case Offer::RewardedAd: {
            // The reward comes frames later, after the ad closed: a checked handle, not `this`, and
            // only while this offer still stands.
            engine::Ref<GameContinueWindow> self(this);
            WindowAds::ShowRewardedVideo("Continue", [self] {
                if (GameContinueWindow* window = self.Get())
                    window->Apply();
            });
            return;
        }
        case Offer::Free:
            Apply();
            return;
    }
}

void GameContinueWindow::ContinuCoinChk() {
    PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    if (!wallet.IsCoin(m_continueGold)) {
        if (WindowManager* windows = WindowManager::Instance())
            windows->Open(WindowIds::shop_window);
        return;  // the offer stays open
    }
    // Paid before Apply, whose accepting check repeats the one Click_Continue made on the way
    // here.
    wallet.SubCoin(m_continueGold, true);
    Apply();
    LogEvent_UseGold(StageIndex(), "Continu", m_continueGold);
}

void GameContinueWindow::Apply() {
    if (!IsAccepting())
        return;  // given up, or taken, before the reward arrived
    // Closing first ends IsAccepting, so a second reward or press stops at the check above and the
    // bonus is given once.
    Close();
    if (MissionManager* missions = MissionManager::Instance())
        missions->ContinueBonus(m_continueType);
}

// The back key ends up here too, so it gives up the stage and does not merely hide the offer.
void GameContinueWindow::Click_EndGame() {
    if (!IsAccepting())
        return;
    PlaySound("play_click");
    PlaySound("buy");
    Close();
    if (WindowManager* windows = WindowManager::Instance())
        windows->Open(WindowIds::game_over_window);
}

void GameContinueWindow::nowGoldSetting() {
    const engine::GameObject* group = CoinGroup();
    // The amount is refreshed only while the coin group is switched on; SetUI writes it before
    // showing the group.
    if (m_nowgold && group && group->ActiveSelf())
        m_nowgold->text = PlayerAssetManager::Instance().GetCoinSting();
}
