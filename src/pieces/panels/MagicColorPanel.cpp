/*
 * Answers a hit as not counted and changes nothing.
 */
#include "pieces/panels/MagicColorPanel.h"

void MagicColorPanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete)
        complete(false, this);
}
