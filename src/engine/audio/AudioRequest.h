#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Identifies one playing sound inside a backend; 0 names none.
using VoiceId = uint32_t;

// One request made of the silent backend, kept so tests can see what would have been heard.
struct AudioRequest {
    enum class Kind { Play, Stop, Pause, Resume, Volume, Pitch };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;
    bool loop = false;
    float volume = 1;  // after the master volume
    float pitch = 1;
    uint64_t frame = 0;  // the engine frame the request was made in (0 without an engine)
};

}  // namespace engine
