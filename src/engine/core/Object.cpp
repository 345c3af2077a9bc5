/*
 * Tracks live objects in reusable slots and validates ids by generation. Register takes a freed
 * slot before growing the table, and Unregister bumps the generation, so an id of the earlier
 * occupant no longer resolves.
 */
#include "engine/core/Object.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Register(Object* obj) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = obj;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    auto& slots = Slots();
    // Slot 0, an out-of-range slot or a stale generation is ignored, so a repeated Unregister
    // cannot free a slot twice.
    if (id.slot == 0 || id.slot >= slots.size() || slots[id.slot].generation != id.generation)
        return;
    slots[id.slot].object = nullptr;
    ++slots[id.slot].generation;
    FreeSlots().push_back(id.slot);
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    auto& slots = Slots();
    if (id.slot == 0 || id.slot >= slots.size())
        return nullptr;
    const Slot& s = slots[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() {
    // Leaves out the reserved slot 0: 5 slots with 1 free means 3 live objects.
    return Slots().size() - 1 - FreeSlots().size();
}

}  // namespace engine
