#pragma once

// Live counters of the obstacle piece kinds (raised when a piece is shown, lowered when it is
// hidden), read by the spawn gates. The kinds themselves keep them up to date.
struct ObstacleCounts {
    static inline int SpiralCount = 0;
    static inline int DonutCount = 0;
    static inline int TimeBombCount = 0;
    static inline int ChameleonCount = 0;
    static inline int KeyCount = 0;

    static void ResetStatics() { SpiralCount = DonutCount = TimeBombCount = ChameleonCount = KeyCount = 0; }
};
