#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {
class AudioSource;
}

// One clip of the sound manager's table, under its clip name.
class Sound {
  public:
    std::shared_ptr<const engine::AudioClip> m_clip;  // never null in the table
    // The source this clip was last started on; null after it was stopped through this record. The
    // source may have moved on to another clip since, so users check its clip first.
    engine::AudioSource* m_playAudio = nullptr;
    // Engine time (s) of the frame this clip was last started in; negative before the first start.
    double m_playStartTime = -1;
};
