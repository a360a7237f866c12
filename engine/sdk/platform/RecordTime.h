#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

namespace engine::sdk {

// The "time" text of a stand-in's records: the clock's UTC now as "YYYY-MM-DD HH:MM:SS". The text only
// changes with the second, so the records of one second share it, and within a day only its clock part is
// written again.
class RecordTime {
public:
    explicit RecordTime(const Clock& clock) : clock_(clock) {}

    const std::string& Now();

private:
    const Clock& clock_;
    bool formatted_ = false;
    int64_t second_ = 0;
    int64_t day_ = 0;
    std::string text_;
};

}  // namespace engine::sdk
