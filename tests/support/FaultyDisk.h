#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

// A disk that fails on demand, for every SQLite file opened while it is installed: it stands in front
// of SQLite's own file system layer (as the default), passes everything through and, when told, fails
// writes, truncations and syncs as a full disk does ("database or disk is full"), or as a failing
// device does (an I/O error), and, as both do, refuses to grow a journal index ("-shm") that is not
// already large enough. ReadError fails reads as a failing device does (EIO); FailReads fails only the next
// few. It also counts the syncs made on the thread that installed it. One at a time; the destructor puts
// the real layer back.
class FaultyDisk {
public:
    enum class Fault { None, Full, IoError, ReadError };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void Fail(Fault fault) { fault_.store(fault); }
    // The next `reads` reads fail with an I/O error, whatever the fault.
    void FailReads(int reads) { failReads_.store(reads); }
    // Syncs of SQLite files made on the installing thread, and on any other thread.
    int SyncsOnThisThread() const { return syncsHere_.load(); }
    int SyncsElsewhere() const { return syncsElsewhere_.load(); }

    // For the file layer's callbacks.
    static FaultyDisk* Current();
    Fault fault() const { return fault_.load(); }
    // True when this read is to fail.
    bool TakeReadFailure();
    void CountSync();

private:
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<int> failReads_{0};
    std::atomic<int> syncsHere_{0};
    std::atomic<int> syncsElsewhere_{0};
    std::thread::id owner_;
};

}  // namespace testsupport
