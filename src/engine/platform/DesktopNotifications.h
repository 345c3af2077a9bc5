#pragma once

#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

// The desktop has no notification service the game uses: requests are checked and kept, nothing is shown.
class DesktopNotifications final : public Notifications {
  public:
    bool CreateChannel(const Channel& channel) override;
    bool Schedule(const Request& request) override;
    void Cancel(int id) override;
    void CancelAll() override;

    const std::vector<Channel>& Channels() const { return m_channels; }
    // Pending requests in the order they were (last) scheduled.
    const std::vector<Request>& Scheduled() const { return m_scheduled; }
    const Request* Find(int id) const;

  private:
    std::vector<Channel> m_channels;
    std::vector<Request> m_scheduled;
};

}  // namespace engine
