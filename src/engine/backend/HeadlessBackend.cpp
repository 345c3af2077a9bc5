/*
 * Stands in for a display: Resize queues an event for the next PollEvents, and Present copies the
 * draw list and counts it.
 */
#include "engine/backend/HeadlessBackend.h"

namespace engine {

void HeadlessBackend::PollEvents(std::vector<BackendEvent>& out) {
    // Queued resizes go out before injected events are taken.
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    TakeInjected(out);
}

void HeadlessBackend::Present(const DrawList& frame) {
    m_last = frame;
    ++m_presented;
}

void HeadlessBackend::Resize(int width, int height) {
    m_width = width;
    m_height = height;
    BackendEvent e;
    e.type = BackendEvent::Type::Resize;
    e.width = width;
    e.height = height;
    m_pending.push_back(e);
}

}  // namespace engine
