#pragma once

#include <string>

namespace Pelican::Notifications {

// A title and a content text.
struct NotificationMessage {
    std::string Title;
    std::string Content;

    std::string ToString() const { return "Message Title: " + Title + " Content:" + Content; }
};

}  // namespace Pelican::Notifications
