/*
 * Numbers the steps a turn passes through, counts them and pairs each number with its name.
 */
#pragma once

#include <array>

#include "match/stage/enums/EnumTable.h"

// The steps of a turn, in the order the turn passes them.
enum class StepType : int {
    Wait = 0,
    Shuffling = 1,
    Matching = 2,
    TimeBomb = 3,
    IceCream = 4,
    ConveyerBelt = 5,
    Chameleon = 6,
    MagicColor = 7,
    BearJump = 8,
    BearSpawn = 9,
    // Not a one-way end: from here the turn can return to Matching or Wait as well as go on to
    // Clear or Fail.
    Mission = 10,
    Clear = 11,
    Fail = 12,
};

// One more than the last value, 12 + 1; it has to be raised by hand with the enum, as does the
// array length below.
inline constexpr int kStepTypeCount = 13;

template <>
struct EnumTable<StepType> {
    static constexpr std::string_view kTypeName = "StepType";
    static constexpr std::array<EnumEntry<StepType>, 13> kEntries{{
        {StepType::Wait, "Wait"},
        {StepType::Shuffling, "Shuffling"},
        {StepType::Matching, "Matching"},
        {StepType::TimeBomb, "TimeBomb"},
        {StepType::IceCream, "IceCream"},
        {StepType::ConveyerBelt, "ConveyerBelt"},
        {StepType::Chameleon, "Chameleon"},
        {StepType::MagicColor, "MagicColor"},
        {StepType::BearJump, "BearJump"},
        {StepType::BearSpawn, "BearSpawn"},
        {StepType::Mission, "Mission"},
        {StepType::Clear, "Clear"},
        {StepType::Fail, "Fail"},
    }};
};
