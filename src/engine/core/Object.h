#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identity of a live engine object: a slot and the generation the slot had when the object was made.
// A destroyed object frees its slot and bumps the generation, so stale ids resolve to nothing.
struct ObjectId {
    uint32_t slot = 0;        // 0 is never used: a default id names no object
    uint32_t generation = 0;  // matches the registry only while the object lives
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return slot == 0; }
};

class Object;

// Process-wide table of live objects; main thread only.
class ObjectRegistry {
  public:
    static ObjectId Register(Object* obj);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static size_t LiveCount();

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeSlots();
};

class Object {
  public:
    Object() : m_id(ObjectRegistry::Register(this)) {}
    virtual ~Object() { ObjectRegistry::Unregister(m_id); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return m_id; }
    // True between Destroy() and the moment the object is actually freed.
    bool IsDestroying() const { return m_destroying; }

  protected:
    friend class Scene;
    bool m_destroying = false;

  private:
    ObjectId m_id;
};

// Checked handle to an object that may be destroyed while referenced.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* obj) : m_ptr(obj), m_id(obj ? obj->Id() : ObjectId{}) {}  // NOLINT: implicit by design
    T* Get() const { return m_ptr && ObjectRegistry::IsAlive(m_id) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return m_id; }
    void Reset() { *this = Ref(); }
    bool operator==(const Ref& o) const { return m_id == o.m_id; }

  private:
    T* m_ptr = nullptr;
    ObjectId m_id;
};

}  // namespace engine
