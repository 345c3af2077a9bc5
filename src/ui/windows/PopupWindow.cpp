/*
 * Gives the pop-up windows their shared helpers over the table, match, sound and ad services. Each
 * helper looks its service up when called, and an absent one yields an empty text, a 0 or no
 * action instead of a failure.
 */
#include "ui/windows/PopupWindow.h"

#include "engine/scene/GameObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/TableDataManager.h"
#include "match/MatchManager.h"
#include "ui/windows/WindowAds.h"

namespace {

constexpr int kTextStage = 39;

}  // namespace

// The object is activated before it is filled, the same order WindowManager::OpenWindow keeps, but
// no back-key stack or dimmer is touched here.
void PopupWindow::Open() {
    gameObject().SetActive(true);
    OnInit();
}

std::string PopupWindow::Text(int textId) {
    const TableDataManager* tables = TableDataManager::Instance();
    return tables ? tables->GetLocalizeText(textId) : std::string();
}

std::string PopupWindow::StageTitle() {
    const MatchManager* match = MatchManager::Instance();
    return Text(kTextStage) + " " + (match ? match->GetStageText() : std::string());
}

int PopupWindow::BuyPriceAt(int entry) {
    const TableDataManager* tables = TableDataManager::Instance();
    // With three entries, 0 to 2 return a price, while -1 and 3 return 0.
    if (!tables || entry < 0 || static_cast<size_t>(entry) >= tables->m_buyprice.size())
        return 0;
    return tables->m_buyprice[static_cast<size_t>(entry)].buyprice;
}

void PopupWindow::PlaySound(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect(clip);
}

void PopupWindow::CloseBehindInterstitial(bool showAd) {
    if (!showAd) {
        Close();
        return;
    }
    // The window may be destroyed while the ad plays, so the continuation holds a Ref and closes
    // only what is still there.
    engine::Ref<PopupWindow> self(this);
    WindowAds::ShowInterstitial([self] {
        if (PopupWindow* window = self.Get())
            window->Close();
    });
}

void PopupWindow::RestartStage() {
    if (MatchManager* match = MatchManager::Instance())
        match->StartGame(match->m_StageIndex);
}

void PopupWindow::LeaveStage() {
    if (MatchManager* match = MatchManager::Instance())
        match->EndGame();
}
