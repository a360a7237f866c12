#pragma once

namespace Pelican::Utilities {

// A flag shared by the code of one app run and read and written like a plain bool. Its value goes with
// the run's engine: every run starts on the initial value, an app restarted in the same process included.
// Without an engine it keeps one value of its own.
class RunFlag {
public:
    explicit constexpr RunFlag(bool initial) : initial_(initial), outsideARun_(initial) {}
    RunFlag(const RunFlag&) = delete;
    RunFlag& operator=(const RunFlag&) = delete;

    operator bool() const;  // NOLINT: read where a bool is read
    RunFlag& operator=(bool value);

private:
    bool& Value() const;

    bool initial_;
    mutable bool outsideARun_;
};

}  // namespace Pelican::Utilities
