#include "ui/windows/PopupWindow.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "foundation/tables/TableDataManager.h"
#include "match/MatchManager.h"

namespace {

constexpr int kTextStage = 39;

}  // namespace

void PopupWindow::Open() {
    CloseCall = nullptr;
    gameObject().SetActive(true);
    OnInit();
}

void PopupWindow::Close() {
    if (!IsOpen())
        return;
    gameObject().SetActive(false);
    if (auto call = std::exchange(CloseCall, nullptr))
        call();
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
    if (!tables || entry < 0 || static_cast<size_t>(entry) >= tables->m_buyprice.size())
        return 0;
    return tables->m_buyprice[static_cast<size_t>(entry)].buyprice;
}

bool PopupWindow::IsOpen() const {
    return gameObject().ActiveSelf();
}

void PopupWindow::RestartStage() {
    if (MatchManager* match = MatchManager::Instance())
        match->StartGame(match->m_StageIndex);
}

void PopupWindow::LeaveStage() {
    if (MatchManager* match = MatchManager::Instance())
        match->EndGame();
}
