/*
 * Parses the values used in sound definitions: numbers, frequencies, sweeps, waves and voice
 * settings. The parsers build on each other, from ParseNumber through ParseFrequency to
 * ParseSweep, and return nullopt on bad text. ApplyVoiceKey uses them to write a single setting
 * into a Voice and reports bad values through an error string.
 */
#include "Params.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Notes.h"

namespace soundgen {

std::optional<KeyValue> SplitKeyValue(std::string_view token) {
    // Splits at the first '=', so "a=b=c" has the value "b=c". An empty key or an empty value is
    // refused.
    const size_t eq = token.find('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == token.size())
        return std::nullopt;
    return KeyValue{std::string(token.substr(0, eq)), std::string(token.substr(eq + 1))};
}

std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used, which refuses "12x". from_chars also accepts "inf" and "nan",
    // so the finite test is needed as well.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double NumberOrNaN(std::string_view text) {
    return ParseNumber(text).value_or(std::nan(""));
}

std::optional<double> ParseFrequency(std::string_view text) {
    // Trying the note first is unambiguous: note names start with a capital letter from A to G,
    // which no decimal number does.
    if (const std::optional<int> midi = ParseNote(text))
        return NoteFrequency(*midi);
    const std::optional<double> hz = ParseNumber(text);
    if (!hz || *hz < 0 || *hz > 20000)
        return std::nullopt;
    return hz;
}

std::optional<Sweep> ParseSweep(std::string_view text) {
    const size_t colon = text.find(':');
    // Without a colon substr takes the whole text, and the same value serves both ends, giving a
    // constant sweep. "200:" fails because its second half is empty.
    const std::optional<double> from = ParseFrequency(text.substr(0, colon));
    const std::optional<double> to =
        colon == std::string_view::npos ? from : ParseFrequency(text.substr(colon + 1));
    if (!from || !to)
        return std::nullopt;
    return Sweep{*from, *to};
}

std::optional<Wave> ParseWave(std::string_view text) {
    static constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                                   {"tri", Wave::Triangle},
                                                                   {"square", Wave::Square},
                                                                   {"saw", Wave::Saw},
                                                                   {"noise", Wave::Noise}};
    for (const auto& [name, wave] : kWaves)
        if (text == name)
            return wave;
    return std::nullopt;
}

std::string FormatNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

bool ApplyVoiceKey(Voice& voice, const KeyValue& kv, std::string& error) {
    // Pairs a key with the Voice member it sets and the inclusive range allowed, so a plain
    // numeric setting needs only a new row.
    struct Setting {
        const char* key;
        double Voice::*field;
        double min;
        double max;
    };
    static constexpr Setting kSettings[] = {
        {"vol", &Voice::volume, 0, 1},        {"a", &Voice::attack, 0.0005, 2},
        {"k", &Voice::curve, 0.1, 8},         {"duty", &Voice::duty, 0.05, 0.95},
        {"vib", &Voice::vibratoDepth, 0, 12}, {"vibf", &Voice::vibratoRate, 0, 60},
        {"trem", &Voice::tremoloDepth, 0, 1}, {"tremf", &Voice::tremoloRate, 0, 60},
        {"hp", &Voice::highpass, 0, 11000},   {"det", &Voice::detuneCents, -100, 100},
    };
    // Handled apart from the table because the cutoff is a Sweep, not a single double.
    if (kv.key == "lp") {
        const std::optional<Sweep> sweep = ParseSweep(kv.value);
        if (!sweep)
            error = "bad low-pass cutoff '" + kv.value + "'";
        else
            voice.lowpass = *sweep;
        return true;
    }
    for (const Setting& s : kSettings) {
        if (kv.key != s.key)
            continue;
        const double value = NumberOrNaN(kv.value);
        // Written as a negated range test so that NaN, which fails every comparison, lands in the
        // error branch.
        if (!(value >= s.min && value <= s.max))
            error = "'" + kv.key + "' must be a number from " + FormatNumber(s.min) + " to " +
                    FormatNumber(s.max) + ", not '" + kv.value + "'";
        else
            voice.*s.field = value;
        // True means the key was recognised, even if its value was bad, so the caller must look at
        // error before trusting the setting.
        return true;
    }
    return false;
}

}  // namespace soundgen
