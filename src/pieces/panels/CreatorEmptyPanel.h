#pragma once

#include "pieces/panels/EmptyPanel.h"

// An empty cell that feeds new pieces: the cells below it spawn as if they were at the top. Placed
// and hit like a hole; the cell tells the two apart by kind.
class CreatorEmptyPanel : public EmptyPanel {};
