#include "foundation/startup/GameEvent.h"

#include <algorithm>

GameEvent::Token GameEvent::Subscribe(Handler handler) {
    if (!handler)
        return 0;
    m_entries.push_back({++m_next, std::move(handler)});
    return m_next;
}

void GameEvent::Unsubscribe(Token token) {
    for (Entry& e : m_entries)
        if (e.token == token)
            e.token = 0;  // swept once no raise walks the list
    if (m_raising == 0)
        std::erase_if(m_entries, [](const Entry& e) { return e.token == 0; });
}

void GameEvent::Raise() {
    ++m_raising;
    // By index and bounded by the size at the start: handlers may append or mark entries removed.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (m_entries[i].token == 0)
            continue;
        Handler handler = m_entries[i].handler;  // a copy survives the entry being removed meanwhile
        handler();
    }
    if (--m_raising == 0)
        std::erase_if(m_entries, [](const Entry& e) { return e.token == 0; });
}

void GameEvent::Clear() {
    if (m_raising == 0) {
        m_entries.clear();
        return;
    }
    for (Entry& e : m_entries)
        e.token = 0;
}

size_t GameEvent::Count() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.token != 0; }));
}
