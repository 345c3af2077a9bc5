#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound loaded from resource bytes (WAV or Ogg Vorbis). Keeps the encoded bytes for the mixer, which
// decodes them to its device format on first play, and the facts every backend needs (length).
class AudioClip {
  public:
    enum class Format { Wav, OggVorbis };
    struct LoadResult {
        std::shared_ptr<AudioClip> clip;  // null on failure
        std::string error;
    };

    // Checks the bytes and reads the length; a clear error for anything else (never a partial clip).
    static LoadResult FromBytes(std::string name, std::span<const uint8_t> bytes);

    const std::string& Name() const { return m_name; }
    Format GetFormat() const { return m_format; }
    double Length() const { return m_length; }  // seconds
    int SampleRate() const { return m_sampleRate; }
    int Channels() const { return m_channels; }
    const std::vector<uint8_t>& EncodedBytes() const { return m_bytes; }

  private:
    AudioClip() = default;
    static std::string ReadWav(AudioClip& clip);
    static std::string ReadOggVorbis(AudioClip& clip);

    std::string m_name;
    Format m_format = Format::Wav;
    double m_length = 0;
    int m_sampleRate = 0;
    int m_channels = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine
