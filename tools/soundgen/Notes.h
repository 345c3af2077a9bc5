#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace soundgen {

// MIDI number of a note name such as "C5", "F#4" or "Bb3" (A4 = 69); nullopt for anything else.
std::optional<int> ParseNote(std::string_view name);
double NoteFrequency(double midi);

// A chord symbol: root pitch class and the intervals above it, e.g. "Am" = {9, {0, 3, 7}}.
struct Chord {
    int root = 0;                // 0 = C .. 11 = B
    std::vector<int> intervals;  // semitones above the root, ascending, first 0
};

// Root letter with an optional '#' or 'b', then one of: (major), m, 7, m7, maj7, 6, m6, sus2, sus4, dim,
// aug, add9. Nullopt for anything else.
std::optional<Chord> ParseChord(std::string_view symbol);

}  // namespace soundgen
