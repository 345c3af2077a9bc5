#pragma once

// Constants of the match engine.
struct MatchDefine {
    static constexpr int MaxX = 9;  // columns
    static constexpr int MaxY = 9;  // rows
    static constexpr int MaxColor = 6;
    static constexpr float BoardWidth = 0.72f;  // cell spacing along x, world units
    static constexpr float BoardHeight = 0.72f;
    static constexpr int RewardBoxStageMin = 23;
    static constexpr int GameContinueFreeStageMax = 20;
    static constexpr int AppearColorMin = 4;  // the hard mode leaves at least this many colours

    static constexpr int CellCount = MaxX * MaxY;
    static constexpr int Index(int x, int y) { return x + MaxX * y; }
    static constexpr bool OnBoard(int x, int y) { return x >= 0 && x < MaxX && y >= 0 && y < MaxY; }
};
