#pragma once

#include "match/stage/enums/ConveyerBeltDir.h"
#include "match/stage/enums/ConveyerBeltType.h"

// One cell of a conveyor belt, carried as JSON text in the cell's ConveyerBelt panel record.
struct ConveyerBeltInfo {
    ConveyerBeltType Type = ConveyerBeltType::Start;
    ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;   // side pieces enter through
    ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;  // side pieces leave through; opposite = straight
    int WaropIndex = 0;  // cell index where the belt begins, same on all its cells

    bool operator==(const ConveyerBeltInfo&) const = default;
};
