/*
 * Lends out copies of prefabs and takes them back by switching them off instead of destroying
 * them. GetObject scans the template's list for an inactive copy and makes a new one when none is
 * idle, so deactivating a copy is all it takes to make it available again. The lists hold checked
 * handles that can outlive their objects, which is why entries are read through Alive.
 */
#include "foundation/core/ObjectPool.h"

#include <cstddef>

#include "engine/scene/Scene.h"
#include "foundation/core/IBoardCell.h"

void ObjectPool::Awake() {
    instance = this;
}

void ObjectPool::OnDestroy() {
    // Another pool may have taken over the static in its own Awake; only the current holder clears
    // it.
    if (instance == this)
        instance = nullptr;
}

engine::GameObject* ObjectPool::Alive(const Entry& entry) {
    engine::GameObject* go = entry.Get();
    return go && !go->IsDestroying() ? go : nullptr;
}

engine::GameObject* ObjectPool::MakeCopy(const engine::Prefab& objToPool) {
    engine::GameObject* copy = scene().Instantiate(objToPool, nullptr);
    // A new copy starts at the world origin whatever the prefab holds. A reused copy is not reset
    // this way, so callers must place what they get.
    copy->transform().SetPosition({0, 0, 0});
    copy->transform().SetEulerAngles({0, 0, 0});
    return copy;
}

bool ObjectPool::CreatePool(const engine::Prefab* objToPool, int initialPoolSize) {
    if (!objToPool || objectPools.count(objToPool))
        return false;
    std::vector<Entry>& list = objectPools[objToPool];
    list.reserve(kListCapacity);
    for (int i = 0; i < initialPoolSize; ++i) {
        engine::GameObject* copy = MakeCopy(*objToPool);
        copy->SetActive(false);
        copy->SetParent(&gameObject(), true);
        list.emplace_back(copy);
    }
    return true;
}

engine::GameObject* ObjectPool::GetObject(const engine::Prefab* objToPool, engine::GameObject* parent) {
    if (!objToPool)
        return nullptr;
    // A first request opens the list with one idle copy, which the scan below can then hand out.
    if (!objectPools.count(objToPool))
        CreatePool(objToPool, 1);
    std::vector<Entry>& list = objectPools[objToPool];
    for (size_t i = 0; i < list.size();) {
        engine::GameObject* go = Alive(list[i]);
        if (!go) {
            // Erasing moves the next entry into slot i, so i is not advanced.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Only the copy's own flag counts, so one hidden by an inactive parent still counts as in
        // use and is not lent twice.
        if (!go->ActiveSelf()) {
            go->SetParent(parent, true);
            go->SetActive(true);
            return go;
        }
        ++i;
    }
    engine::GameObject* copy = MakeCopy(*objToPool);
    copy->SetParent(parent, true);
    copy->SetActive(true);
    list.emplace_back(copy);
    return copy;
}

void ObjectPool::Restore(engine::GameObject* objToPool) {
    if (!objToPool || objToPool->IsDestroying())
        return;
    objToPool->SetActive(false);
    objToPool->SetParent(&gameObject(), true);
    // Must follow SetParent, which keeps the world placement and may rewrite the local scale to do
    // so.
    objToPool->transform().SetLocalScale({1, 1, 1});
}

void ObjectPool::Restore_Obj(const engine::Prefab* objToPool) {
    auto it = objectPools.find(objToPool);
    if (it == objectPools.end())
        return;
    // By index: a copy's OnDisable may take another copy of the template, growing the list.
    std::vector<Entry>& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        if (engine::GameObject* go = Alive(list[i])) {
            go->SetActive(false);
            go->SetParent(&gameObject(), true);
        }
    }
}

void ObjectPool::Restore_All() {
    for (auto& [prefab, list] : objectPools) {
        bool cellTemplate = false;
        // The first live copy decides for the whole list, since all its copies come from one
        // template. With no live copy the flag stays false and the loop below finds nothing to
        // switch off.
        for (const Entry& entry : list) {
            if (engine::GameObject* go = Alive(entry)) {
                cellTemplate = go->GetComponent<IBoardCell>() != nullptr;
                break;
            }
        }
        if (cellTemplate)
            continue;
        for (size_t i = 0; i < list.size(); ++i)
            if (engine::GameObject* go = Alive(list[i]); go && go->ActiveSelf())
                go->SetActive(false);
    }
}

std::vector<engine::GameObject*> ObjectPool::Copies(const engine::Prefab* objToPool) const {
    std::vector<engine::GameObject*> out;
    auto it = objectPools.find(objToPool);
    if (it != objectPools.end())
        for (const Entry& entry : it->second)
            if (engine::GameObject* go = Alive(entry))
                out.push_back(go);
    return out;
}
