/*
 * Checks how a preference store behaves when the disk refuses writes, when the process is killed,
 * and while its journal grows. Values that cannot be written stay readable in memory and are
 * counted as unsaved, then reach the file with a later write or save point. Some tests use
 * FaultyDisk to make writes fail or to count syncs; two others run the store in a child process,
 * so that a kill or a resource limit does not touch the test runner. A separate read-only
 * connection or a fresh Open then shows what really reached the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::PreferenceStore;
using testsupport::FaultyDisk;
namespace fs = std::filesystem;

// The value of a key as another reader of the file sees it ("-" when it has no row).
std::string OnDisk(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    // "-" is also the answer when the file cannot be opened or the query cannot be prepared.
    // Integers come back as text, so 5 reads as "5".
    std::string out = "-";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &q, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        }
        // The statement has to go before the connection, because sqlite3_close refuses while one
        // is open. Both calls accept null, and a failed open can still leave a handle to close.
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return out;
}

TEST(PreferenceStoreDisk,
     AFailingDiskIsToldOnceTheGamePlaysFromMemoryAndEverythingIsWrittenWhenItTakesWritesAgain) {
    for (FaultyDisk::Fault fault : {FaultyDisk::Fault::Full, FaultyDisk::Fault::IoError}) {
        SCOPED_TRACE(fault == FaultyDisk::Fault::Full ? "full disk" : "I/O error");
        // Declared before the store, so it outlives the store on leaving the scope.
        FaultyDisk disk;
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        testsupport::LogCapture log;
        auto store = PreferenceStore::Open(path);
        store->SetInt("GOLD", 5);
        ASSERT_EQ(store->TakeNotice(), std::nullopt);

        disk.Fail(fault);
        store->SetInt("GOLD", 7);
        store->SetString("nameUser", "Ann");
        {
            PreferenceStore::Transaction purchase(*store);
            store->SetInt("_STAR_AMOUNT", 10);
            store->SetInt("Owned_3", 1);
            // Commit reports that the group did not reach the file, yet its values stay in memory,
            // as the reads below show.
            EXPECT_FALSE(purchase.Commit());
        }
        store->DeleteKey("GOLD");
        store->SetInt("GOLD", 8);
        EXPECT_EQ(store->GetInt("GOLD"), 8);  // played from memory
        EXPECT_EQ(store->GetInt("Owned_3"), 1);
        // Counts keys, not calls: GOLD was set, deleted and set again but counts once, beside
        // nameUser, _STAR_AMOUNT and Owned_3.
        EXPECT_EQ(store->UnsavedValues(), 4u);
        EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeWriteFailed));
        EXPECT_EQ(store->TakeNotice(), std::nullopt);  // told once
        int failures = 0;
        for (const std::string& line : log.Messages(LogLevel::Error))
            failures += line.find("cannot write to") != std::string::npos;
        EXPECT_EQ(failures, 1) << log.All();
        EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a failing disk does not damage the file";
        // The file still has the last value written before the fault, and nothing of the failed
        // group.
        EXPECT_EQ(OnDisk(path, "GOLD"), "5");
        EXPECT_EQ(OnDisk(path, "Owned_3"), "-");

        disk.Fail(FaultyDisk::Fault::None);
        store->Save();  // a save point writes what waits, in one go
        EXPECT_EQ(store->UnsavedValues(), 0u);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "takes writes again"));
        EXPECT_EQ(OnDisk(path, "GOLD"), "8");
        EXPECT_EQ(OnDisk(path, "_STAR_AMOUNT"), "10");
        EXPECT_EQ(OnDisk(path, "Owned_3"), "1");
        store.reset();
        store = PreferenceStore::Open(path);
        EXPECT_EQ(store->GetString("nameUser"), "Ann");
        EXPECT_EQ(store->GetInt("GOLD"), 8);
        EXPECT_EQ(store->TakeNotice(), std::nullopt);
    }
}

TEST(PreferenceStoreDisk,
     AGroupWrittenWhileTheDiskFailsReachesTheFileWholeOrNotAtAllWhereverTheGameIsKilled) {
    // The child fills the disk, buys (one group), frees it and is killed after its k-th write from then on.
    for (int killAt = 1; killAt <= 4; ++killAt) {
        SCOPED_TRACE(killAt);
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        testsupport::RunInChild([&] {
            FaultyDisk disk;
            auto store = PreferenceStore::Open(path);
            // Written while the disk works, so the file has a complete earlier state: 30 stars and
            // no Owned_0.
            store->SetInt("_STAR_AMOUNT", 30);
            disk.Fail(FaultyDisk::Fault::Full);
            {
                PreferenceStore::Transaction purchase(*store);
                store->SetInt("_STAR_AMOUNT", 27);
                store->SetInt("Owned_0", 1);
                purchase.Commit();
            }
            disk.Fail(FaultyDisk::Fault::None);
            int seen = 0;
            store->SetWriteObserver([&](const std::string&) {
                // SIGKILL cannot be caught, so no destructor runs and the store is not closed;
                // what the parent finds is what was written by then.
                if (++seen == killAt) raise(SIGKILL);
            });
            store->SetInt("Tut", 1);  // carries the waiting purchase with it
            store->SetInt("Tut2", 1);
            store->SetInt("Tut3", 1);
            return 3;
        });
        auto store = PreferenceStore::Open(path);
        const bool owned = store->GetInt("Owned_0") == 1;
        // 27 with Owned_0, or 30 without it, are the two whole states; a mix would mean the group
        // was split. The next check narrows this to the first, even for a kill at write 1.
        EXPECT_EQ(store->GetInt("_STAR_AMOUNT"), owned ? 27 : 30);
        EXPECT_TRUE(owned) << "the first write after the disk came back carried the purchase";
    }
}

TEST(PreferenceStoreDisk, FilesThatMayNotGrowAreAFailingDiskToo) {
    // A real limit of the operating system on file sizes, in a child (it applies to the whole process).
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    const int status = testsupport::RunInChild([&] {
        // The default action of SIGXFSZ ends the process. Once it is ignored, a write past the
        // limit fails with an error that the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        auto store = PreferenceStore::Open(path);
        store->SetInt("first", 1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit tight = limit;
        // Leaves 8192 bytes beyond the journal's present size, while the loop below stores 200 *
        // 200 = 40000 bytes of text. Only the soft limit is lowered, so the process may raise it
        // again.
        tight.rlim_cur = static_cast<rlim_t>(fs::file_size(path + "-wal") + 8192);
        setrlimit(RLIMIT_FSIZE, &tight);
        for (int i = 0; i < 200; ++i)
            store->SetString(std::string("key").append(std::to_string(i)), std::string(200, 'x'));
        bool told = store->TakeNotice() == std::string(PreferenceStore::kNoticeWriteFailed);
        bool held = store->GetString("key199").size() == 200 && store->UnsavedValues() > 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        // This write has to take the waiting values with it, since no Save is called before the
        // unsaved count is read.
        store->SetInt("last", 1);
        bool written = store->UnsavedValues() == 0;
        store.reset();
        // Failed expectations in a child do not reach the parent's test result, so the three
        // findings travel in the exit code.
        return told && held && written ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetString("key199"), std::string(200, 'x'));
    EXPECT_EQ(store->GetInt("last"), 1);
}

TEST(PreferenceStoreDisk, NoSetterSaveOrCloseWaitsOnADiskSync) {
    FaultyDisk disk;
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    for (int run = 0; run < 2; ++run) {  // a new file, then the same one again
        SCOPED_TRACE(run);
        auto store = PreferenceStore::Open(path);
        // Adding run changes the values in the second round, so k2999 goes from 2999 to 3000 and
        // the final check proves that the second round was stored.
        for (int i = 0; i < 3000; ++i) store->SetInt(std::string("k").append(std::to_string(i)), i + run);
        store->Save();
        // Waits for work queued by the save, so that its syncs are included in the counts below.
        store->FinishBackgroundWork();
        {
            PreferenceStore::Transaction t(*store);
            store->SetInt("a", 1);
            store->SetInt("b", 2);
            EXPECT_TRUE(t.Commit());
        }
        store->Save();
        store.reset();
        EXPECT_FALSE(fs::exists(path + "-wal")) << "the journal is folded in and removed at the close";
    }
    // No fault is set here; the disk object serves as a counter. The second count shows that syncs
    // did take place, so the zero for this thread is not for lack of them. Both are read before
    // the last Open, which is therefore not counted.
    EXPECT_EQ(disk.SyncsOnThisThread(), 0);
    EXPECT_GT(disk.SyncsElsewhere(), 0);
    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetInt("k2999"), 3000);
}

TEST(PreferenceStoreDisk, TheJournalIsFoldedInAndCutBackWhileTheGamePlaysWithoutASavePoint) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    auto store = PreferenceStore::Open(path);
    std::uintmax_t largest = 0;
    for (int i = 0; i < 6000; ++i) {
        // 400 keys are rewritten 15 times each, so the data stays small while the journal receives
        // 6000 writes.
        store->SetString("record_" + std::to_string(i % 400),
                         std::string(300, static_cast<char>('a' + i % 26)));
        if (i % 1000 == 999) {
            store->FinishBackgroundWork();  // what the worker was asked to do meanwhile is done
            // After a full checkpoint SQLite starts the journal again from its beginning at the
            // next write, so one write is made before the size is read.
            store->SetInt("tick", i);
            largest = std::max(largest, fs::file_size(path + "-wal"));
        }
    }
    // The bound is 2 MiB. Journal entries are whole pages, so at 4096 bytes a page 6000 separate
    // writes would take over 24 MB if the journal were not cut back.
    EXPECT_LT(largest, std::uintmax_t{2} << 20) << "the journal grows while the game runs";
    store.reset();
    store = PreferenceStore::Open(path);
    // Key 399 was last written at i = 5999, since 5999 % 400 is 399; 5999 % 26 is 19, so its text
    // is 300 times 't'.
    EXPECT_EQ(store->GetString("record_399"), std::string(300, static_cast<char>('a' + 5999 % 26)));
}

}  // namespace
