#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// The match state of the stage being played.
enum class MatchState : int {
    PrepareGame = 0,  // set up, goals shown, no play yet
    Playing = 1,
    Shuffling = 2,
    BonusTime = 3,
    GameClear = 4,
    GameFail = 5,
};

template <>
struct EnumTable<MatchState> {
    static constexpr std::string_view kTypeName = "MatchState";
    static constexpr std::array<EnumEntry<MatchState>, 6> kEntries{{
        {MatchState::PrepareGame, "PrepareGame"},
        {MatchState::Playing, "Playing"},
        {MatchState::Shuffling, "Shuffling"},
        {MatchState::BonusTime, "BonusTime"},
        {MatchState::GameClear, "GameClear"},
        {MatchState::GameFail, "GameFail"},
    }};
};
