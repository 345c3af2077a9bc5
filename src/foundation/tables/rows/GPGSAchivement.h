#pragma once

#include <tuple>

// One row of "Table/9_gpgs": one rung of an achievement ladder. Rows of one kind follow each other
// in ladder order.
struct GPGSAchivement {
    int index = 0;
    int point = 0;  // game-services points of the achievement
    int type = 0;   // ladder kind: 0 stage reached, 2 stars owned, 3 combo, 4 stage score
    int value = 0;  // threshold

    static constexpr auto Columns() {
        return std::make_tuple(&GPGSAchivement::index, &GPGSAchivement::point, &GPGSAchivement::type,
                               &GPGSAchivement::value);
    }
};
