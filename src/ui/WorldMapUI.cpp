#include "ui/WorldMapUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/wallet/PlayerAssetManager.h"

WorldMapUI* WorldMapUI::instance = nullptr;

void WorldMapUI::Awake() {
    instance = this;
    // Every wallet change made with a display refresh lands here while the map exists.
    m_assetsToken = PlayerAssetManager::OnAssetsChanged().Subscribe([this] { UpdateAssets(); });
}

void WorldMapUI::OnDestroy() {
    PlayerAssetManager::OnAssetsChanged().Unsubscribe(m_assetsToken);
    m_assetsToken = 0;
    if (instance == this)
        instance = nullptr;
}

void WorldMapUI::UpdateAssets() {
    const PlayerAssetManager& wallet = PlayerAssetManager::Instance();
    if (m_coinLabel)
        m_coinLabel->text = wallet.GetCoinSting();
    if (m_starLabel)
        m_starLabel->text = wallet.GetStarSting() + "/" + std::to_string(wallet.GetMaxExchangesStar());
    const bool full = wallet.IsMaxReservesCoin();
    if (m_reserveLabel) {
        m_reserveLabel->text = wallet.GetReservesCoinSting();
        if (!full)
            m_reserveLabel->text +=
                "/" + PlayerAssetManager::GroupDigits(PlayerAssetManager::RESERVES_COIN_MAX);
    }
    if (m_reserveFullAnim)
        m_reserveFullAnim->SetActive(full);
    if (m_exchangeReadyAnim)
        m_exchangeReadyAnim->SetActive(wallet.IsExchangesStar());
}
