#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "match/stage/MissionInfo.h"
#include "ui/GoalWidget.h"

namespace engine {
class UILabel;
}  // namespace engine
class Stage;

// The goals of the stage, shown before play. It closes on a tap or after kShowSeconds; closing starts
// play. Offers and its close animation come with the window system.
class MissionWindow : public engine::Component {
  public:
    static constexpr float kShowSeconds = 2.0f;

    // Scene settings.
    engine::UILabel* m_stageLabel = nullptr;
    std::vector<GoalWidget> m_goalIcons;

    // Shows one icon per goal with its count; an empty goal list shows none.
    void MissioninfoSetting(const Stage& stage);
    void Open();
    void Close();
    bool IsOpen() const;

    void OnClick(const engine::PointerEvent&) override { Close(); }

  private:
    engine::Task AutoClose();
    bool m_closing = false;
};
