#pragma once

#include "pieces/items/SpecialItem.h"

// The cross line blaster of a T or plus.
class LineCItem : public SpecialItem {};
