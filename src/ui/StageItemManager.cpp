/*
 * Drives a scrolling stage list in which a few row objects are reused for many stages, and a
 * marker that sits on the newest open stage. Init builds one StageData per stage from the player
 * record; MyPostionSetting then places the list and its rows, and a row is handed its slice of
 * that data again whenever it is recycled. After a game StageSartSetting updates the stars, moves
 * the marker on and catches up with the record. TotalnowStage counts the cleared stages, so stage
 * TotalnowStage + 1 is the newest open one, while nowplaystage counts from 0.
 */
#include "ui/StageItemManager.h"

#include <algorithm>
#include <cmath>

#include "engine/resource/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/scroll/UIScrollView.h"
#include "engine/ui/scroll/UISpringPanel.h"
#include "engine/ui/scroll/UIWrapContent.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"
#include "foundation/store/ZipManager.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/wallet/PlayerAssetManager.h"
#include "ui/map/StageItem.h"
#include "ui/map/StageItemLien.h"

namespace {

constexpr float kSpringStrength = 8;
constexpr float kMarkerMoveSeconds = 0.1f;
constexpr int kRowsAboveNewest = 3;  // rows kept in view above the newest open stage's row

int GoldOf(const TableDataManager* tables, int stage, bool& found) {
    found = false;
    if (!tables)
        return 0;
    for (const GoldBoxStage& row : tables->m_GoldBoxStage)
        if (row.stage == stage) {
            found = true;
            return row.gold;
        }
    return 0;
}

}  // namespace

void StageItemManager::Awake() {
    SceneInstance::Awake();
    StageItem::ResetStatics();
}

void StageItemManager::OnDestroy() {
    // The callback captures this, so it must not outlive the manager.
    if (m_WrapContent)
        m_WrapContent->onInitializeItem = nullptr;
    SceneInstance::OnDestroy();
}

void StageItemManager::OnEnable() {
    if (!m_StageDatas.empty())
        StartMarkerTask();
}

bool StageItemManager::StageExists(int stage) const {
    if (m_stageExists)
        return m_stageExists(stage);
    return engine::Resources::Exists(ZipManager::ArchiveFile("Data/Stage/" + std::to_string(stage)));
}

// Taken from the first row that has items, or 4 while there is none; it is never 0, so the layout
// code can divide by it.
int StageItemManager::RowSize() const {
    for (const StageItemLien* row : m_NewStageItemLiens)
        if (row && row->ItemCount() > 0)
            return row->ItemCount();
    return 4;
}

float StageItemManager::PanelHeight() const {
    if (!m_SpringPnael)
        return 0;
    const engine::UIPanel* panel = m_SpringPnael->GetComponent<engine::UIPanel>();
    return panel ? panel->clipRect.height : 0;
}

// Stages count from 1: stage 1 is element 0, and 0 or a stage past the end gives null. The pointer
// goes stale when Init rebuilds the list.
StageData* StageItemManager::Entry(int stage) {
    if (stage < 1 || stage > static_cast<int>(m_StageDatas.size()))
        return nullptr;
    return &m_StageDatas[static_cast<size_t>(stage - 1)];
}

// A view into m_StageDatas, valid until the list is rebuilt. With 10 stages and 4 per row, row 2
// gives stages 9 and 10, and row 3 starts at 12 and is empty. Negative inputs are raised to 0
// before the cast, as they would wrap to huge sizes.
std::span<const StageData> StageItemManager::RowStages(int row, int perRow) const {
    const size_t first = static_cast<size_t>(std::max(row, 0)) * static_cast<size_t>(std::max(perRow, 0));
    if (row < 0 || perRow <= 0 || first >= m_StageDatas.size())
        return {};
    const size_t count = std::min(static_cast<size_t>(perRow), m_StageDatas.size() - first);
    return std::span<const StageData>(m_StageDatas).subspan(first, count);
}

void StageItemManager::Init(bool bRefresh) {
    if (m_WrapContent)
        m_WrapContent->onInitializeItem = [this](engine::GameObject* go, int wrapIndex, int realIndex) {
            OnInitailizeItem(go, wrapIndex, realIndex);
        };
    const GameManager* gm = GameManager::Instance();
    const int stored = gm ? gm->m_GameData.CurrentStage : 0;
    CurrentStage = TotalnowStage = std::clamp(stored, 0, std::max(LastStage, 0));
    IsNewStageClear = false;

    GameManager* record = GameManager::Instance();
    const TableDataManager* tables = TableDataManager::Instance();
    m_StageDatas.clear();
    m_StageDatas.reserve(static_cast<size_t>(std::max(LastStage, 0)));
    for (int i = 0; i < LastStage; ++i) {
        StageData d;
        d.StageNum = i + 1;
        // With 5 stages cleared, i = 5 still passes: stage 6 is open but not cleared, so it gets
        // neither stars nor an opened box below.
        d.StageOpne = CurrentStage >= i && StageExists(d.StageNum);
        d.Gold = GoldOf(tables, d.StageNum, d.isGoldBox);
        d.isGoldBoxOpen = d.isGoldBox && i < TotalnowStage;
        if (i < TotalnowStage && record)
            d.StarCount = record->m_GameData.GetBestStarCount(d.StageNum);
        m_StageDatas.push_back(d);
    }
    if (m_WrapContent) {
        // Rounded up: 10 stages in rows of 4 need (10 + 3) / 4 = 3 rows. The indices run downwards
        // from 0 to -2, which is why OnInitailizeItem takes the absolute value.
        const int rows = (LastStage + RowSize() - 1) / RowSize();
        m_WrapContent->minIndex = 1 - rows;
        m_WrapContent->maxIndex = 0;
    }
    MyPostionSetting();
    if (bRefresh) {
        ++m_refreshCount;
        ItemAllUpdata();
    }
    if (gameObject().ActiveInHierarchy())
        StartMarkerTask();
}

// ---- layout ----

int StageItemManager::PostionToIndex(float posY) const {
    const int s = m_WrapContent ? std::max(m_WrapContent->itemSize, 1) : 1;
    // Rows hang downwards, so y is negative: -300 with a row size of 100 gives row 3. Rounding
    // absorbs small offsets from whole rows.
    return std::abs(static_cast<int>(std::nearbyint(posY / static_cast<float>(s))));
}

void StageItemManager::MyPostionSetting() {
    if (!m_WrapContent || !m_SpringPnael)
        return;
    const float s = static_cast<float>(std::max(m_WrapContent->itemSize, 1));
    const float h = PanelHeight();
    const float a = TotalnowStage <= 3 ? static_cast<float>(kFewStagesLift) : 0.f;
    const int n = RowSize();
    const int rows = (LastStage + n - 1) / n;
    const int shown = static_cast<int>(m_NewStageItemLiens.size());

    // The list hangs from the top of the view (row 0 one row-half below it, lower while few stages
    // are open); the panel scrolls up to bring the newest open stage's row into view.
    const engine::UIPanel* panel = m_SpringPnael->GetComponent<engine::UIPanel>();
    // Taken once, at the first layout, before the spring below moves the panel; later calls
    // measure the scroll from it.
    if (!m_hasPanelRest) {
        m_hasPanelRest = true;
        m_panelRestY = m_SpringPnael->transform().LocalPosition().y;
    }
    // The gap of the lift counts as content, or the first touch would spring the list back up into it.
    if (auto* scroll = m_SpringPnael->GetComponent<engine::UIScrollView>())
        scroll->boundsProvider = [wrap = engine::Ref<engine::UIWrapContent>(m_WrapContent),
                                  a](engine::Rect& out) {
            engine::UIWrapContent* w = wrap.Get();
            if (!w || !w->ContentBounds(out))
                return false;
            out.height += a;
            return true;
        };
    const float scrolled = m_SpringPnael->transform().LocalPosition().y - m_panelRestY;
    // Adding back the distance scrolled so far gives the view's top at rest, so a new layout of a
    // scrolled list lands in the same place.
    const float restTop = panel ? panel->clipRect.y + panel->clipRect.height + scrolled : h * 0.5f;
    m_WrapContent->transform().SetLocalPosition({0, restTop - s * 0.5f - a, 0});

    const float maxScroll = std::max(0.f, static_cast<float>(rows) * s - h + a);
    // With 100 stages in rows of 4, a row size of 100 and a view 600 high, maxScroll is 1900. For
    // 41 cleared stages 41 / 4 - 3 = 7 rows, so the panel scrolls 700; for 5 it is -200, clamped
    // to 0.
    const float want = static_cast<float>(TotalnowStage / n - kRowsAboveNewest) * s;
    const float posY = std::clamp(want, 0.f, maxScroll);
    engine::UISpringPanel::Begin(*m_SpringPnael,
                                 {m_SpringPnael->transform().LocalPosition().x, m_panelRestY + posY, 0},
                                 kSpringStrength);

    // Starts the rows one above the target as a spare, and stops where the row objects end on the
    // last row: with 25 rows and 9 row objects, 16 is the limit.
    const int firstRow = std::clamp(PostionToIndex(posY) - 1, 0, std::max(rows - shown, 0));
    ItemAllRePostion({0, -static_cast<float>(firstRow) * s, 0});
    ItemAllUpdata();
}

void StageItemManager::ItemAllRePostion(engine::Vec3 start) {
    const float s = m_WrapContent ? static_cast<float>(m_WrapContent->itemSize) : 0.f;
    for (size_t i = 0; i < m_NewStageItemLiens.size(); ++i)
        if (StageItemLien* row = m_NewStageItemLiens[i])
            row->transform().SetLocalPosition({start.x, start.y - static_cast<float>(i) * s, start.z});
}

void StageItemManager::ItemAllUpdata() {
    for (StageItemLien* row : m_NewStageItemLiens) {
        if (!row)
            continue;
        // The row number comes from the position, so rows must be placed before this runs.
        const int k = PostionToIndex(row->transform().LocalPosition().y);
        row->Layout(k);
        row->Init(RowStages(k, row->ItemCount()));
    }
    ShowMarkerWhenLaidOut();
}

void StageItemManager::OnInitailizeItem(engine::GameObject* go, int /*wrapIndex*/, int realIndex) {
    StageItemLien* row = go ? go->GetComponent<StageItemLien>() : nullptr;
    if (!row)
        return;
    const int k = std::abs(realIndex);
    row->Layout(k);
    row->Init(RowStages(k, row->ItemCount()));
    ShowMarkerWhenLaidOut();
}

StageItem* StageItemManager::FindStageToStageIndex(int index) const {
    // Switched-off rows are skipped. Null is normal: it means that no row in use holds the stage
    // now.
    for (const StageItemLien* row : m_NewStageItemLiens)
        if (row && row->gameObject().ActiveSelf())
            if (StageItem* item = row->FindStageToStageIndex(index))
                return item;
    return nullptr;
}

StageItem* StageItemManager::FindLaidOut(int stage) {
    StageItem* item = FindStageToStageIndex(stage);
    // A new layout brings the rows round the newest stage, so a stage far from it can still be
    // missing and callers check for null.
    if (!item) {
        MyPostionSetting();
        item = FindStageToStageIndex(stage);
    }
    return item;
}

// ---- the marker ----

void StageItemManager::ShowMarkerWhenLaidOut() {
    if (!m_MyCharacter)
        return;
    // A recycled row takes the marker's button with it, so the marker follows the stage, not the
    // button.
    StageItem* newest = FindStageToStageIndex(TotalnowStage + 1);
    // The running tween owns the marker's position; parenting it now would make it jump. The
    // tween's end calls this again.
    if (newest && m_markerMoving)
        return;
    if (newest) {
        m_MyCharacter->transform().SetParent(&newest->transform(), false);
        m_MyCharacter->transform().SetLocalPosition({0, 0, 0});
    }
    m_MyCharacter->SetActive(newest != nullptr);
}

void StageItemManager::StartMarkerTask() {
    m_markerTask.Stop();
    m_markerTask = StartTask(MarkerTask());
}

engine::Task StageItemManager::MarkerTask() {
    co_await engine::NextFrame{};
    MyPostionSetting();
    if (m_WrapContent)
        m_WrapContent->WrapContent();
    // The button may not be laid out yet, so the search is repeated each frame until it turns up.
    while (!FindStageToStageIndex(TotalnowStage + 1))
        co_await engine::NextFrame{};
    ShowMarkerWhenLaidOut();
}

// ---- after a game ----

void StageItemManager::StageSartSetting(int cnt) {
    MyPostionSetting();
    const GameManager* gm = GameManager::Instance();
    const int recorded = gm ? gm->m_GameData.CurrentStage : CurrentStage;
    // The result window records a first clear of the newest stage in the player record.
    if (!IsNewStageClear && isNewStage() && recorded == TotalnowStage + 1)
        IsNewStageClear = true;
    const int played = nowplaystage + 1;
    // The stored best stars stand in for a result the result window did not hand over.
    if (GameManager* record = GameManager::Instance(); record && played >= 1 && played <= LastStage)
        cnt = std::max(cnt, record->m_GameData.GetBestStarCount(played));
    StageItem* item = FindStageToStageIndex(played);
    // More stars than shown are left to the button's StarDisplay. Otherwise NextStageMove goes
    // first, as it may clear IsNewStageClear, and FollowRecordedProgress does nothing while that
    // is set.
    if (item && item->StageData.StarCount < cnt) {
        item->StarDisplay(cnt);
    } else {
        UpdateStageData(played);
        NextStageMove();
        FollowRecordedProgress();
    }
    rewardstar = 0;
}

void StageItemManager::UpdateStageData(int stageIdx) {
    StageData* entry = Entry(stageIdx);
    GameManager* gm = GameManager::Instance();
    if (!entry || !gm)
        return;
    entry->StarCount = gm->m_GameData.GetBestStarCount(stageIdx);
}

void StageItemManager::NextStageMove() {
    // The marker moves only for a first clear of the newest stage: with 5 cleared that is stage 6,
    // whose nowplaystage is 5.
    if (m_StageDatas.empty() || TotalnowStage != nowplaystage || !IsNewStageClear)
        return;
    CharactermoveStart();
}

void StageItemManager::CharactermoveStart() {
    if (StageItem* item = FindLaidOut(TotalnowStage + 1); item && m_MyCharacter) {
        m_MyCharacter->transform().SetParent(&item->transform(), false);
        m_MyCharacter->transform().SetLocalPosition({0, 0, 0});
    }
    if (TotalnowStage + 1 >= LastStage)
        return;  // the last stage: nothing further to open
    CurrentStage += 1;
    TotalnowStage += 1;
    // The larger value wins, so a record that is already ahead is not set back.
    if (GameManager* gm = GameManager::Instance())
        gm->m_GameData.CurrentStage = std::max(gm->m_GameData.CurrentStage, CurrentStage);
    if (StageItem* next = FindLaidOut(TotalnowStage + 1); next && m_MyCharacter) {
        m_markerMoving = true;
        engine::Tweens::Move(m_MyCharacter, next->transform().Position(), kMarkerMoveSeconds)
            .SetLink(m_MyCharacter)
            .OnComplete([this] {
                // Cleared first, or ShowMarkerWhenLaidOut would return before parenting the
                // marker.
                m_markerMoving = false;
                ShowMarkerWhenLaidOut();
            });
    }
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffect("5m");
    IsNewStageClear = false;
    SecurityPlayerPrefs::SetInt("CurrentStage", CurrentStage);
    OpneStage(CurrentStage + 1);
}

void StageItemManager::FollowRecordedProgress() {
    const GameManager* gm = GameManager::Instance();
    if (!gm || IsNewStageClear)
        return;
    const int recorded = std::clamp(gm->m_GameData.CurrentStage, 0, std::max(LastStage, 0));
    if (recorded <= TotalnowStage)
        return;
    GameData& record = GameManager::Instance()->m_GameData;
    // From 5 to a recorded 7, stages 6 and 7 get their stars and boxes, and stages 7 and 8 are
    // opened.
    while (TotalnowStage < recorded) {
        if (StageData* cleared = Entry(TotalnowStage + 1)) {
            cleared->StarCount = std::max(cleared->StarCount, record.GetBestStarCount(cleared->StageNum));
            // A first clear's box is given even when its star display was skipped.
            if (cleared->isGoldBox && !cleared->isGoldBoxOpen) {
                // Set with the payment, so this box isn't paid again on a later pass.
                cleared->isGoldBoxOpen = true;
                PlayerAssetManager::Instance().AddCoin(cleared->Gold, true);
            }
        }
        ++TotalnowStage;
        OpneStage(TotalnowStage + 1);
    }
    CurrentStage = TotalnowStage;
    MyPostionSetting();
}

void StageItemManager::OpneStage(int index) {
    // A stage past the last has no entry, so the call after the final clear does nothing.
    StageData* entry = Entry(index);
    if (!entry)
        return;
    entry->StageOpne = StageExists(index);
    if (StageItem* item = FindStageToStageIndex(index))
        item->Init(entry);
    // The highlight moves with the newest stage.
    if (StageItem* before = FindStageToStageIndex(index - 1))
        if (const StageData* prev = Entry(index - 1))
            before->Init(prev);
}
