#include "match/stage/Stage.h"

void Stage::CreateGravity() {
    // Pads to one entry per cell instead of appending 81 more each call, so a stage saved after
    // play keeps a list of the length the reader accepts.
    for (auto& entry : DropDirs) {
        if (entry.empty())
            entry.push_back(DROP_DIR::U);
        else
            entry.front() = DROP_DIR::U;
    }
    while (DropDirs.size() < static_cast<std::size_t>(kCells))
        DropDirs.push_back({DROP_DIR::U});
}
