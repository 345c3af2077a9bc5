#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

// The one pool of display objects (pieces, panels, effects, labels). Copies are grouped by the
// template they were made from (the Prefab's address is the key); a copy is idle while its own
// active flag is off. No copy is destroyed during play: lists only grow, except that an entry whose
// object was destroyed by someone else is dropped when its list is scanned.
//
// The pool's object is the parent of every idle copy. `instance` is set when the component wakes.
class ObjectPool : public engine::Component {
  public:
    static constexpr size_t kListCapacity = 10;

    static ObjectPool* Instance() { return instance; }

    // Opens the list of a template and fills it with initialPoolSize idle copies. False (and nothing
    // done) for a null template or one already pooled.
    bool CreatePool(const engine::Prefab* objToPool, int initialPoolSize);
    // An idle copy, or a new one, made active under `parent` (world placement kept). Null for a null
    // template.
    engine::GameObject* GetObject(const engine::Prefab* objToPool, engine::GameObject* parent);
    template <class T>
    T* GetObject(const engine::Prefab* objToPool, engine::GameObject* parent) {
        engine::GameObject* go = GetObject(objToPool, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Gives one copy back: inactive, under the pool, local scale 1.
    void Restore(engine::GameObject* objToPool);
    // Gives back every copy of the template, active or not, under the pool; scale unchanged.
    void Restore_Obj(const engine::Prefab* objToPool);
    // Deactivates every copy in use where it stands, except copies of board-cell templates (their
    // copies carry an IBoardCell component).
    void Restore_All();

    // Every live copy of the template in creation order (tests, diagnostics).
    std::vector<engine::GameObject*> Copies(const engine::Prefab* objToPool) const;
    bool IsPooled(const engine::Prefab* objToPool) const { return objectPools.count(objToPool) != 0; }

    void Awake() override;
    void OnDestroy() override;

  private:
    using Entry = engine::Ref<engine::GameObject>;
    static engine::GameObject* Alive(const Entry& entry);
    engine::GameObject* MakeCopy(const engine::Prefab& objToPool);

    static inline ObjectPool* instance = nullptr;
    std::map<const engine::Prefab*, std::vector<Entry>> objectPools;
};
