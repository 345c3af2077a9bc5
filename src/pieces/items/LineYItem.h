#pragma once

#include "pieces/items/SpecialItem.h"

// The vertical line blaster of four in a row.
class LineYItem : public SpecialItem {};
