#pragma once

#include <tuple>

// One row of "Table/4_daily_reward"; the daily reward window draws one row uniformly.
struct DailyReward {
    int index = 0;
    int type = 0;    // 0 coins, 1 one tool
    int reward = 0;  // coins for type 0, the tool index (0 to 2) for type 1
    int gold = 0;    // coins paid instead while the newest open stage index is 30 or less

    static constexpr auto Columns() {
        return std::make_tuple(&DailyReward::index, &DailyReward::type, &DailyReward::reward,
                               &DailyReward::gold);
    }
};
