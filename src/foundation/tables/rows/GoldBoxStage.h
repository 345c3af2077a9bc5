#pragma once

#include <tuple>

// One row of "Table/2_goldbox": a stage whose first clear opens a gold box.
struct GoldBoxStage {
    int index = 0;
    int stage = 0;  // stage number from 1; the first row naming a stage counts
    int gold = 0;   // coins in the box

    static constexpr auto Columns() {
        return std::make_tuple(&GoldBoxStage::index, &GoldBoxStage::stage, &GoldBoxStage::gold);
    }
};
