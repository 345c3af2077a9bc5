/*
 * Collects the lines of a tune and turns them into parts that Render can mix. AddLine stores one
 * line at a time, and Build, called after the last line, checks that the lines fit together and
 * makes the parts. The chords are the timeline: their total sets the clip's length and the number
 * of bars, and ChordAt gives bass and arp their pitches. Times stay in beats until a note is made,
 * when the tempo turns them into seconds. Problems come back as false with a message in `error`.
 */
#include "Tune.h"

#include <cmath>

#include "Params.h"

namespace soundgen {
namespace {

// Also the length of a chord written without one, and the span that each pattern is stretched
// over.
constexpr double kBeatsPerBar = 4;

// Root of a chord in the given octave, moved down one when it lies above G so chords stay near C.
int RootMidi(const Chord& chord, int octave, bool compact) {
    // MIDI numbering with octave 4 starting at 60: a root of 9 there gives 69, or 57 when compact.
    const int midi = 12 * (octave + 1) + chord.root;
    return compact && chord.root > 7 ? midi - 12 : midi;
}

// The n-th chord tone from the bottom (0-based), climbing octaves past the chord's own tones.
int ChordTone(const Chord& chord, size_t n) {
    // With intervals 0, 4, 7 the tone n = 4 is 4 + 12 = 16. The chord must have at least one
    // interval, or the remainder divides by 0.
    const size_t size = chord.intervals.size();
    return chord.intervals[n % size] + 12 * static_cast<int>(n / size);
}

// The gate scales the length but not the start: at 120 beats a minute, one beat at beat 3 with
// gate 0.8 starts at 1.5 s and lasts 0.4 s. Equal ends of the sweep keep the pitch steady.
Note MakeNote(double startBeat, double beats, double secondsPerBeat, double gate, double midi,
              double velocity) {
    const double hz = NoteFrequency(midi);
    return Note{startBeat * secondsPerBeat, beats * secondsPerBeat * gate, Sweep{hz, hz}, velocity};
}

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

}  // namespace

// AddLine takes a word it does not match for "arp", so a word must pass this test first. A new
// keyword needs an entry here and a branch there.
bool TuneBuilder::IsTuneKeyword(std::string_view word) {
    for (const char* k : {"tempo", "chords", "lead", "melody", "pad", "bass", "arp", "drums"})
        if (word == k)
            return true;
    return false;
}

// Repeated lines differ by keyword: chords and melody append, an instrument line replaces the
// earlier one, and a drums line changes just the settings it names. Tokens before a bad one stay
// stored, so a builder that has failed should not be built.
bool TuneBuilder::AddLine(std::string_view keyword, const std::vector<std::string>& args,
                          std::string& error) {
    if (keyword == "tempo") {
        const double tempo = args.size() == 1 ? NumberOrNaN(args[0]) : std::nan("");
        // Written as a negated range because NaN fails both comparisons; a missing, extra or
        // unreadable number is thus refused too.
        if (!(tempo >= 40 && tempo <= 240))
            return Fail(error, "tempo needs one number of beats a minute from 40 to 240");
        m_tempo = tempo;
        return true;
    }
    if (keyword == "chords") {
        for (const std::string& token : args) {
            const size_t slash = token.find('/');
            const std::optional<Chord> chord = ParseChord(std::string_view(token).substr(0, slash));
            const double beats = slash == std::string::npos
                                     ? kBeatsPerBar
                                     : NumberOrNaN(std::string_view(token).substr(slash + 1));
            if (!chord)
                return Fail(error, "unknown chord '" + token + "'");
            if (!(beats > 0 && beats <= 16))
                return Fail(error, "bad chord length in '" + token + "'");
            // TotalBeats is read before the push, so the new chord starts where the last one ends:
            // after lengths of 4 and 2 it starts at beat 6. ChordAt relies on there being no gaps.
            m_chords.push_back(ChordSpan{TotalBeats(), beats, *chord});
        }
        return true;
    }
    if (keyword == "melody") {
        // Kept as text until Build, since the lead's grid and the tempo may come on later lines.
        m_melody.insert(m_melody.end(), args.begin(), args.end());
        return true;
    }
    if (keyword == "drums") {
        m_drums = true;
        for (const std::string& token : args) {
            const std::optional<KeyValue> kv = SplitKeyValue(token);
            std::string* pattern = !kv                  ? nullptr
                                   : kv->key == "kick"  ? &m_kick
                                   : kv->key == "snare" ? &m_snare
                                   : kv->key == "hat"   ? &m_hat
                                                        : nullptr;
            // The steps are not checked here; BuildDrums refuses unknown ones.
            if (pattern) {
                *pattern = kv->value;
                continue;
            }
            const double vol = kv && kv->key == "vol" ? NumberOrNaN(kv->value) : std::nan("");
            if (!(vol >= 0 && vol <= 1))
                return Fail(error, "drums take kick=, snare=, hat= patterns and vol= from 0 to 1, not '" +
                                       token + "'");
            m_drumVolume = vol;
        }
        return true;
    }
    Instrument& inst = keyword == "lead"   ? m_lead
                       : keyword == "pad"  ? m_pad
                       : keyword == "bass" ? m_bass
                                           : m_arp;
    return ParseInstrument(inst, args, keyword == "bass" || keyword == "arp", error);
}

bool TuneBuilder::ParseInstrument(Instrument& inst, const std::vector<std::string>& args, bool wantsPattern,
                                  std::string& error) const {
    // Starts from the defaults, so nothing of an earlier line for the same instrument survives.
    inst = Instrument{};
    inst.used = true;
    const std::optional<Wave> wave = args.empty() ? std::nullopt : ParseWave(args[0]);
    if (!wave)
        return Fail(error, "an instrument line starts with its wave: sine, tri, square, saw or noise");
    inst.voice.wave = *wave;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::optional<KeyValue> kv = SplitKeyValue(args[i]);
        if (!kv)
            return Fail(error, "expected key=value, not '" + args[i] + "'");
        // True means the key belonged to the voice, even if its value was bad; the message tells
        // the two apart. `error` must therefore be empty on entry, or a good key would count as a
        // failure.
        if (ApplyVoiceKey(inst.voice, *kv, error)) {
            if (!error.empty())
                return false;
            continue;
        }
        // NaN for text such as a pattern, whose branch does not use the number. In the other
        // branches NaN fails the range and ends in the error.
        const double value = NumberOrNaN(kv->value);
        if (kv->key == "pattern" && wantsPattern) {
            inst.pattern = kv->value;
        } else if (kv->key == "oct" && value >= 1 && value <= 6 && value == std::floor(value)) {
            inst.octave = static_cast<int>(value);
        } else if (kv->key == "gate" && value > 0.1 && value <= 2) {
            inst.gate = value;
        } else if (kv->key == "grid" && value >= 0.125 && value <= 4) {
            inst.grid = value;
        } else {
            return Fail(error, "unknown or bad instrument setting '" + args[i] + "'");
        }
    }
    // BuildPattern divides the bar by the pattern's size, so an empty one must not get through.
    if (wantsPattern && inst.pattern.empty())
        return Fail(error, "this instrument needs pattern=");
    return true;
}

double TuneBuilder::TotalBeats() const {
    return m_chords.empty() ? 0 : m_chords.back().start + m_chords.back().beats;
}

// The tolerance gives a beat that rounding left just short of a boundary to the next chord. Needs
// at least one chord; Build makes sure of it before any pattern is built.
const Chord& TuneBuilder::ChordAt(double beat) const {
    for (const ChordSpan& span : m_chords)
        if (beat < span.start + span.beats - 1e-9)
            return span.chord;
    return m_chords.back().chord;
}

bool TuneBuilder::BuildMelody(Part& part, std::string& error) const {
    const double spb = 60.0 / m_tempo;
    const double stepsPerBar = kBeatsPerBar / m_lead.grid;
    part.voice = m_lead.voice;
    double step = 0;
    Note* open = nullptr;  // the note a '-' extends
    int bar = 1;
    for (const std::string& token : m_melody) {
        if (token == "|") {
            // Counted from the start of the tune: with a grid of 0.5 a bar has 8 steps, so the
            // second '|' must come after step 16. Bar lines are optional, and a melody without
            // them skips this check.
            if (std::abs(step - bar * stepsPerBar) > 1e-9)
                return Fail(error, "melody bar " + std::to_string(bar) + " does not end on the bar line");
            ++bar;
            continue;
        }
        if (token == "-") {
            if (!open)
                return Fail(error, "melody holds ('-') where no note sounds");
            // A hold adds a gated step, not a full one: steps of 0.25 s with gate 0.8 make a note
            // with two holds 0.6 s long.
            open->length += m_lead.grid * spb * m_lead.gate;
        } else if (token == ".") {
            open = nullptr;
        } else {
            const std::optional<int> midi = ParseNote(token);
            if (!midi)
                return Fail(error, "melody: '" + token + "' is not a note, '-', '.' or '|'");
            part.notes.push_back(MakeNote(step * m_lead.grid, m_lead.grid, spb, m_lead.gate, *midi, 1));
            // Taken anew after each push, because growing the vector may move the notes and leave
            // the old pointer dangling.
            open = &part.notes.back();
        }
        step += 1;
    }
    // A shorter melody is fine and leaves the rest to the other parts.
    if (step * m_lead.grid > TotalBeats() + 1e-9)
        return Fail(error, "the melody is longer than the chords");
    return true;
}

bool TuneBuilder::BuildPattern(const Instrument& inst, bool arpeggio, Part& part, std::string& error) const {
    const double spb = 60.0 / m_tempo;
    // The pattern is one bar, played again in every bar: 8 characters are half a beat each.
    const double stepBeats = kBeatsPerBar / static_cast<double>(inst.pattern.size());
    part.voice = inst.voice;
    const int bars = static_cast<int>(TotalBeats() / kBeatsPerBar);
    Note* open = nullptr;  // the note a '-' extends, also across a bar line
    for (int bar = 0; bar < bars; ++bar) {
        for (size_t i = 0; i < inst.pattern.size(); ++i) {
            const char c = inst.pattern[i];
            const double beat = bar * kBeatsPerBar + static_cast<double>(i) * stepBeats;
            const Chord& chord = ChordAt(beat);
            int interval = -1;
            // A held note keeps its pitch when the chord changes under it. A pattern that begins
            // with '-' fails, since nothing sounds yet in the first bar.
            if (c == '-') {
                if (!open)
                    return Fail(error, "pattern holds ('-') where no note sounds");
                open->length += stepBeats * spb * inst.gate;
                continue;
            }
            if (c == '.') {
                open = nullptr;
                continue;
            }
            if (arpeggio && c >= '1' && c <= '9') {
                // Digits count chord tones from the bottom, so '4' on a three-note chord is its
                // first tone an octave up.
                interval = ChordTone(chord, static_cast<size_t>(c - '1'));
            } else if (!arpeggio) {
                // The bass names its steps by their place in the chord, which needs three
                // intervals or more. '7' on a chord without a fourth tone falls back to 10
                // semitones.
                const bool seventh = chord.intervals.size() > 3;
                interval = c == 'R'   ? 0
                           : c == '3' ? chord.intervals[1]
                           : c == '5' ? chord.intervals[2]
                           : c == '7' ? (seventh ? chord.intervals[3] : 10)
                           : c == '8' ? 12
                                      : -1;
            }
            if (interval < 0)
                return Fail(error, std::string("pattern: unknown step '") + c + "'");
            // The arp's roots are pulled down near C like the pad's, while the bass keeps the
            // octave it was given.
            const int midi = RootMidi(chord, inst.octave, arpeggio) + interval;
            part.notes.push_back(MakeNote(beat, stepBeats, spb, inst.gate, midi, 1));
            open = &part.notes.back();
        }
    }
    return true;
}

Part TuneBuilder::BuildPad() const {
    const double spb = 60.0 / m_tempo;
    Part part{m_pad.voice, {}};
    for (const ChordSpan& span : m_chords) {
        // Keeps thick chords from sounding louder than thin ones: four tones get 0.5 each, three
        // about 0.58.
        const double velocity = 1 / std::sqrt(static_cast<double>(span.chord.intervals.size()));
        for (int interval : span.chord.intervals)
            part.notes.push_back(MakeNote(span.start, span.beats, spb, m_pad.gate,
                                          RootMidi(span.chord, m_pad.octave, true) + interval, velocity));
    }
    return part;
}

bool TuneBuilder::BuildDrums(std::vector<Part>& parts, std::string& error) const {
    // Soft kit: a low sine thump, a filtered noise snare with a little body, a short closed hat.
    struct Drum {
        const std::string* pattern;
        Voice voice;
        double length;
        Sweep pitch;
    };
    const auto voice = [](Wave wave, double volume, double curve) {
        Voice v;
        v.wave = wave;
        v.volume = volume;
        v.attack = 0.001;
        v.curve = curve;
        return v;
    };
    const Voice kick = voice(Wave::Sine, 1.0, 3);
    Voice snare = voice(Wave::Noise, 0.55, 4);
    snare.lowpass = {5000, 2500};
    snare.highpass = 900;
    const Voice body = voice(Wave::Triangle, 0.45, 3);
    Voice hat = voice(Wave::Noise, 0.3, 5);
    hat.highpass = 6500;
    // The snare is two layers on one pattern. A pitch of 0 makes the noise draw a new value for
    // every sample. Lengths are in seconds, so hits do not stretch with the tempo.
    const Drum drums[] = {{&m_kick, kick, 0.22, {140, 42}},
                          {&m_snare, snare, 0.16, {0, 0}},
                          {&m_snare, body, 0.08, {200, 160}},
                          {&m_hat, hat, 0.05, {0, 0}}};
    const double spb = 60.0 / m_tempo;
    const int bars = static_cast<int>(TotalBeats() / kBeatsPerBar);
    for (const Drum& drum : drums) {
        if (drum.pattern->empty())
            continue;
        Part part{drum.voice, {}};
        part.voice.volume *= m_drumVolume;
        // Each drum divides the bar by its own pattern, so a kick of 4 steps can run against a hat
        // of 8. The skip above keeps the size from being 0.
        const double stepBeats = kBeatsPerBar / static_cast<double>(drum.pattern->size());
        for (int bar = 0; bar < bars; ++bar)
            for (size_t i = 0; i < drum.pattern->size(); ++i) {
                const char c = (*drum.pattern)[i];
                if (c == '.')
                    continue;
                if (c != 'x' && c != 'o')
                    return Fail(error, std::string("drum pattern: unknown step '") + c + "'");
                const double start = (bar * kBeatsPerBar + static_cast<double>(i) * stepBeats) * spb;
                part.notes.push_back(Note{start, drum.length, drum.pitch, c == 'x' ? 1.0 : 0.5});
            }
        parts.push_back(std::move(part));
    }
    return true;
}

// Appends to `parts` and may leave some there on failure, while `length` is set on success alone.
// The order of the parts matters, as noise voices share one random stream in Render.
bool TuneBuilder::Build(std::vector<Part>& parts, double& length, std::string& error) const {
    if (m_tempo <= 0)
        return Fail(error, "the tune has no tempo line");
    const double beats = TotalBeats();
    // Also catches a tune without chords. The remainder is compared exactly, so lengths should add
    // up without rounding, as 1.5 and 2.5 do.
    if (beats <= 0 || std::fmod(beats, kBeatsPerBar) != 0)
        return Fail(error, "the chords must fill whole bars of 4 beats");
    // Fails when just one of the two is present.
    if (m_lead.used != !m_melody.empty())
        return Fail(error, "a lead line and melody lines go together");
    if (!m_lead.used && !m_pad.used && !m_bass.used && !m_arp.used)
        return Fail(error, "the tune has no instrument");
    if (m_lead.used) {
        parts.emplace_back();
        if (!BuildMelody(parts.back(), error))
            return false;
    }
    if (m_pad.used)
        parts.push_back(BuildPad());
    for (const auto* inst : {&m_bass, &m_arp}) {
        if (!inst->used)
            continue;
        parts.emplace_back();
        if (!BuildPattern(*inst, inst == &m_arp, parts.back(), error))
            return false;
    }
    if (m_drums && !BuildDrums(parts, error))
        return false;
    // 16 beats at 120 a minute give 8 s. Tails that ring past this are not counted.
    length = beats * 60.0 / m_tempo;
    return true;
}

}  // namespace soundgen
