/*
 * Ties two clip events to the close, so that either way out clears its own flag.
 */
#include "ui/windows/anim/Parent.h"

void Parent::Awake() {
    WindowCloseAni::Awake();
    Bind("Popup_pop_WorldMap", "TO_BOTTOM");
    Bind("Popup_pop_Game", "COMEBACK_GAME");
}
