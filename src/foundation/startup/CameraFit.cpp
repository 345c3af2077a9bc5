#include "foundation/startup/CameraFit.h"

#include <algorithm>
#include <cmath>

float CameraFit::Round2(float value) {
    // A float times 100 is exact in double (24 + 7 bits), so std::round sees the true half cases; doing
    // this in float would round 1.005f (really 1.00499...) up.
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

bool CameraFit::Compute(int windowWidth, int windowHeight, Sizes& out) {
    if (windowWidth <= 0 || windowHeight <= 0)
        return false;
    const float a = Round2(static_cast<float>(windowHeight) / static_cast<float>(windowWidth));
    if (a == 1.78f || a == 1.33f) {
        out = {kBoardSize, kUiSize};
        return true;
    }
    out.board = std::max(kBoardSize, Round2(a * kBoardPerRatio));
    out.ui = std::max(kUiSize, Round2(a * kUiPerRatio));
    return true;
}
