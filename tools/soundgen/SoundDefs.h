#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Synth.h"

namespace soundgen {

// One clip of the definitions file.
struct ClipDef {
    std::string name;
    int line = 0;        // where its block starts
    double peakDb = -3;  // the loudest sample is scaled to this level
    bool loop = false;   // played looping: its two ends must join
    bool music = false;  // a tune (see Tune.h)
    double length = 0;   // seconds
    std::vector<Part> parts;
};

struct Definitions {
    std::vector<ClipDef> clips;
    std::string error;  // "FILE:LINE: problem" when the text does not parse
};

// The definitions text. A block per clip:
//   [name] [peak=DB] [len=SECONDS] [loop]
// then either effect layers, one a line:
//   WAVE [voice keys] f=FREQ[:FREQ] | notes=N,N,... [step=S] [bend=SEMITONES] t=START d=LENGTH [rep=N
//   every=S]
// or the lines of a tune (Tune.h). FREQ is Hz or a note name; '#' at the start of a word begins a comment.
Definitions ParseDefinitions(std::string_view text, std::string_view fileName);

}  // namespace soundgen
