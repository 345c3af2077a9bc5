#pragma once

#include "pieces/items/SpecialItem.h"

// The butterfly of a square.
class ButterFlyItem : public SpecialItem {};
