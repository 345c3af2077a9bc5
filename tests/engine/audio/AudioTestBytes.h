#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

// Sound files built in memory for the audio tests.
namespace engine::audiotest {

inline void PutLe(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Byte by byte: g++ 12 at -O2 misreads a range insert into an empty vector as an overflow.
inline void PutBytes(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
    for (uint8_t b : bytes)
        out.push_back(b);
}

inline void PutText(std::vector<uint8_t>& out, const std::string& text) {
    for (char c : text)
        out.push_back(static_cast<uint8_t>(c));
}

// A PCM WAV of a 440 Hz tone. `formatTag` 1 is PCM; anything else makes a file no reader accepts.
inline std::vector<uint8_t> MakeWav(double seconds, int rate = 22050, int channels = 1, int bits = 16,
                                    int formatTag = 1) {
    const int frames = static_cast<int>(std::lround(seconds * rate));
    const int blockAlign = channels * bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * blockAlign);
    std::vector<uint8_t> out;
    PutText(out, "RIFF");
    PutLe(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLe(out, 16, 4);
    PutLe(out, static_cast<uint64_t>(formatTag), 2);
    PutLe(out, static_cast<uint64_t>(channels), 2);
    PutLe(out, static_cast<uint64_t>(rate), 4);
    PutLe(out, static_cast<uint64_t>(rate * blockAlign), 4);
    PutLe(out, static_cast<uint64_t>(blockAlign), 2);
    PutLe(out, static_cast<uint64_t>(bits), 2);
    PutText(out, "data");
    PutLe(out, dataBytes, 4);
    for (int f = 0; f < frames; ++f) {
        const double s = std::sin(2 * 3.14159265358979 * 440 * f / rate) * 0.5;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8)
                out.push_back(static_cast<uint8_t>(128 + s * 127));
            else
                PutLe(out, static_cast<uint64_t>(static_cast<int16_t>(s * 32767)), 2);
        }
    }
    return out;
}

// One Ogg page (checksum left zero: only the layout matters to the clip reader).
inline void AppendOggPage(std::vector<uint8_t>& out, uint32_t serial, uint32_t sequence, int64_t granule,
                          const std::vector<uint8_t>& body) {
    PutText(out, "OggS");
    out.push_back(0);                      // version
    out.push_back(sequence == 0 ? 2 : 0);  // first page of the stream
    PutLe(out, static_cast<uint64_t>(granule), 8);
    PutLe(out, serial, 4);
    PutLe(out, sequence, 4);
    PutLe(out, 0, 4);
    std::vector<uint8_t> lacing;
    size_t left = body.size();
    do {
        const size_t n = left < 255 ? left : 255;
        lacing.push_back(static_cast<uint8_t>(n));
        left -= n;
    } while (left > 0 || lacing.back() == 255);
    out.push_back(static_cast<uint8_t>(lacing.size()));
    PutBytes(out, lacing);
    PutBytes(out, body);
}

inline std::vector<uint8_t> VorbisIdentification(int rate, int channels) {
    std::vector<uint8_t> id{1};
    PutText(id, "vorbis");
    PutLe(id, 0, 4);
    id.push_back(static_cast<uint8_t>(channels));
    PutLe(id, static_cast<uint64_t>(rate), 4);
    for (int i = 0; i < 3; ++i)
        PutLe(id, 0, 4);  // bitrates
    id.push_back(0xb8);
    id.push_back(1);
    return id;
}

// The page layout of an Ogg Vorbis file whose last granule position is `samples`.
inline std::vector<uint8_t> MakeOggLayout(int rate, int channels, int64_t samples) {
    std::vector<uint8_t> out;
    AppendOggPage(out, 77, 0, 0, VorbisIdentification(rate, channels));
    AppendOggPage(out, 77, 1, -1, std::vector<uint8_t>(300, 0x55));  // no packet ends here
    AppendOggPage(out, 77, 2, samples / 2, std::vector<uint8_t>(40, 0x33));
    AppendOggPage(out, 91, 0, samples * 10, std::vector<uint8_t>(20, 0x11));  // another stream: ignored
    AppendOggPage(out, 77, 3, samples, std::vector<uint8_t>(40, 0x44));
    return out;
}

}  // namespace engine::audiotest
