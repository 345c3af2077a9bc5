#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SoundDefs.h"

namespace soundgen {

// What can be checked of a clip without listening to it.
struct ClipStats {
    double seconds = 0;
    double peakDb = -200;  // dBFS of the loudest sample
    double rmsDb = -200;
    int first = 0;  // the first and last samples: near zero, so a start or a loop joins without a click
    int last = 0;
};

ClipStats Analyse(const std::vector<int16_t>& samples, int rate);

// Empty when the clip passes, else the reason: clipping, silence, a click at an end, a wrong length.
std::string CheckClip(const ClipDef& def, const ClipStats& stats);

}  // namespace soundgen
