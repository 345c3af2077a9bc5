/*
 * Connects a clip playback to its game object: it supplies the float bindings, advances the time
 * and calls the listeners of the events passed. Handlers may restart the clip, change the
 * listeners or destroy the player, so state is checked again after each call.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/scene/GameObject.h"

namespace engine {

void ClipPlayer::AddEventListener(const std::string& event, Listener listener) {
    if (listener)
        m_listeners[event].push_back(std::move(listener));
}

void ClipPlayer::RemoveEventListeners(const std::string& event) {
    m_listeners.erase(event);
}

void ClipPlayer::BindFloat(const std::string& property, FloatSetter setter) {
    // An empty setter removes the binding. Start copies setters into its targets, so a change here
    // takes effect with the next clip started.
    if (setter)
        m_bindings[property] = std::move(setter);
    else
        m_bindings.erase(property);
}

void ClipPlayer::StartClip(std::shared_ptr<const AnimationClip> clip, float time, bool loop) {
    m_playback.Start(std::move(clip), gameObject(), m_bindings, time, loop);
}

bool ClipPlayer::AdvanceAndFire(float dt) {
    m_playback.Advance(dt);
    if (m_playback.DueEvents().empty())
        return true;
    // Held locally: a handler may replace the clip whose event names we are reading.
    const std::shared_ptr<const AnimationClip> clip = m_playback.Clip();
    const uint64_t generation = m_playback.Generation();
    const size_t count = m_playback.DueEvents().size();
    for (size_t i = 0; i < count; ++i) {
        if (!Fire(clip->Events()[m_playback.DueEvents()[i]].name))
            return false;
        // A restart, stop or jump has cleared the due list, so the remaining indices are gone and
        // their events are dropped.
        if (m_playback.Generation() != generation)
            break;
    }
    return true;
}

bool ClipPlayer::Fire(const std::string& event) {
    // This reference reads as null once a handler has destroyed the player; the false result then
    // tells the callers to leave without touching members.
    const Ref<ClipPlayer> self(this);
    // Listeners may add or remove listeners, so each is looked up again and called from a copy.
    for (size_t i = 0;; ++i) {
        const auto it = m_listeners.find(event);
        if (it == m_listeners.end() || i >= it->second.size())
            break;
        const Listener listener = it->second[i];
        listener();
        if (!self)
            return false;
    }
    if (onEvent) {
        // Called from a copy, since the handler may assign onEvent while it runs.
        const auto sink = onEvent;
        sink(event);
        if (!self)
            return false;
    }
    return true;
}

}  // namespace engine
