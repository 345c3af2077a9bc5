/*
 * Lays out one row of the winding path and fills it with stage data. Layout depends only on the
 * row index and sets positions, while Init sets what the buttons and dots show. Both read
 * m_PathDots in the same order, first the dots of each gap and then those of the turn, so a change
 * to that order must be made in both.
 */
#include "ui/map/StageItemLien.h"

#include <cmath>
#include <numbers>

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "ui/StageItemManager.h"
#include "ui/map/StageItem.h"

engine::Vec3 StageItemLien::ButtonPosition(int rowIndex, int i, int count) {
    constexpr int kColumns = static_cast<int>(std::size(kColumnX));
    // Odd rows run backwards: with four buttons, button 0 sits in column 0 on row 0 but in column
    // 3 on row 1, right under the end of the row above. The clamp keeps larger counts inside the
    // tables.
    const int column = rowIndex % 2 == 0 ? i : count - 1 - i;
    const int c = std::clamp(column, 0, kColumns - 1);
    return {kColumnX[c], kColumnY[c], 0};
}

void StageItemLien::Layout(int rowIndex) {
    const int n = ItemCount();
    for (int i = 0; i < n; ++i)
        if (Items[static_cast<size_t>(i)])
            Items[static_cast<size_t>(i)]->transform().SetLocalPosition(ButtonPosition(rowIndex, i, n));

    // Dots between neighbours, then half a circle down to the next row on the side the row ends.
    size_t dot = 0;
    auto place = [&](engine::Vec3 at) {
        if (dot < m_PathDots.size() && m_PathDots[dot])
            m_PathDots[dot]->transform().SetLocalPosition(at);
        // Counts even when the slot is null, so a missing dot leaves a gap and doesn't shift those
        // after it.
        ++dot;
    };
    for (int i = 0; i + 1 < n; ++i) {
        const engine::Vec3 a = ButtonPosition(rowIndex, i, n), b = ButtonPosition(rowIndex, i + 1, n);
        for (int d = 1; d <= m_dotsPerGap; ++d) {
            // Dividing by one more than the dot count keeps dots off the buttons. Two dots between
            // x -212 and -71 land at -165 and -118.
            const float t = static_cast<float>(d) / static_cast<float>(m_dotsPerGap + 1);
            place({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
        }
    }
    const engine::Vec3 end = ButtonPosition(rowIndex, n - 1, n);
    const float side = rowIndex % 2 == 0 ? 1.f : -1.f;
    const float r = m_rowHeight * 0.5f;
    // The turn gets whatever the gaps left over: of nine dots in a row of four buttons with two
    // per gap, three remain.
    const size_t turnDots = m_PathDots.size() > dot ? m_PathDots.size() - dot : 0;
    for (size_t d = 0; d < turnDots; ++d) {
        const float t = (static_cast<float>(d) + 1) / (static_cast<float>(turnDots) + 1);
        const float angle = std::numbers::pi_v<float> * (0.5f - t);  // from the top, round the side, down
        // The arc spans one row height, so it ends level with the next row's first button, and
        // 0.55 flattens it sideways. With three dots and height 200, the middle one has angle 0
        // and lies 55 outside the last button and 100 below it.
        place({end.x + side * std::cos(angle) * r * 0.55f, end.y - r + std::sin(angle) * r, 0});
    }
}

void StageItemLien::Init(std::span<const StageData> datas) {
    bool shown = false;
    for (size_t i = 0; i < Items.size(); ++i) {
        const bool has = i < datas.size();
        if (Items[i])
            Items[i]->Init(has ? &datas[i] : nullptr);
        shown = has;
    }
    // A dot is walked once the stage before it is cleared; the turn belongs to the row's last stage.
    const StageItemManager* map = StageItemManager::Instance();
    const int cleared = map ? map->TotalnowStage : 0;
    const size_t perGap = static_cast<size_t>(std::max(m_dotsPerGap, 0));
    const int lastStage = map ? map->LastStage : StageItemManager::kLastStage;
    for (size_t d = 0; d < m_PathDots.size(); ++d) {
        engine::UISprite* sprite = m_PathDots[d];
        if (!sprite)
            continue;
        // Finds the button a dot follows. With two dots per gap, dots 0 and 1 follow button 0, and
        // dots from 6 on follow button 3; the min holds the remaining turn dots on the last stage.
        const size_t before = perGap > 0 ? std::min(d / perGap, datas.size() ? datas.size() - 1 : 0) : 0;
        const int stage = before < datas.size() ? datas[before].StageNum : 0;
        const bool turn = perGap * (Items.size() > 0 ? Items.size() - 1 : 0) <= d;
        // The last row has no row below to turn to.
        sprite->gameObject().SetActive(stage > 0 && !(turn && stage >= lastStage));
        // For a row of stages 5 to 8 with 6 cleared, dots 0 to 3 are walked and the rest lie
        // ahead.
        sprite->color = stage > 0 && stage <= cleared ? m_walkedDot : m_aheadDot;
    }
    gameObject().SetActive(shown);
}

StageItem* StageItemLien::FindStageToStageIndex(int index) const {
    // The active check matters because a button hidden by a null Init keeps its old StageData and
    // would otherwise still match that stage.
    for (StageItem* item : Items)
        if (item && item->StageData.StageNum == index && item->gameObject().ActiveSelf())
            return item;
    return nullptr;
}
