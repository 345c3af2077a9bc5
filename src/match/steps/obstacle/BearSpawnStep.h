#pragma once

#include <functional>
#include <vector>

#include "match/steps/BaseStep.h"

class Panel;

// At most one jelly bear arrives per turn, on a start cell drawn at random, every few turns while the
// bear goal is open and fewer bears than the stage's maximum are on the board. The last obstacle step.
class BearSpawnStep : public BaseStep {
  public:
    static constexpr float kGrowSeconds = 0.5f;

    std::vector<int> List_PanelIndex;  // start panels not drawn yet
    int SpwanCnt = 0;
    int Bear_Interval = 0;  // turns counted in which a bear could arrive

    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    void JellyBearSpawn(Panel* panel, std::function<void()> complete);

  private:
    bool MayArrive() const;
    // The start panel that gets the bear; null when every candidate is passed over.
    Panel* PickStart();
};
