/*
 * Marks off a stretch of work for an outside profiler, with settings read from the environment
 * once, on first use, and shared by every window.
 */
#include "bench/support/ProfileWindow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MG_HAS_CALLGRIND 1
#endif

namespace benchsupport {
namespace {

struct Profiler {
    bool callgrind = false;
    std::FILE* control = nullptr;
    std::FILE* acknowledge = nullptr;
};

Profiler& Current() {
    static Profiler p = [] {
        Profiler made;
        const char* mode = std::getenv("MG_PROFILE_WINDOW");
        made.callgrind = mode && std::strcmp(mode, "callgrind") == 0;
        if (const char* ctl = std::getenv("MG_PERF_CTL")) made.control = std::fopen(ctl, "w");
        if (const char* ack = std::getenv("MG_PERF_ACK")) made.acknowledge = std::fopen(ack, "r");
        return made;
    }();
    return p;
}

// Sends one command to perf and waits for its answer, so the events switch exactly here.
void Tell(const char* command) {
    Profiler& p = Current();
    // Also the way out when the control fifo could not be opened.
    if (!p.control) return;
    std::fputs(command, p.control);
    // Unflushed, the command could sit in the buffer while the read below waits for its answer.
    std::fflush(p.control);
    char answer[64];
    // After end of file or a read error, later commands go out without waiting.
    if (p.acknowledge && !std::fgets(answer, sizeof answer, p.acknowledge)) p.acknowledge = nullptr;
}

}  // namespace

bool ProfileWindow::Active() {
    const Profiler& p = Current();
    return p.callgrind || p.control;
}

void ProfileWindow::Open() {
    Tell("enable\n");
#ifdef MG_HAS_CALLGRIND
    // Zeroed last, so the exchange with perf stays out of the counts.
    if (Current().callgrind) CALLGRIND_ZERO_STATS;
#endif
}

void ProfileWindow::Close() {
#ifdef MG_HAS_CALLGRIND
    // Dumped before perf is told, for the same reason.
    if (Current().callgrind) CALLGRIND_DUMP_STATS_AT("window");
#endif
    Tell("disable\n");
}

}  // namespace benchsupport
