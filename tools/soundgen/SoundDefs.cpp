/*
 * Reads the text of the sound definitions into clips, each a [name] header followed by either
 * effect layers or tune lines. Parser walks the lines: a header closes the block before it and
 * opens the next, and other lines add to the open block. Layer lines become parts at once, while
 * tune lines collect in a TuneBuilder until the block is closed. The first error stops the run,
 * and the result then holds that error and no clips.
 */
#include "SoundDefs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "Params.h"
#include "Tune.h"

namespace soundgen {
namespace {

constexpr double kTail = 0.02;  // seconds of silence after an effect's last note

// Also strips '\r', so files with Windows line ends parse the same.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Drops a comment: '#' at the start of a word ("C#5" keeps its sharp).
std::string_view StripComment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// Runs of blanks separate words and never produce empty ones.
std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t')
            ++i;
        if (i > start)
            out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

// Clip names become file names: letters, digits, '_' and inner spaces only.
bool IsGoodName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.size() > 64)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ' ';
    });
}

// The settings of one layer line while it is being read. They are expanded into notes only at the
// end of the line, so keys may come in any order.
struct Layer {
    Part part;
    std::vector<double> pitches;  // Hz, one note each, `step` apart
    Sweep sweep;                  // for a single `f`
    bool hasFrequency = false;
    double step = 0.1;
    double bend = 0;  // semitones over each note of `notes`
    double start = 0;
    double length = 0.15;
    int repeat = 1;
    double every = 0;
};

// Applies one setting and returns false with error set when the key is unknown or the value is
// bad. Error must be empty on entry, as it alone tells a good voice setting from a bad one.
bool ParseLayerKey(Layer& layer, const KeyValue& kv, std::string& error) {
    if (ApplyVoiceKey(layer.part.voice, kv, error))
        return error.empty();
    if (kv.key == "f") {
        const std::optional<Sweep> sweep = ParseSweep(kv.value);
        if (!sweep) {
            error = "bad frequency '" + kv.value + "'";
            return false;
        }
        layer.sweep = *sweep;
        layer.hasFrequency = true;
        return true;
    }
    if (kv.key == "notes") {
        size_t at = 0;
        // The bound includes the size itself, so a trailing comma leads to one more, empty piece
        // and is refused. After the last piece, at is size + 1 and the loop ends.
        while (at <= kv.value.size()) {
            const size_t comma = std::min(kv.value.find(',', at), kv.value.size());
            const std::optional<double> hz =
                ParseFrequency(std::string_view(kv.value).substr(at, comma - at));
            if (!hz) {
                error = "bad note list '" + kv.value + "'";
                return false;
            }
            layer.pitches.push_back(*hz);
            at = comma + 1;
        }
        return true;
    }
    struct Setting {
        const char* key;
        double Layer::*field;
        double min;
        double max;
    };
    static constexpr Setting kSettings[] = {{"t", &Layer::start, 0, 10},
                                            {"d", &Layer::length, 0.005, 10},
                                            {"step", &Layer::step, 0, 2},
                                            {"bend", &Layer::bend, -36, 36},
                                            {"every", &Layer::every, 0, 5}};
    // Converted before the key is known. Text that is no number becomes NaN, which fails the range
    // tests below, and an unknown key still gets its own message.
    const double value = NumberOrNaN(kv.value);
    for (const Setting& s : kSettings) {
        if (kv.key != s.key)
            continue;
        if (!(value >= s.min && value <= s.max)) {
            error = "'" + kv.key + "' must be a number from " + FormatNumber(s.min) + " to " +
                    FormatNumber(s.max);
            return false;
        }
        layer.*s.field = value;
        return true;
    }
    if (kv.key == "rep") {
        // The range test comes first and the floor test refuses fractions, so the cast to int
        // below is exact.
        if (!(value >= 1 && value <= 64 && value == std::floor(value))) {
            error = "'rep' must be a whole number from 1 to 64";
            return false;
        }
        layer.repeat = static_cast<int>(value);
        return true;
    }
    error = "unknown layer setting '" + kv.key + "'";
    return false;
}

// The first word names the wave and the rest are settings. The result holds one note for each
// pitch in each repeat.
std::optional<Part> ParseLayer(const std::vector<std::string>& words, std::string& error) {
    Layer layer;
    const std::optional<Wave> wave = ParseWave(words[0]);
    if (!wave) {
        error = "unknown wave or keyword '" + words[0] + "'";
        return std::nullopt;
    }
    layer.part.voice.wave = *wave;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::optional<KeyValue> kv = SplitKeyValue(words[i]);
        if (!kv) {
            error = "expected key=value, not '" + words[i] + "'";
            return std::nullopt;
        }
        if (!ParseLayerKey(layer, *kv, error))
            return std::nullopt;
    }
    if (!layer.hasFrequency && layer.pitches.empty() && *wave == Wave::Noise)
        layer.hasFrequency = true;  // white noise: a new value every sample
    // Equal flags mean that both f and notes were given, or neither; exactly one source of pitch
    // is allowed.
    if (layer.hasFrequency == !layer.pitches.empty()) {
        error = "a layer needs either f= or notes= (noise may have neither)";
        return std::nullopt;
    }
    // Parsed frequencies are never negative, so -1 can mark the note that takes its pitch from f.
    // It also makes the loop below run once for a layer without a list.
    if (layer.pitches.empty())
        layer.pitches.push_back(-1);  // the single sweep
    // Semitones as a frequency ratio: a bend of 12 gives 2, so a listed note of 440 Hz glides to
    // 880. A layer with f ignores it, since its sweep already has both ends.
    const double bend = std::pow(2.0, layer.bend / 12.0);
    for (int r = 0; r < layer.repeat; ++r)
        for (size_t i = 0; i < layer.pitches.size(); ++i) {
            const double hz = layer.pitches[i];
            const Sweep sweep = hz < 0 ? layer.sweep : Sweep{hz, hz * bend};
            // With t=0.1, every=0.3 and step=0.1, the second note of the second repeat starts at
            // 0.1 + 0.3 + 0.1 = 0.5 s.
            const double start = layer.start + r * layer.every + static_cast<double>(i) * layer.step;
            layer.part.notes.push_back(Note{start, layer.length, sweep, 1});
        }
    return std::move(layer.part);
}

// Holds the state between lines: whether a block is open, whether it has tune lines, and the names
// used so far. While a block is open, its clip is the last one in m_result. Meant for one run, as
// Run moves the result out, and the file name must outlive it because only a view is kept.
class Parser {
  public:
    explicit Parser(std::string_view fileName) : m_fileName(fileName) {}

    Definitions Run(std::string_view text) {
        int lineNo = 0;
        size_t at = 0;
        // The bound lets a last line without a newline through. Text that ends in a newline yields
        // one more empty line, which Line ignores.
        while (at <= text.size() && m_result.error.empty()) {
            const size_t end = std::min(text.find('\n', at), text.size());
            ++lineNo;
            Line(Trim(StripComment(text.substr(at, end - at))), lineNo);
            at = end + 1;
        }
        // No header follows the last block, so it is completed here.
        if (m_result.error.empty())
            Finish(lineNo);
        if (m_result.error.empty() && m_result.clips.empty())
            Error(lineNo, "no clips defined");
        // Drops the clips read before the error, so a caller never gets a partial set.
        if (!m_result.error.empty())
            m_result.clips.clear();
        return std::move(m_result);
    }

  private:
    void Error(int line, const std::string& message) {
        // Keeps the first message; later ones could be mere consequences of it.
        if (m_result.error.empty())
            m_result.error = std::string(m_fileName) + ":" + std::to_string(line) + ": " + message;
    }

    void Line(std::string_view line, int lineNo) {
        if (line.empty())
            return;
        if (line.front() == '[') {
            // The previous block must be completed first, since Header appends a new clip and
            // resets the tune state. If that fails, the header is not read.
            Finish(lineNo);
            if (m_result.error.empty())
                Header(line, lineNo);
            return;
        }
        if (!m_open) {
            Error(lineNo, "a line before the first [name]");
            return;
        }
        // The line is trimmed and not empty, so there is at least one word and words[0] exists.
        const std::vector<std::string> words = Words(line);
        const std::vector<std::string> args(words.begin() + 1, words.end());
        std::string error;
        // A tune keyword marks the whole block as a tune. A mix with effect layers is not refused
        // here but in Finish, once the block is complete.
        if (TuneBuilder::IsTuneKeyword(words[0])) {
            m_isTune = true;
            if (!m_tune.AddLine(words[0], args, error))
                Error(lineNo, error);
        } else if (std::optional<Part> part = ParseLayer(words, error)) {
            m_result.clips.back().parts.push_back(std::move(*part));
        } else {
            Error(lineNo, error);
        }
    }

    void Header(std::string_view line, int lineNo) {
        const size_t close = line.find(']');
        if (close == std::string_view::npos) {
            Error(lineNo, "missing ']'");
            return;
        }
        ClipDef clip;
        // The text between the brackets, which is empty for "[]" and is then refused by the name
        // check.
        clip.name = std::string(line.substr(1, close - 1));
        clip.line = lineNo;
        if (!IsGoodName(clip.name)) {
            Error(lineNo, "bad clip name '" + clip.name + "' (letters, digits, '_' and inner spaces)");
            return;
        }
        // insert reports false in second when the name is already there, so this both tests and
        // records it.
        if (!m_names.insert(clip.name).second) {
            Error(lineNo, "clip '" + clip.name + "' is defined twice");
            return;
        }
        for (const std::string& word : Words(line.substr(close + 1))) {
            const std::optional<KeyValue> kv = SplitKeyValue(word);
            // Read through a plain string so g++ 12 at -O2 does not misjudge the optional as unset.
            const std::string valueText = kv ? std::string(kv->value) : std::string();
            // A word that is not key=value gets NaN, which fails both range tests below, so only
            // "loop" is accepted in that form.
            const double value = kv ? NumberOrNaN(valueText) : std::nan("");
            if (word == "loop") {
                clip.loop = true;
            } else if (kv && kv->key == "peak" && value >= -24 && value <= -1) {
                clip.peakDb = value;
            } else if (kv && kv->key == "len" && value > 0 && value <= 30) {
                clip.length = value;
            } else {
                Error(lineNo, "unknown or bad clip setting '" + word + "' (peak=-24..-1, len=SECONDS, loop)");
                return;
            }
        }
        // Appended only after every setting has passed, so a bad header never leaves a clip behind
        // or opens a block.
        m_result.clips.push_back(std::move(clip));
        m_open = true;
        m_isTune = false;
        // A fresh builder keeps the lines of an earlier tune out of this one.
        m_tune = TuneBuilder{};
    }

    // Completes the open block: a tune is built, an effect gets its length.
    void Finish(int lineNo) {
        // True before the first header, when there is nothing to complete.
        if (!m_open)
            return;
        m_open = false;
        ClipDef& clip = m_result.clips.back();
        std::string error;
        if (m_isTune && !clip.parts.empty()) {
            Error(clip.line, "clip '" + clip.name + "' mixes tune lines and effect layers");
            return;
        }
        if (m_isTune) {
            clip.music = true;
            // A length above zero at this point came from len=. Otherwise Build is handed the
            // clip's parts and length to fill in.
            if (clip.length > 0)
                Error(clip.line, "a tune's length comes from its chords; drop len=");
            else if (!m_tune.Build(clip.parts, clip.length, error))
                Error(clip.line, "tune '" + clip.name + "': " + error);
            return;
        }
        if (clip.parts.empty()) {
            Error(lineNo, "clip '" + clip.name + "' has no layers");
            return;
        }
        // Looks at every note, because the last one written need not end last when layers start at
        // different times or repeat.
        double end = 0;
        for (const Part& part : clip.parts)
            for (const Note& note : part.notes)
                end = std::max(end, note.start + note.length);
        // Without len= the length follows the notes: a single note at 0.1 s lasting 0.15 s gives
        // 0.27 s with the tail. A given len= is kept, and notes may end right on it.
        if (clip.length == 0)
            clip.length = end + kTail;
        else if (end > clip.length + 1e-9)
            Error(clip.line, "clip '" + clip.name + "' has notes past its len=");
    }

    std::string_view m_fileName;
    Definitions m_result;
    std::set<std::string> m_names;
    TuneBuilder m_tune;
    bool m_open = false;
    bool m_isTune = false;
};

}  // namespace

Definitions ParseDefinitions(std::string_view text, std::string_view fileName) {
    return Parser(fileName).Run(text);
}

}  // namespace soundgen
