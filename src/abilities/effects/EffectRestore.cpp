/*
 * Starts the pool return countdown from RestoreTime whenever the object is enabled.
 */
#include "abilities/effects/EffectRestore.h"

void EffectRestore::OnEnable() {
    SetRestoreTime(RestoreTime);
}
