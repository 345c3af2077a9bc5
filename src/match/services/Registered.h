#pragma once

// Base of the interfaces through which the match engine reaches a higher layer: the implementing
// component registers itself when it wakes and leaves when it goes, so nothing calls into an object of
// a scene that was unloaded.
template <class T>
class Registered {
  public:
    static T* Current() { return s_current; }

  protected:
    ~Registered() { Unregister(); }
    void Register() { s_current = static_cast<T*>(this); }
    void Unregister() {
        if (s_current == static_cast<T*>(this))
            s_current = nullptr;
    }

  private:
    static inline T* s_current = nullptr;
};
