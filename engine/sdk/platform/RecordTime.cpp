#include "engine/sdk/platform/RecordTime.h"

namespace engine::sdk {

const std::string& RecordTime::Now() {
    DateTime now = clock_.UtcNow();
    int64_t ms = now.TotalMilliseconds();
    int64_t second = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    if (!formatted_ || second != second_) {
        text_ = now.ToString();
        second_ = second;
        formatted_ = true;
    }
    return text_;
}

}  // namespace engine::sdk
