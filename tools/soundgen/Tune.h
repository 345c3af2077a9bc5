#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Notes.h"
#include "Synth.h"

namespace soundgen {

// Collects the lines of one tune and turns them into parts. A tune is 4/4; its length is the sum of its
// chords, so it loops on a bar line.
//   tempo BPM
//   chords SYMBOL[/BEATS] ...        a bar each unless BEATS says otherwise; lines append
//   lead WAVE [voice keys] [grid=BEATS] [gate=G]
//   melody TOKEN ...                 note names, '-' holds, '.' rests, '|' checks a bar line
//   pad WAVE [voice keys] [oct=N] [gate=G]                   the chord, held
//   bass WAVE [voice keys] [oct=N] [gate=G] pattern=P        per bar: R 3 5 7 8 - .
//   arp WAVE [voice keys] [oct=N] [gate=G] pattern=P         per bar: chord tones 1..9 - .
//   drums [kick=P] [snare=P] [hat=P] [vol=V]                 per bar: x hit, o soft hit, . rest
class TuneBuilder {
  public:
    static bool IsTuneKeyword(std::string_view word);

    // False with `error` when the line does not parse.
    bool AddLine(std::string_view keyword, const std::vector<std::string>& args, std::string& error);
    // The parts and the loop length in seconds; false with `error` when the tune is incomplete.
    bool Build(std::vector<Part>& parts, double& length, std::string& error) const;

  private:
    struct Instrument {
        bool used = false;
        Voice voice;
        int octave = 4;
        double gate = 0.9;  // sounding part of each note's time; above 1 notes overlap (legato)
        double grid = 0.5;  // lead only: beats per melody token
        std::string pattern;
    };
    struct ChordSpan {
        double start = 0;  // beats
        double beats = 4;
        Chord chord;
    };

    bool ParseInstrument(Instrument& inst, const std::vector<std::string>& args, bool wantsPattern,
                         std::string& error) const;
    const Chord& ChordAt(double beat) const;
    double TotalBeats() const;
    bool BuildMelody(Part& part, std::string& error) const;
    bool BuildPattern(const Instrument& inst, bool arpeggio, Part& part, std::string& error) const;
    bool BuildDrums(std::vector<Part>& parts, std::string& error) const;
    Part BuildPad() const;

    double m_tempo = 0;
    std::vector<ChordSpan> m_chords;
    Instrument m_lead;
    Instrument m_pad;
    Instrument m_bass;
    Instrument m_arp;
    std::vector<std::string> m_melody;
    bool m_drums = false;
    std::string m_kick;
    std::string m_snare;
    std::string m_hat;
    double m_drumVolume = 0.35;
};

}  // namespace soundgen
