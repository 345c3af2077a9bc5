#pragma once

#include <string>
#include <tuple>

// One row of "Table/8_buyprice". Callers address rows by position: 1 to 3 continue prices, 4 to 6
// tool packs, 7 to 9 the coins of star slots 1 to 3.
struct BuyPrice {
    int index = 0;
    std::string type;   // what the price is for ("continue", "item", "star"); for people reading the file
    int typeindex = 0;  // the position within its type
    int buyprice = 0;   // coins

    static constexpr auto Columns() {
        return std::make_tuple(&BuyPrice::index, &BuyPrice::type, &BuyPrice::typeindex, &BuyPrice::buyprice);
    }
};
