#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/ClipPlayback.h"
#include "engine/scene/Component.h"

namespace engine {

// What the clip-playing components share: named event listeners and Float track bindings.
// Events fire in time order, once per pass of their time, after the pose of the frame is applied; a
// handler may play, stop or destroy, and the events after it in that frame are then dropped.
class ClipPlayer : public Component {
  public:
    using Listener = std::function<void()>;
    using FloatSetter = AnimationTrack::FloatSetter;

    void AddEventListener(const std::string& event, Listener listener);
    void RemoveEventListeners(const std::string& event);
    // Called for every event (with its name), after the listeners of that name.
    std::function<void(const std::string& event)> onEvent;

    // Drives Float tracks named `property` in clips started from now on.
    void BindFloat(const std::string& property, FloatSetter setter);

  protected:
    void StartClip(std::shared_ptr<const AnimationClip> clip, float time, bool loop);
    // Advances and fires what was passed. False when a handler destroyed this component.
    bool AdvanceAndFire(float dt);

    ClipPlayback m_playback;

  private:
    // False when a handler destroyed this component.
    bool Fire(const std::string& event);

    std::unordered_map<std::string, std::vector<Listener>> m_listeners;
    ClipPlayback::Bindings m_bindings;
};

}  // namespace engine
