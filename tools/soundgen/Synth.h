#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A value that moves exponentially from `from` to `to` over one note; 0 means off where allowed.
struct Sweep {
    double from = 0;
    double to = 0;
};

// How every note of one part sounds.
struct Voice {
    Wave wave = Wave::Sine;
    double volume = 0.5;
    double attack = 0.003;    // seconds of linear rise; every note starts from silence
    double curve = 2;         // after the attack the level falls as (1 - x)^curve to 0 at the note's end
    double duty = 0.5;        // square only: the high part of a period
    double vibratoDepth = 0;  // semitones
    double vibratoRate = 5;   // Hz
    double tremoloDepth = 0;  // 0..1
    double tremoloRate = 8;   // Hz
    Sweep lowpass;            // Hz, 0: off
    double highpass = 0;      // Hz, 0: off
    double detuneCents = 0;   // a second oscillator this far above, for a soft chorus
};

// One note. For noise a frequency above 0 is the rate at which a new random value is held.
struct Note {
    double start = 0;   // seconds
    double length = 0;  // seconds, release included
    Sweep frequency;    // Hz
    double velocity = 1;
};

struct Part {
    Voice voice;
    std::vector<Note> notes;
};

// Mixes the parts into `frames` samples at `rate` Hz. With `wrap` what rings past the end continues at
// the start, as it will when the clip loops. Noise draws from a stream seeded by `seed`, so a clip is the
// same on every run.
std::vector<double> Render(const std::vector<Part>& parts, size_t frames, int rate, bool wrap, uint64_t seed);

}  // namespace soundgen
