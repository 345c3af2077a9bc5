#pragma once

#include <chrono>
#include <string>

namespace engine {

// Local (on-device) notifications: reminders the game schedules for when it is closed.
class Notifications {
  public:
    struct Channel {
        std::string id;
        std::string name;  // shown to the player in the system settings
    };
    struct Request {
        int id = 0;  // scheduling an id again replaces the earlier one
        std::string channelId;
        std::string title;
        std::string text;
        std::chrono::system_clock::time_point fireAt;
        std::chrono::seconds repeatInterval{0};  // 0: fires once; e.g. 24h for a daily reminder
    };

    virtual ~Notifications() = default;
    // False (logged) for an empty id. Creating an existing channel again renames it.
    virtual bool CreateChannel(const Channel& channel) = 0;
    // False (logged) for an unknown channel, an empty title and text, or a negative repeat interval.
    virtual bool Schedule(const Request& request) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

}  // namespace engine
