/*
 * Returns a pooled object through a delayed call and drops pending calls once its own flag is off.
 */
#include "abilities/effects/BaseRestore.h"

#include "engine/scene/GameObject.h"
#include "foundation/core/ObjectPool.h"

void BaseRestore::SetRestoreTime(float time) {
    // An earlier timer left running would end the new use early.
    CancelInvoke();
    Invoke([this] { Restore(); }, time);
}

void BaseRestore::Restore() {
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(&gameObject());
}

void BaseRestore::OnDisable() {
    if (gameObject().ActiveSelf()) {
        OnHiddenByParent();
        return;
    }
    CancelInvoke();
    ++m_generation;
    OnIdle();
}
