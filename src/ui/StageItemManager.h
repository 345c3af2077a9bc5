#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/task/Task.h"
#include "foundation/startup/SceneInstance.h"
#include "ui/map/StageData.h"

namespace engine {
class GameObject;
class UIWrapContent;
}  // namespace engine

class StageItem;
class StageItemLien;

// The player's progress through the stages and the stage map that shows it: a scrolling list of rows
// of stage buttons (recycled as the list scrolls) with a marker on the newest open stage. Counters
// are 0-based: stage n has index n - 1.
class StageItemManager : public SceneInstance<StageItemManager> {
  public:
    static constexpr int kLastStage = 300;
    static constexpr int kFewStagesLift = 120;  // the map sits lower while only the first rows matter

    // Scene settings.
    std::vector<StageItemLien*> m_NewStageItemLiens;  // the recycled rows, in layout order
    engine::UIWrapContent* m_WrapContent = nullptr;   // recycles the rows; its itemSize is the row height
    engine::GameObject* m_SpringPnael = nullptr;      // the scroll panel: its UIPanel height, its spring move
    engine::GameObject* m_MyCharacter = nullptr;      // the marker on the newest open stage
    int LastStage = kLastStage;
    // Whether a stage has a stage file to play; a stage without one stays locked. Unset: the packed
    // resource "Data/Stage/<n>" exists.
    std::function<bool(int stage)> m_stageExists;

    int CurrentStage = 0;          // the stored progress; equal to TotalnowStage
    int TotalnowStage = 0;         // cleared stages: the index of the newest open stage
    int rewardstar = 0;            // stars of the game just finished (the result window sets it)
    int nowplaystage = 0;          // index of the stage being played (written when a stage starts)
    bool IsNewStageClear = false;  // the newest open stage was just cleared for the first time

    bool isLastStage() const { return TotalnowStage == LastStage; }
    bool isNewStage() const { return TotalnowStage == nowplaystage; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Rebuilds the stage list from the stored progress and lays the map out; `bRefresh` also redraws
    // the rows at once.
    void Init(bool bRefresh);
    // The map was entered after a game that won `cnt` stars.
    void StageSartSetting(int cnt);
    // Advances the newest open stage when the stage just played was its first clear.
    void NextStageMove();
    // Copies the stored best stars of stage `stageIdx` (a stage number) into its entry.
    void UpdateStageData(int stageIdx);
    // The laid-out button of stage number `index`, or null.
    StageItem* FindStageToStageIndex(int index) const;
    // Marks stage number `index` open and redraws its button.
    void OpneStage(int index);

    // Layout of the recycled rows.
    void MyPostionSetting();
    void ItemAllRePostion(engine::Vec3 start);
    void ItemAllUpdata();
    int PostionToIndex(float posY) const;
    void OnInitailizeItem(engine::GameObject* go, int wrapIndex, int realIndex);

    const std::vector<StageData>& Stages() const { return m_StageDatas; }
    int RefreshCount() const { return m_refreshCount; }
    // The stage entries of row `row` (empty past the end).
    std::span<const StageData> RowStages(int row, int perRow) const;
    // The entry of stage number `stage`, or null.
    StageData* Entry(int stage);

  private:
    bool StageExists(int stage) const;
    int RowSize() const;
    float PanelHeight() const;
    void StartMarkerTask();
    engine::Task MarkerTask();
    void ShowMarkerWhenLaidOut();
    void CharactermoveStart();
    // Catches up with progress recorded while the map was not looking (a clear whose star display
    // was cut short by going straight on to the next stage).
    void FollowRecordedProgress();
    StageItem* FindLaidOut(int stage);

    std::vector<StageData> m_StageDatas;  // index = stage number - 1
    int m_refreshCount = 0;
    bool m_hasPanelRest = false;  // the scroll panel's unscrolled height was taken
    float m_panelRestY = 0;
    bool m_markerMoving = false;  // the marker is on its way to the newly opened stage
    engine::TaskHandle m_markerTask;
};
