/*
 * Measures a clip's samples and judges the figures against fixed limits. Analyse condenses the
 * samples into a ClipStats, and CheckClip tests those numbers in order and returns the first
 * reason to refuse the clip.
 */
#include "ClipCheck.h"

#include <cmath>
#include <cstdlib>

#include "Params.h"

namespace soundgen {
namespace {

constexpr double kFullScale = 32768.0;
constexpr int kEdgeLimit = 164;  // 0.5 % of full scale: below an audible click
constexpr double kMinPeakDb = -30;
constexpr double kMinRmsDb = -50;
constexpr double kMaxEffectSeconds = 3;
constexpr double kMinMusicSeconds = 8;
constexpr double kMaxMusicSeconds = 16.5;

// Converts a level where 1 is full scale: 0.5 gives about -6 dB. Zero has no logarithm, so silence
// gets -200, the same value an unfilled ClipStats holds.
double Db(double level) {
    return level > 0 ? 20 * std::log10(level) : -200;
}

}  // namespace

ClipStats Analyse(const std::vector<int16_t>& samples, int rate) {
    ClipStats stats;
    if (samples.empty() || rate <= 0)
        return stats;
    int peak = 0;
    double sumSquares = 0;
    for (int16_t s : samples) {
        // Widening to int first matters for -32768, whose absolute value does not fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sumSquares += static_cast<double>(s) * s;
    }
    stats.seconds = static_cast<double>(samples.size()) / rate;
    stats.peakDb = Db(peak / kFullScale);
    stats.rmsDb = Db(std::sqrt(sumSquares / static_cast<double>(samples.size())) / kFullScale);
    stats.first = samples.front();
    stats.last = samples.back();
    return stats;
}

std::string CheckClip(const ClipDef& def, const ClipStats& stats) {
    // A peak of 32767 already counts as clipping. The limit goes through the same Db call as the
    // measured peak, so equal levels compare equal.
    if (stats.peakDb >= Db(32767 / kFullScale))
        return "clips (peak " + FormatNumber(stats.peakDb) + " dBFS)";
    // Clips without samples end here too, as their stats keep the -200 defaults.
    if (stats.peakDb < kMinPeakDb || stats.rmsDb < kMinRmsDb)
        return "is nearly silent (peak " + FormatNumber(stats.peakDb) + " dBFS, rms " +
               FormatNumber(stats.rmsDb) + " dBFS)";
    if (std::abs(stats.first) > kEdgeLimit || std::abs(stats.last) > kEdgeLimit)
        return "would click at an end (first sample " + std::to_string(stats.first) + ", last " +
               std::to_string(stats.last) + ")";
    if (def.music && (stats.seconds < kMinMusicSeconds || stats.seconds > kMaxMusicSeconds))
        return "is a tune of " + FormatNumber(stats.seconds) + " s; tunes loop every 8 to 16.5 s";
    if (!def.music && stats.seconds > kMaxEffectSeconds)
        return "is an effect of " + FormatNumber(stats.seconds) + " s; effects stay under 3 s";
    return {};
}

}  // namespace soundgen
