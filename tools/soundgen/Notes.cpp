/*
 * Turns note names and chord symbols into numbers. Both parsers read the letter and accidental
 * through ParsePitchClass, then require the rest of the text to match exactly. NoteFrequency
 * converts a MIDI number to Hz in equal temperament.
 */
#include "Notes.h"

#include <cmath>
#include <string>
#include <utility>

namespace soundgen {
namespace {

// Pitch class of a letter with its optional accidental; `used` says how many characters it took.
std::optional<int> ParsePitchClass(std::string_view text, size_t& used) {
    static constexpr int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        return std::nullopt;
    int pc = kLetters[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        pc += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    // Wraps into 0..11: Cb is 0 - 1 and becomes 11, B# is 11 + 1 and becomes 0.
    return (pc + 12) % 12;
}

}  // namespace

std::optional<int> ParseNote(std::string_view name) {
    size_t used = 0;
    const std::optional<int> pc = ParsePitchClass(name, used);
    // Exactly one octave digit from 0 to 8 must follow, so "C", "C10" and "C9" are all refused.
    if (!pc || used + 1 != name.size() || name[used] < '0' || name[used] > '8')
        return std::nullopt;
    const int octave = name[used] - '0';
    // Cb and B# cross into the neighbouring octave.
    int midi = 12 * (octave + 1) + *pc;
    // The wrapped pitch class has lost the crossing: Cb4 comes out as 60 + 11 = 71, and taking off
    // 12 gives 59, the same as B3.
    if (name[0] == 'C' && used == 2 && name[1] == 'b')
        midi -= 12;
    if (name[0] == 'B' && used == 2 && name[1] == '#')
        midi += 12;
    return midi;
}

double NoteFrequency(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<Chord> ParseChord(std::string_view symbol) {
    static const std::pair<std::string_view, std::vector<int>> kQualities[] = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},   {"add9", {0, 4, 7, 14}},
    };
    size_t used = 0;
    const std::optional<int> root = ParsePitchClass(symbol, used);
    if (!root)
        return std::nullopt;
    const std::string_view quality = symbol.substr(used);
    // Compares the whole remainder, so "m7" is never taken for "m", and a bare root matches the
    // empty name, a major chord.
    for (const auto& [name, intervals] : kQualities)
        if (name == quality)
            return Chord{*root, intervals};
    return std::nullopt;
}

}  // namespace soundgen
