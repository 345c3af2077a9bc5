/*
 * Ties the clip event Popup_pop to the lifting close, after the base wake has looked up the
 * animator.
 */
#include "ui/windows/anim/Child.h"

void Child::Awake() {
    WindowCloseAni::Awake();
    Bind("Popup_pop", "TO_TOP");
}
