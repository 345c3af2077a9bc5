#pragma once

#include <string>
#include <tuple>

// One row of "Table/13_freeBox": a reward the flying gift box can offer. The running sums are not
// columns of the file; the reward box fills them before a draw.
struct FreeBox {
    int index = 0;
    int type = 0;      // 0 coins, 1 booster, 2 extra moves
    std::string kind;  // picture name; for a booster its digits give the booster number from 1
    int reward = 0;    // coins, booster count shown, or moves
    int rate1 = 0;     // draw weight
    int accumulateRate1 = 0;
    int rate2 = 0;  // second weight column, not drawn with
    int accumulateRate2 = 0;

    static constexpr auto Columns() {
        return std::make_tuple(&FreeBox::index, &FreeBox::type, &FreeBox::kind, &FreeBox::reward,
                               &FreeBox::rate1, &FreeBox::rate2);
    }
};
