/*
 * Converts a panel kind's enum value to a draw depth: a value of 250 gives 2.5, 0 gives -0.5 and
 * -100 gives -1.5.
 */
#include "pieces/data/PanelTemplate.h"

float PanelTemplate::Depth() const {
    const int value = static_cast<int>(m_PanelType);
    return value > 0 ? value / 100.0f : value / 100.0f - 0.5f;
}
