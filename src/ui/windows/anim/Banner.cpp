/*
 * Ties the clip event Popup_pop to the dropping close, after the base wake has looked up the
 * animator.
 */
#include "ui/windows/anim/Banner.h"

void Banner::Awake() {
    WindowCloseAni::Awake();
    Bind("Popup_pop", "TO_BOTTOM");
}
