#pragma once

// One stage of the stage map, rebuilt from the player record by StageItemManager::Init.
struct StageData {
    int StageNum = 0;            // 1..LastStage; 0: no stage (a button that was never given one)
    bool StageOpne = false;      // playable: reached by the progress and its stage file exists
    bool isGoldBox = false;      // a gold-box table row names this stage
    bool isGoldBoxOpen = false;  // the box was given already
    int Gold = 0;                // coins in the box; 0 without one
    int StarCount = 0;           // best stars shown, 0..3
};
