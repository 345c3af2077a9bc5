/*
 * Recognises a sound by its leading bytes and works out its sample rate, channel count and length.
 * FromBytes copies the bytes into a new clip, then passes it to the reader for that format. The
 * readers report through a string, where empty means success, and fill the clip in place; on an
 * error FromBytes drops the clip and returns only the message.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace engine {

namespace {

bool HasMagic(std::span<const uint8_t> bytes, size_t at, const char* magic) {
    const size_t n = std::strlen(magic);
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

// Assembled byte by byte, so neither the alignment of p nor the byte order of the host matters.
uint32_t ReadLe32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t ReadLe64(const uint8_t* p) {
    return uint64_t(ReadLe32(p)) | uint64_t(ReadLe32(p + 4)) << 32;
}

}  // namespace

AudioClip::LoadResult AudioClip::FromBytes(std::string name, std::span<const uint8_t> bytes) {
    // The constructor is private, which rules out std::make_shared here.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_bytes.assign(bytes.begin(), bytes.end());
    std::string error;
    if (HasMagic(bytes, 0, "RIFF") && HasMagic(bytes, 8, "WAVE")) {
        clip->m_format = Format::Wav;
        error = ReadWav(*clip);
    } else if (HasMagic(bytes, 0, "OggS")) {
        clip->m_format = Format::OggVorbis;
        error = ReadOggVorbis(*clip);
    } else {
        error = "not a WAV or Ogg file";
    }
    if (!error.empty())
        return {nullptr, "audio clip '" + clip->m_name + "': " + error};
    return {std::move(clip), {}};
}

std::string AudioClip::ReadWav(AudioClip& clip) {
    // SDL's own reader checks the chunks and decodes compressed formats; no audio device is needed.
    SDL_RWops* rw = SDL_RWFromConstMem(clip.m_bytes.data(), static_cast<int>(clip.m_bytes.size()));
    if (!rw)
        return SDL_GetError();
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The argument 1 makes SDL close rw, also when loading fails, so no path here has to.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length))
        return std::string("bad WAV: ") + SDL_GetError();
    // The decoded samples were needed only for their byte count, which is kept in length.
    SDL_FreeWAV(samples);
    // 16-bit stereo takes 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes at 44100 Hz are 44100
    // frames, or one second. The integer division below ignores an incomplete last frame.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (spec.freq <= 0 || frameBytes <= 0)
        return "bad WAV: no sample rate or channels";
    clip.m_sampleRate = spec.freq;
    clip.m_channels = spec.channels;
    clip.m_length = static_cast<double>(length / static_cast<Uint32>(frameBytes)) / spec.freq;
    return {};
}

std::string AudioClip::ReadOggVorbis(AudioClip& clip) {
    // Walks the pages: the first holds the Vorbis identification header (rate, channels); the last
    // granule position of the stream is its length in samples.
    const std::span<const uint8_t> b = clip.m_bytes;
    constexpr size_t kPageHeader = 27;
    size_t at = 0;
    uint32_t serial = 0;
    int64_t lastGranule = -1;
    bool first = true;
    while (at < b.size()) {
        if (!HasMagic(b, at, "OggS") || b.size() < at + kPageHeader)
            return "bad Ogg page at byte " + std::to_string(at);
        // Byte 26, the last of the fixed header, counts the entries of the size table that follows
        // it.
        const uint8_t segments = b[at + 26];
        if (b.size() < at + kPageHeader + segments)
            return "truncated Ogg page at byte " + std::to_string(at);
        size_t body = 0;
        // The body size is the sum of the table: entries 255, 255 and 10 make 520 bytes. Each size
        // is checked against the buffer before anything behind it is read.
        for (size_t i = 0; i < segments; ++i)
            body += b[at + kPageHeader + i];
        const size_t bodyAt = at + kPageHeader + segments;
        if (b.size() < bodyAt + body)
            return "truncated Ogg page at byte " + std::to_string(at);
        const uint32_t pageSerial = ReadLe32(&b[at + 14]);
        if (first) {
            // Identification packet: type 1, "vorbis", version, channels, rate.
            if (body < 16 || b[bodyAt] != 1 || !HasMagic(b, bodyAt + 1, "vorbis"))
                return "not an Ogg Vorbis stream";
            clip.m_channels = b[bodyAt + 11];
            clip.m_sampleRate = static_cast<int>(ReadLe32(&b[bodyAt + 12]));
            // A rate above the range of int turns negative in the cast and is refused here too,
            // which also keeps the division at the end away from zero.
            if (clip.m_channels == 0 || clip.m_sampleRate <= 0)
                return "bad Vorbis header";
            serial = pageSerial;
            // Only pages with the first page's serial count towards the length; pages of other
            // streams are stepped over, but must still be well formed.
            first = false;
        } else if (pageSerial == serial) {
            const auto granule = static_cast<int64_t>(ReadLe64(&b[at + 6]));
            if (granule >= 0)
                lastGranule = granule;  // -1: no packet ends on this page
        }
        at = bodyAt + body;
    }
    if (lastGranule < 0)
        return "Ogg stream holds no audio";
    // A last granule of 96000 at 48000 Hz gives 2 seconds.
    clip.m_length = static_cast<double>(lastGranule) / clip.m_sampleRate;
    return {};
}

}  // namespace engine
