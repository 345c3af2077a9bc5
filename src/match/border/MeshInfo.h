#pragma once

// One grid cell of the outline computation.
struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;  // marked: a playable cell (regions) or a non-playable one (holes)
    int Label = 0;       // 0: unlabelled
};
