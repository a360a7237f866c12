#pragma once

#include "engine/core/DateTime.h"

namespace engine {

// The app's source of calendar time. Game code asks this, never the system clock, so tests can set and move
// the date (midnight, a day later, a clock set back).
// In system mode it reads the machine's clock; in virtual mode it holds a set time that the frame advances by
// the unscaled frame time and that tests move by hand.
class Clock {
public:
    Clock();

    DateTime UtcNow() const;
    DateTime Now() const;  // local time
    DateTime Today() const { return Now().Date(); }

    void UseSystemTime();
    bool IsVirtual() const { return virtual_; }
    // Switches to virtual mode at the given UTC time.
    void SetUtcNow(DateTime utc);
    // Switches to virtual mode at the given local time.
    void SetNow(DateTime local);
    void Advance(double seconds);
    void SetLocalOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
    int LocalOffsetMinutes() const { return offsetMinutes_; }

    // Called by the frame with the unscaled frame time.
    void Tick(double unscaledSeconds);

private:
    bool virtual_ = false;
    DateTime utc_;
    double carry_ = 0.0;
    int offsetMinutes_ = 0;
};

}  // namespace engine
