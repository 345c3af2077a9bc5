#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Synth.h"

namespace soundgen {

// "key=value" as written in the definitions.
struct KeyValue {
    std::string key;
    std::string value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view token);
std::optional<double> ParseNumber(std::string_view text);
// The number, or NaN when the text is none: every range test then fails on it.
double NumberOrNaN(std::string_view text);
// Hz, or a note name ("A4").
std::optional<double> ParseFrequency(std::string_view text);
// "X" or "FROM:TO", each a frequency.
std::optional<Sweep> ParseSweep(std::string_view text);
std::optional<Wave> ParseWave(std::string_view text);
// Shortest readable form ("0.5", "1e-05").
std::string FormatNumber(double value);

// Voice settings shared by effect layers and instruments:
//   vol a k duty vib vibf trem tremf lp(sweep) hp det
// Returns false when `kv` is not one of them. When it is, `error` is set if its value is bad.
bool ApplyVoiceKey(Voice& voice, const KeyValue& kv, std::string& error);

}  // namespace soundgen
