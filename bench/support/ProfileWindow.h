#pragma once

namespace benchsupport {

// A window of a benchmark run for an outside profiler to look at alone, opened and closed around the work
// of interest. With MG_PROFILE_WINDOW=callgrind (under `valgrind --tool=callgrind --separate-threads=yes`)
// each window's counts are zeroed when it opens and written to their own file when it closes; with
// MG_PERF_CTL and MG_PERF_ACK naming the control and acknowledgement fifos of `perf record -D -1
// --control=fifo:CTL,ACK`, the events are enabled only inside windows. Without either it does nothing.
class ProfileWindow {
public:
    static bool Active();
    static void Open();
    static void Close();
};

}  // namespace benchsupport
