#pragma once

#include <tuple>

// One row of "Table/11_freecoin": the free-coin ad offer and the hot-time rewards.
struct FreeReward {
    int index = 0;
    int cooltime = 0;  // seconds; informative, the clock keeper owns the cool-down
    int type = 0;      // 0 coins, 1 a tool
    int kind = 0;      // tool number from 1
    int reward = 0;    // amount shown

    static constexpr auto Columns() {
        return std::make_tuple(&FreeReward::index, &FreeReward::cooltime, &FreeReward::type,
                               &FreeReward::kind, &FreeReward::reward);
    }
};
