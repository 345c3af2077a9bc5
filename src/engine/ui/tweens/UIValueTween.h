#pragma once

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/tweens/UITweener.h"

namespace engine {

// What every tween kind shares: a from and a to of one value type, and Begin. `Self` supplies
// Value() and SetValue(V) for the value it drives.
template <class Self, class V>
class UIValueTween : public UITweener {
  public:
    V from{};
    V to{};

    // Plays from the current value to `to` over `duration` on go's tween of this kind (added when
    // missing), forward and once more from the start.
    static Self* Begin(GameObject& go, float duration, V end) {
        Self* t = go.GetComponent<Self>();
        if (!t)
            t = go.AddComponent<Self>();
        t->from = t->Value();
        t->to = end;
        t->duration = duration;
        t->StartForward();
        return t;
    }
    void SetStartToCurrentValue() { from = static_cast<Self*>(this)->Value(); }
    void SetEndToCurrentValue() { to = static_cast<Self*>(this)->Value(); }

  protected:
    void OnUpdate(float eased) override { static_cast<Self*>(this)->SetValue(Mix(from, to, eased)); }

  private:
    static float Mix(float a, float b, float t) { return Lerp(a, b, t); }
    static Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
    static Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
};

}  // namespace engine
