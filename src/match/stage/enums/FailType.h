#pragma once

// Why a stage failed.
enum class FailType : int {
    None = 0,
    Limit_Move = 1,
    TimeBombOver = 2,
    ShufflingOver = 3,
};
