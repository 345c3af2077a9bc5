#pragma once

#include "pieces/items/SpecialItem.h"

// The bomb of an L.
class BombItem : public SpecialItem {};
