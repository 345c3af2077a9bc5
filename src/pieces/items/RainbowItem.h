#pragma once

#include "pieces/items/SpecialItem.h"

// The rainbow piece of five in a line.
class RainbowItem : public SpecialItem {};
