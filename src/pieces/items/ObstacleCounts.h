#pragma once

// Live counters of the obstacle piece kinds (raised when a piece is shown, lowered when it is
// hidden), read by the spawn gates and the turn steps. The kinds themselves keep them up to date;
// each kind's class names its own as `m_Count`.
struct ObstacleCounts {
    static inline int SpiralCount = 0;
    static inline int DonutCount = 0;
    static inline int TimeBombCount = 0;
    static inline int ChameleonCount = 0;
    static inline int KeyCount = 0;
    static inline int JellyBearCount = 0;
    static inline int FoodCount = 0;

    static void ResetStatics() {
        SpiralCount = DonutCount = TimeBombCount = ChameleonCount = KeyCount = 0;
        JellyBearCount = FoodCount = 0;
    }
};
