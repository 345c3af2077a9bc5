#pragma once

#include "pieces/items/SpecialItem.h"

// The horizontal line blaster of four in a column.
class LineXItem : public SpecialItem {};
