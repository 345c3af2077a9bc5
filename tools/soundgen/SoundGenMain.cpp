// threematch_soundgen: synthesises every sound clip of the game from its text definitions.
//
//   threematch_soundgen --defs FILE --out DIR [--verbose]
//
// Writes DIR/<name>.wav (16-bit mono, 22050 Hz) for every clip and then DIR/SoundList.txt, the file names
// in definition order, which the game reads to find its clips. Every clip is checked before it is written
// (no clipping, not silent, both ends near zero, a sensible length, no two clips alike). The output
// depends only on the definitions: noise is seeded from the clip's name. Exit codes: 0 written, 1 a clip
// failed its check or a file could not be read or written, 2 bad arguments or definitions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "ClipCheck.h"
#include "Params.h"
#include "SoundDefs.h"
#include "WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/AtomicFile.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kRate = 22050;
constexpr const char* kListName = "SoundList.txt";
constexpr const char* kUsage = "usage: threematch_soundgen --defs FILE --out DIR [--verbose]\n";

struct Options {
    std::string defs;
    std::string out;
    bool verbose = false;
};

int Fail(int code, const std::string& problem, bool usage = false) {
    std::fprintf(stderr, "threematch_soundgen: %s\n%s", problem.c_str(), usage ? kUsage : "");
    return code;
}

std::optional<Options> ParseArgs(int argc, char** argv, std::string& problem) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
        } else if ((arg == "--defs" || arg == "--out") && i + 1 < argc) {
            (arg == "--defs" ? options.defs : options.out) = argv[++i];
        } else {
            problem = "unexpected argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.defs.empty() || options.out.empty()) {
        problem = "--defs and --out are required";
        return std::nullopt;
    }
    return options;
}

// FNV-1a: a seed that stays with the clip's name, whatever the order of the definitions.
uint64_t SeedOf(const std::string& name) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Renders, scales the loudest sample to the clip's peak and fades both ends over a few milliseconds so
// a start and a loop join never click (a loop's tails are already wrapped round to its start).
std::vector<int16_t> MasterClip(const soundgen::ClipDef& def, std::string& problem) {
    const auto frames = static_cast<size_t>(std::lround(def.length * kRate));
    std::vector<double> mix =
        soundgen::Render(def.parts, frames, kRate, def.music || def.loop, SeedOf(def.name));
    double peak = 0;
    for (double s : mix)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0) {
        problem = "renders to silence";
        return {};
    }
    const double gain = std::pow(10.0, def.peakDb / 20) / peak;
    const size_t fade =
        std::min(frames / 4, static_cast<size_t>(kRate * (def.music || def.loop ? 0.003 : 0.002)));
    std::vector<int16_t> samples(frames);
    for (size_t i = 0; i < frames; ++i) {
        double s = mix[i] * gain;
        const size_t edge = std::min(i, frames - 1 - i);
        if (edge < fade)
            s *= static_cast<double>(edge) / static_cast<double>(fade);
        samples[i] = static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
    }
    return samples;
}

std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The engine must accept what we write, with the format we meant.
std::string CheckReadBack(const std::string& name, const std::string& bytes, size_t frames) {
    const std::span<const uint8_t> view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    const engine::AudioClip::LoadResult loaded = engine::AudioClip::FromBytes(name, view);
    if (!loaded.clip)
        return "does not load: " + loaded.error;
    if (loaded.clip->SampleRate() != kRate || loaded.clip->Channels() != 1 ||
        std::abs(loaded.clip->Length() - static_cast<double>(frames) / kRate) > 1e-6)
        return "loads with the wrong format";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string problem;
    const std::optional<Options> options = ParseArgs(argc, argv, problem);
    if (!options)
        return Fail(kExitUsage, problem, true);
    const std::optional<std::string> text = ReadText(options->defs);
    if (!text)
        return Fail(kExitFailed, "cannot read " + options->defs);
    const soundgen::Definitions defs = soundgen::ParseDefinitions(*text, options->defs);
    if (!defs.error.empty())
        return Fail(kExitUsage, defs.error);

    std::error_code ec;
    std::filesystem::create_directories(options->out, ec);
    if (ec)
        return Fail(kExitFailed, "cannot make " + options->out + ": " + ec.message());

    std::map<std::vector<int16_t>, std::string> seen;  // samples -> clip, to catch two clips alike
    std::string list;
    for (const soundgen::ClipDef& def : defs.clips) {
        const std::vector<int16_t> samples = MasterClip(def, problem);
        const soundgen::ClipStats stats = soundgen::Analyse(samples, kRate);
        if (problem.empty())
            problem = soundgen::CheckClip(def, stats);
        if (problem.empty()) {
            if (auto [it, fresh] = seen.emplace(samples, def.name); !fresh)
                problem = "sounds exactly like '" + it->second + "'";
        }
        const std::string bytes = problem.empty() ? soundgen::EncodeWav(samples, kRate) : std::string();
        if (problem.empty())
            problem = CheckReadBack(def.name, bytes, samples.size());
        if (!problem.empty())
            return Fail(kExitFailed, options->defs + ":" + std::to_string(def.line) + ": clip '" + def.name +
                                         "' " + problem);
        const std::string file = def.name + ".wav";
        if (!engine::AtomicFile::Write(std::filesystem::path(options->out) / file, bytes, &problem, 0644))
            return Fail(kExitFailed, "cannot write " + file + ": " + problem);
        list += file + "\n";
        if (options->verbose)
            std::printf("%-22s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  ends %d / %d\n", def.name.c_str(),
                        stats.seconds, stats.peakDb, stats.rmsDb, stats.first, stats.last);
    }
    // Written last: its date tells the build that every clip is in place.
    if (!engine::AtomicFile::Write(std::filesystem::path(options->out) / kListName, list, &problem, 0644))
        return Fail(kExitFailed, std::string("cannot write ") + kListName + ": " + problem);
    return 0;
}
