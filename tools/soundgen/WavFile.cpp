/*
 * Builds a whole WAV file in memory, a 44-byte header and then the samples, with numbers written
 * low byte first.
 */
#include "WavFile.h"

namespace soundgen {
namespace {

// Shifting makes the result independent of host byte order: 44100 in 4 bytes gives 44 AC 00 00.
void PutLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWav(const std::vector<int16_t>& samples, int rate) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Size of what follows this field, so the header counts without its first 8 bytes.
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);  // format chunk size
    PutLe(out, 1, 2);   // PCM
    PutLe(out, 1, 2);   // mono
    PutLe(out, static_cast<uint32_t>(rate), 4);
    PutLe(out, static_cast<uint32_t>(rate * 2), 4);  // bytes a second
    PutLe(out, 2, 2);                                // bytes a frame
    PutLe(out, 16, 2);                               // bits a sample
    out += "data";
    PutLe(out, dataBytes, 4);
    // Negative samples keep their two's complement bits: -2 becomes FE FF.
    for (int16_t s : samples)
        PutLe(out, static_cast<uint16_t>(s), 2);
    return out;
}

}  // namespace soundgen
