/*
 * Keeps channels and pending requests in two vectors and rejects bad input with a logged error and
 * a false result. A channel has to be created before Schedule accepts a request that names it. Ids
 * are unique in both lists.
 */
#include "engine/platform/DesktopNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool DesktopNotifications::CreateChannel(const Channel& channel) {
    if (channel.id.empty()) {
        EngineLog::Error("notifications: a channel needs an id");
        return false;
    }
    auto it = std::find_if(m_channels.begin(), m_channels.end(),
                           [&](const Channel& c) { return c.id == channel.id; });
    // Creating a known id again only renames the channel; its place in the list stays.
    if (it != m_channels.end())
        it->name = channel.name;
    else
        m_channels.push_back(channel);
    return true;
}

bool DesktopNotifications::Schedule(const Request& request) {
    const bool knownChannel = std::any_of(m_channels.begin(), m_channels.end(),
                                          [&](const Channel& c) { return c.id == request.channelId; });
    if (!knownChannel) {
        EngineLog::Error("notifications: unknown channel '" + request.channelId + "'");
        return false;
    }
    // A title or a text alone is enough.
    if (request.title.empty() && request.text.empty()) {
        EngineLog::Error("notifications: nothing to show in notification " + std::to_string(request.id));
        return false;
    }
    if (request.repeatInterval.count() < 0) {
        EngineLog::Error("notifications: negative repeat interval in notification " +
                         std::to_string(request.id));
        return false;
    }
    // Replaces a pending request with the same id and moves it to the end. This comes after the
    // checks, so a rejected request leaves the old one in place.
    Cancel(request.id);
    m_scheduled.push_back(request);
    return true;
}

void DesktopNotifications::Cancel(int id) {
    std::erase_if(m_scheduled, [id](const Request& r) { return r.id == id; });
}

void DesktopNotifications::CancelAll() {
    m_scheduled.clear();
}

// The result points into m_scheduled, so a later Schedule or Cancel may invalidate it.
const Notifications::Request* DesktopNotifications::Find(int id) const {
    auto it =
        std::find_if(m_scheduled.begin(), m_scheduled.end(), [id](const Request& r) { return r.id == id; });
    return it == m_scheduled.end() ? nullptr : &*it;
}

}  // namespace engine
