#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "services/analytics/notifications/IPendingNotificationsSerializer.h"

namespace engine {
class DataFolder;
}

namespace Pelican::Notifications {

// The queue file, little-endian: a version byte (1), an int32 count, then per entry: has-id byte, int32 id
// (when it has one), title, body, data (texts as a 7-bit variable-length byte count and UTF-8 bytes; data
// only from version 1 on), int32 badge and int64 delivery time in 100 ns ticks since 0001-01-01 (local).
// A truncated or otherwise corrupt file is discarded with a logged error.
class DefaultSerializer : public IPendingNotificationsSerializer {
public:
    static constexpr uint8_t kVersion = 1;

    // `filename` is a name inside the data folder.
    DefaultSerializer(engine::DataFolder& folder, std::string filename);

    void Serialize(const std::vector<PendingNotificationPtr>& notifications) override;
    std::optional<std::vector<PendingNotificationPtr>> Deserialize(
        GameNotificationsPlatform& platform) override;

    // The file's bytes for a list, and a list read from bytes (nullopt and a logged error when corrupt).
    static std::vector<uint8_t> Encode(const std::vector<PendingNotificationPtr>& notifications,
                                       uint8_t version = kVersion);
    static std::optional<std::vector<PendingNotificationPtr>> Decode(const std::vector<uint8_t>& bytes,
                                                                     GameNotificationsPlatform* platform);

    const std::string& filename() const { return filename_; }

private:
    engine::DataFolder& folder_;
    std::string filename_;
};

}  // namespace Pelican::Notifications
