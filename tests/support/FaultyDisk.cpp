/*
 * Puts a wrapper in front of SQLite's default VFS and injects faults into what passes through it.
 * The constructor remembers the real VFS, fills in g_vfs and registers it as the default. Open
 * then places our File before the real layer's file and hands SQLite kMethods, whose functions,
 * but for Fetch and Unfetch, forward to that inner file. Write, Truncate, Sync and a growing
 * ShmMap first ask FailCode, and Read asks TakeReadFailure; they reach the installed disk through
 * Current.
 */
#include "tests/support/FaultyDisk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace testsupport {
namespace {

// Null while no disk is installed. Atomic because SQLite runs the file callbacks on whichever
// thread uses the connection.
std::atomic<FaultyDisk*> g_disk{nullptr};
sqlite3_vfs* g_real = nullptr;
// SQLite links this structure into its own list instead of copying it, so it needs storage that
// outlasts the registration.
sqlite3_vfs g_vfs;

// Our file: the real layer's file follows it in the same allocation.
struct File {
    // Must stay first: SQLite knows only the sqlite3_file at the start of the block, and Of casts
    // that address back to File.
    sqlite3_file base;
    const char* name;  // valid while the file is open
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* Of(sqlite3_file* f) {
    return reinterpret_cast<File*>(f);
}

// Gives the code a write should fail with, or SQLITE_OK to go ahead. ReadError lets writes
// through, and without an installed disk nothing fails, so a file that outlives the FaultyDisk
// just passes its calls on.
int FailCode() {
    FaultyDisk* d = FaultyDisk::Current();
    if (!d) return SQLITE_OK;
    switch (d->fault()) {
        case FaultyDisk::Fault::Full:
            return SQLITE_FULL;
        case FaultyDisk::Fault::IoError:
            return SQLITE_IOERR_WRITE;
        case FaultyDisk::Fault::None:
        case FaultyDisk::Fault::ReadError:
            break;
    }
    return SQLITE_OK;
}

int Close(sqlite3_file* f) {
    // Null pMethods marks a file the real layer never opened, which leaves nothing to close.
    int rc = Of(f)->real()->pMethods ? Of(f)->real()->pMethods->xClose(Of(f)->real()) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
    if (FaultyDisk* d = FaultyDisk::Current(); d && d->TakeReadFailure()) return SQLITE_IOERR_READ;
    return Of(f)->real()->pMethods->xRead(Of(f)->real(), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
    if (int rc = FailCode()) return rc;
    return Of(f)->real()->pMethods->xWrite(Of(f)->real(), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // A device error is reported under the operation that failed, so the write code becomes the
    // truncate code; SQLITE_FULL goes out unchanged.
    if (int rc = FailCode()) return rc == SQLITE_IOERR_WRITE ? SQLITE_IOERR_TRUNCATE : rc;
    return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) {
    // Counted before the fault check, so a sync that is made to fail counts too.
    if (FaultyDisk* d = FaultyDisk::Current()) d->CountSync();
    if (int rc = FailCode()) return rc == SQLITE_IOERR_WRITE ? SQLITE_IOERR_FSYNC : rc;
    return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size);
}
int Lock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xLock(Of(f)->real(), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xSectorSize(Of(f)->real());
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real());
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    // Growing the index writes to it: a disk that takes no writes refuses, as the real layer reports it.
    if (extend && FailCode() != SQLITE_OK && Of(f)->name) {
        // With an error code file_size does not throw on a missing file; an exception must not
        // travel through SQLite's C code.
        std::error_code ec;
        auto have = std::filesystem::file_size(std::string(Of(f)->name) + "-shm", ec);
        // Regions count from 0, so region 1 of 32768 bytes needs a file of 65536; one of 32768 is
        // refused. A size that cannot be read counts as too small.
        if (ec || have < static_cast<std::uintmax_t>(region + 1) * static_cast<std::uintmax_t>(size))
            return SQLITE_IOERR_SHMSIZE;
    }
    return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Of(f)->real()->pMethods->xShmBarrier(Of(f)->real());
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) {
    *p = nullptr;  // no memory mapping: every read goes through Read
    (void)f;
    (void)at;
    (void)n;
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
    (void)f;
    (void)at;
    (void)p;
    return SQLITE_OK;
}

// Version 3 tells SQLite that the shared-memory and Fetch entries are present. The initialisers
// are positional, so their order has to follow sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = Of(f);
    // SQLite passes null for a temporary file, which is why ShmMap tests the name first.
    file->name = name;
    // Zeroed so that a real xOpen that fails early leaves pMethods null for the test below.
    std::memset(file->real(), 0, static_cast<size_t>(g_real->szOsFile));
    int rc = g_real->xOpen(g_real, name, file->real(), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so ours is set
    // exactly when the real one is.
    file->base.pMethods = file->real()->pMethods ? &kMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return g_real->xAccess(g_real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return g_real->xFullPathname(g_real, name, n, out);
}
int Randomness(sqlite3_vfs*, int n, char* out) {
    return g_real->xRandomness(g_real, n, out);
}
int Sleep(sqlite3_vfs*, int micro) {
    return g_real->xSleep(g_real, micro);
}
int CurrentTime(sqlite3_vfs*, double* out) {
    return g_real->xCurrentTime(g_real, out);
}
int GetLastError(sqlite3_vfs*, int n, char* out) {
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, n, out) : 0;
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return g_real->xCurrentTimeInt64(g_real, out);
}

}  // namespace

FaultyDisk::FaultyDisk() : owner_(std::this_thread::get_id()) {
    // A null name asks for the default VFS. Looked up before the registration below, or it would
    // find the wrapper itself.
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_vfs, 0, sizeof g_vfs);
    g_vfs.iVersion = 2;
    // SQLite allocates this many bytes for a file: our File, then the real layer's file, where
    // real() looks for it.
    g_vfs.szOsFile = static_cast<int>(sizeof(File)) + g_real->szOsFile;
    g_vfs.mxPathname = g_real->mxPathname;
    g_vfs.zName = "faulty-disk";
    g_vfs.xOpen = Open;
    g_vfs.xDelete = Delete;
    g_vfs.xAccess = Access;
    g_vfs.xFullPathname = FullPathname;
    g_vfs.xDlOpen = g_real->xDlOpen;
    g_vfs.xDlError = g_real->xDlError;
    g_vfs.xDlSym = g_real->xDlSym;
    g_vfs.xDlClose = g_real->xDlClose;
    g_vfs.xRandomness = Randomness;
    g_vfs.xSleep = Sleep;
    g_vfs.xCurrentTime = CurrentTime;
    g_vfs.xGetLastError = GetLastError;
    g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // Set before the registration, so the first file opened through the wrapper already sees this
    // disk.
    g_disk = this;
    sqlite3_vfs_register(&g_vfs, 1);
}

FaultyDisk::~FaultyDisk() {
    sqlite3_vfs_unregister(&g_vfs);
    // The real VFS never left SQLite's list; registering it again with 1 makes it the default once
    // more.
    sqlite3_vfs_register(g_real, 1);
    g_disk = nullptr;
}

FaultyDisk* FaultyDisk::Current() {
    return g_disk.load();
}

bool FaultyDisk::TakeReadFailure() {
    if (fault_.load() == Fault::ReadError) return true;
    int left = failReads_.load();
    // Spends one failure without going below zero when threads read at once: a failed exchange
    // reloads left and the loop tests it again. From 2, two reads see 2 and 1 and fail, and the
    // third sees 0 and passes.
    while (left > 0 && !failReads_.compare_exchange_weak(left, left - 1)) {
    }
    return left > 0;
}

void FaultyDisk::CountSync() {
    if (std::this_thread::get_id() == owner_)
        syncsHere_.fetch_add(1);
    else
        syncsElsewhere_.fetch_add(1);
}

}  // namespace testsupport
