#include "engine/audio/VoiceClocks.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times summed in floating point fall a hair short of a length that is a whole number of frames.
constexpr double kEndTolerance = 1e-6;
}  // namespace

VoiceId VoiceClocks::Start(double length, bool loop) {
    if (m_next == 0)
        m_next = 1;  // skip the null id after wrapping
    const VoiceId id = m_next++;
    m_clocks[id] = Entry{std::max(length, 0.0), 0, loop, false};
    return id;
}

void VoiceClocks::SetPaused(VoiceId voice, bool paused) {
    if (auto it = m_clocks.find(voice); it != m_clocks.end())
        it->second.paused = paused;
}

double VoiceClocks::Time(VoiceId voice) const {
    auto it = m_clocks.find(voice);
    if (it == m_clocks.end())
        return 0;
    const Entry& e = it->second;
    if (e.length <= 0)
        return 0;
    return e.loop ? std::fmod(e.elapsed, e.length) : std::min(e.elapsed, e.length);
}

void VoiceClocks::Advance(double seconds) {
    for (auto& [id, e] : m_clocks)
        if (!e.paused)
            e.elapsed += seconds;
}

std::vector<VoiceId> VoiceClocks::Ended() const {
    std::vector<VoiceId> ended;
    for (const auto& [id, e] : m_clocks)
        if (!e.loop && e.elapsed >= e.length - kEndTolerance)
            ended.push_back(id);
    return ended;
}

std::vector<VoiceId> VoiceClocks::All() const {
    std::vector<VoiceId> all;
    for (const auto& [id, e] : m_clocks)
        all.push_back(id);
    return all;
}

}  // namespace engine
