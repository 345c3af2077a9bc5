#include "ui/StageItemManager.h"

#include <algorithm>

#include "foundation/startup/GameManager.h"

void StageItemManager::Init(bool bRefresh) {
    GameManager* gm = GameManager::Instance();
    if (!gm)
        return;
    GameData& record = gm->m_GameData;
    CurrentStage = record.CurrentStage;
    TotalnowStage = record.CurrentStage;

    m_stages.clear();
    m_stages.reserve(static_cast<size_t>(std::max(LastStage, 0)));
    for (int index = 0; index < LastStage; ++index) {
        StageItem item;
        item.stage = index + 1;
        item.open = index <= CurrentStage;
        if (index < TotalnowStage)
            item.bestStars = record.GetBestStarCount(item.stage);
        m_stages.push_back(item);
    }
    if (bRefresh)
        ++m_refreshCount;
}
