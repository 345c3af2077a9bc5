#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioRequest.h"

namespace engine {

// Playback positions of voices, advanced by frame time: the silent backend has no other clock and
// SDL_mixer reports no position.
class VoiceClocks {
  public:
    // A new voice id at position 0.
    VoiceId Start(double length, bool loop);
    void Remove(VoiceId voice) { m_clocks.erase(voice); }
    void Clear() { m_clocks.clear(); }
    bool Contains(VoiceId voice) const { return m_clocks.count(voice) != 0; }
    void SetPaused(VoiceId voice, bool paused);
    // Seconds into the clip, wrapped for a loop and held at the end otherwise; 0 for an unknown voice.
    double Time(VoiceId voice) const;
    // Advances every voice that is not paused.
    void Advance(double seconds);
    // Voices that do not loop and have reached their end.
    std::vector<VoiceId> Ended() const;
    std::vector<VoiceId> All() const;

  private:
    struct Entry {
        double length = 0;
        double elapsed = 0;
        bool loop = false;
        bool paused = false;
    };
    std::unordered_map<VoiceId, Entry> m_clocks;
    VoiceId m_next = 1;
};

}  // namespace engine
