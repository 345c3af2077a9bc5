/*
 * Adds the notes of all parts into one buffer of doubles. Render owns the buffer and one random
 * stream and hands both to RenderNote, which applies oscillators, filters, envelope and tremolo in
 * that order. Phases and filter states are local to a note, so notes share nothing but the stream
 * and the sum. The sum is neither scaled nor clipped here, so the caller must bring it into range.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/random/Random.h"

namespace soundgen {
namespace {

constexpr double kTau = 6.283185307179586;

// Band-limiting step correction: keeps square and saw voices from aliasing into a harsh buzz.
double PolyBlep(double t, double dt) {
    // The correction climbs from 0 to 1 in the step before a jump and from -1 back to 0 in the
    // step after, so both sides meet halfway. With dt at 0 neither branch runs, so nothing is
    // divided by it.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// An end at 0 has no ratio to follow, so the start value then holds throughout. 5000 to 2500 is
// about 3536 at x = 0.5.
double Glide(const Sweep& s, double x) {
    if (s.from <= 0 || s.to <= 0 || s.from == s.to)
        return s.from;
    return s.from * std::pow(s.to / s.from, x);
}

// One oscillator: its phase in [0, 1) and, for noise, the value held since the last wrap.
struct Oscillator {
    double phase = 0;
    double held = 0;

    double Next(Wave wave, double frequency, int rate, double duty, engine::Random& random) {
        const double dt = std::clamp(frequency / rate, 0.0, 0.5);
        double out = 0;
        switch (wave) {
            case Wave::Sine:
                out = std::sin(kTau * phase);
                break;
            case Wave::Triangle:
                out = 1 - 4 * std::abs(phase - 0.5);
                break;
            case Wave::Square:
                // Less the pulse's mean, so a narrow pulse carries no offset.
                out = (phase < duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                      PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt) - (2 * duty - 1);
                break;
            case Wave::Saw:
                out = 2 * phase - 1 - PolyBlep(phase, dt);
                break;
            case Wave::Noise:
                // A held value of 0 stands for none drawn yet, so the first sample draws. At 2205
                // Hz and a rate of 22050 a value lasts about ten samples.
                if (frequency <= 0 || phase + dt >= 1 || held == 0)
                    held = random.Range(-1.0f, 1.0f);
                out = held;
                break;
        }
        phase += dt;
        if (phase >= 1)
            phase -= 1;
        return out;
    }
};

// The attack takes at most half the note, so for a length above 0 the fall never divides by 0. An
// attack of 0 skips the first branch and its division.
double Envelope(const Voice& v, double t, double length) {
    const double attack = std::min(v.attack, length * 0.5);
    if (t < attack)
        return t / attack;
    const double x = (t - attack) / (length - attack);
    return x >= 1 ? 0 : std::pow(1 - x, v.curve);
}

// One-pole coefficient for a cutoff in Hz.
double PoleCoefficient(double cutoff, int rate) {
    return 1 - std::exp(-kTau * std::min(cutoff, rate * 0.45) / rate);
}

void RenderNote(const Voice& v, const Note& note, std::vector<double>& out, int rate, bool wrap,
                engine::Random& random) {
    const auto first = static_cast<size_t>(std::lround(note.start * rate));
    // Capped at the buffer's size, so a wrapped note needs no more than one subtraction to bring
    // its index back in range.
    const auto count = std::min(static_cast<size_t>(std::lround(note.length * rate)), out.size());
    if (count < 2 || first >= out.size())
        return;
    const double detune = std::pow(2.0, v.detuneCents / 1200.0);
    Oscillator main;
    Oscillator second;
    double low1 = 0;
    double low2 = 0;
    double highState = 0;
    const double highK = v.highpass > 0 ? PoleCoefficient(v.highpass, rate) : 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= out.size() && !wrap)
            break;
        if (at >= out.size())
            at -= out.size();
        const double t = static_cast<double>(i) / rate;
        const double x = static_cast<double>(i) / static_cast<double>(count);
        double f = Glide(note.frequency, x);
        if (v.vibratoDepth > 0)
            f *= std::pow(2.0, v.vibratoDepth * std::sin(kTau * v.vibratoRate * t) / 12.0);
        double s = main.Next(v.wave, f, rate, v.duty, random);
        if (v.detuneCents != 0)
            s = 0.5 * (s + second.Next(v.wave, f * detune, rate, v.duty, random));
        if (v.lowpass.from > 0) {
            const double k = PoleCoefficient(Glide(v.lowpass, x), rate);
            low1 += k * (s - low1);
            low2 += k * (low1 - low2);
            s = low2;
        }
        if (highK > 0) {
            highState += highK * (s - highState);
            s -= highState;
        }
        double level = Envelope(v, t, note.length) * v.volume * note.velocity;
        if (v.tremoloDepth > 0)
            level *= 1 - v.tremoloDepth * (0.5 + 0.5 * std::sin(kTau * v.tremoloRate * t));
        out[at] += s * level;
    }
}

}  // namespace

std::vector<double> Render(const std::vector<Part>& parts, size_t frames, int rate, bool wrap,
                           uint64_t seed) {
    std::vector<double> out(frames, 0.0);
    // Noise notes draw from this in turn, so adding or moving one changes the noise of those after
    // it.
    engine::Random random(seed);
    for (const Part& part : parts)
        for (const Note& note : part.notes)
            RenderNote(part.voice, note, out, rate, wrap, random);
    return out;
}

}  // namespace soundgen
