/*
 * Runs a key-value preference store on real files in temporary folders, typically by changing it,
 * closing it and opening the same path again, so that what is compared has been through the disk.
 * Damage is written straight into the file while no store has it open, and a sudden end is played
 * by a forked child that dies of SIGKILL. The folder is declared before the store in each test, so
 * it is destroyed after the store has let go of its files. Log captures are made before the Open
 * whose messages they check.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "engine/storage/PreferenceStore.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::PreferenceStore;
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing a missing file with expected
// bytes fails instead of throwing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A failed ASSERT leaves only this helper, and the calling test goes on. Opening creates the
// database when the path does not exist yet.
void ExecSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(PreferenceStore, KeepsTypesAndAnswersTheDefaultForAnotherType) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    const std::string withNul("a\0b", 3);
    {
        auto store = PreferenceStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetInt("GOLD"), 0);
        EXPECT_EQ(store->GetString("nameUser", "Player123"), "Player123");
        store->SetInt("GOLD", 150);
        store->SetInt("min", std::numeric_limits<int>::min());
        store->SetInt("max", std::numeric_limits<int>::max());
        store->SetFloat("ratio", 0.1f);
        store->SetFloat("inf", -std::numeric_limits<float>::infinity());
        store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->SetString("nameUser", "Zoë");
        store->SetString("empty", "");
        store->SetString("nul", withNul);
        store->SetString("changes", "text");
        store->SetInt("changes", 3);  // a later setter of another type replaces the value
        store->SetInt("gone", 1);
        store->DeleteKey("gone");
        store->DeleteKey("never there");

        // Nothing is converted between types: GOLD holds the int 150, yet a float read answers -1,
        // its own default, and a string read "def".
        EXPECT_EQ(store->GetFloat("GOLD", -1.f), -1.f);
        EXPECT_EQ(store->GetString("GOLD", "def"), "def");
        EXPECT_EQ(store->GetInt("ratio", 7), 7);
        EXPECT_EQ(store->GetInt("nameUser", -1), -1);
        EXPECT_EQ(store->GetString("changes", "def"), "def");
    }
    auto store = PreferenceStore::Open(path);
    EXPECT_EQ(store->GetInt("GOLD"), 150);
    EXPECT_EQ(store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetFloat("ratio"), 0.1f);
    EXPECT_EQ(store->GetFloat("inf"), -std::numeric_limits<float>::infinity());
    // NaN equals nothing, itself included, so it needs isnan; the default 1 would show if the
    // value had been lost.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.f)));
    EXPECT_EQ(store->GetString("nameUser"), "Zoë");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "def"), "");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetInt("changes"), 3);
    EXPECT_EQ(store->GetFloat("GOLD", -1.f), -1.f);
    EXPECT_FALSE(store->HasKey("gone"));
    // Ten keys remain: the retyped "changes" counts once and "gone" not at all.
    EXPECT_EQ(store->Count(), 10u);
    EXPECT_EQ(store->Keys().front(), "GOLD");

    store->Save();
    store->DeleteAll();
    EXPECT_EQ(store->Count(), 0u);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(path)->Count(), 0u);
}

// A saved number read for a loop, a size or an amount: in range as saved, out of range clamped, NaN and
// another type or a missing key as the default; each out-of-range key is reported once.
TEST(PreferenceStore, RangedReadsKeepSavedNumbersInTheirRange) {
    storagetest::TempDir dir;
    testsupport::LogCapture log;
    auto store = PreferenceStore::Open(dir.Path("prefs.db"));
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        float saved;
        float read;  // within 0..100, default 5
    };
    // 1e10 and infinity clamp to 100, -1 and minus infinity to 0. NaN has no place in an order, so
    // it takes the default 5 instead of either bound.
    for (Case c : {Case{"in", 42.5f, 42.5f}, Case{"big", 1e10f, 100.0f}, Case{"inf", inf, 100.0f},
                   Case{"-inf", -inf, 0.0f}, Case{"neg", -1.0f, 0.0f},
                   Case{"nan", std::numeric_limits<float>::quiet_NaN(), 5.0f}}) {
        store->SetFloat(c.key, c.saved);
        EXPECT_EQ(store->GetFloatInRange(c.key, 5.0f, 0.0f, 100.0f), c.read) << c.key;
    }
    // The default is clamped as well: 500 for a missing key comes back as 100.
    EXPECT_EQ(store->GetFloatInRange("missing", 500.0f, 0.0f, 100.0f), 100.0f);
    store->SetInt("whole", 7);
    // 7 lies within the range but was saved as an int, so the float read gives its default 5.
    EXPECT_EQ(store->GetFloatInRange("whole", 5.0f, 0.0f, 100.0f), 5.0f);
    store->SetInt("low", std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetCount("low"), 0);
    store->SetInt("high", std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetIntInRange("high", 1, 1, 30), 30);
    EXPECT_TRUE(log.Contains("'big' holds"));
    EXPECT_TRUE(log.Contains("'low' holds"));
}

TEST(PreferenceStore, KeysAndValuesHoldingSqlAreStoredLiterally) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    const std::vector<std::string> keys = {"'; DROP TABLE preferences; --", "a\"b'c",        "%", "_", "",
                                           "key WITH ?1 AND :name",         "x') OR ('1'='1"};
    {
        auto store = PreferenceStore::Open(path);
        // Each key stores the next key as its value and the last one stores the first, so every
        // text is tried in both places. With seven keys, key 6 holds key 0.
        for (size_t i = 0; i < keys.size(); ++i) store->SetString(keys[i], keys[(i + 1) % keys.size()]);
        store->DeleteKey("%");  // must not act as a pattern
    }
    auto store = PreferenceStore::Open(path);
    // As a LIKE pattern, "%" would have matched all seven keys; just the one named so may go,
    // which leaves six.
    EXPECT_EQ(store->Count(), keys.size() - 1);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == "%") continue;
        EXPECT_EQ(store->GetString(keys[i], "missing"), keys[(i + 1) % keys.size()]) << keys[i];
    }
}

// The child sends each round's number through a pipe once its two values are set, and the parent
// kills it after enough reports. Rounds up to the last number read must then be found; the child
// may have got further, which is not checked.
TEST(PreferenceStore, EveryValueSetBeforeAKillSurvives) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // The store is opened only after the fork, in the child, because a SQLite connection must not
    // be carried across a fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        auto store = PreferenceStore::Open(path);
        for (int i = 0; i < 1000000; ++i) {
            store->SetInt(std::string("k").append(std::to_string(i)), i);
            store->SetString(std::string("s").append(std::to_string(i)),
                             std::string("v").append(std::to_string(i)));
            // Reported only after both setters returned.
            if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) break;
        }
        // If the loop ends early the child still dies by SIGKILL: the parent's signal check holds,
        // and the child never goes on into the rest of the test run.
        raise(SIGKILL);
    }
    // While the parent held this end open, read would wait forever if the child died early,
    // instead of reporting the end of the pipe.
    close(fds[1]);
    int last = -1, value = 0;
    // Numbers arrive in order from 0, so the loop stops with last at 300; if the pipe ends sooner,
    // last stays lower and the assertion below fails.
    while (last < 300 && read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
        last = value;
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its file locks are released before the store
    // is opened here.
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_GE(last, 300);
    EXPECT_TRUE(fs::exists(path + "-wal"));  // killed without closing: the values live in the journal

    auto store = PreferenceStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store->GetInt(std::string("k").append(std::to_string(i)), -1), i);
        ASSERT_EQ(store->GetString(std::string("s").append(std::to_string(i))),
                  std::string("v").append(std::to_string(i)));
    }
}

TEST(PreferenceStore, UnusableFileIsMovedAsideAndAnEmptyStoreTakesItsPlace) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const std::string& p) { WriteAll(p, std::string(5000, '\x5a') + "not a database"); }},
        {"foreign schema",
         [](const std::string& p) {
             ExecSql(p,
                     "CREATE TABLE scores (player TEXT, points INTEGER);"
                     "INSERT INTO scores VALUES ('ann', 3);");
         }},
        {"same table name, other columns",
         [](const std::string& p) { ExecSql(p, "CREATE TABLE preferences (k TEXT, v TEXT);"); }},
        {"truncated store without a last good copy",
         [](const std::string& p) {
             {
                 auto s = PreferenceStore::Open(p);
                 for (int i = 0; i < 3000; ++i) s->SetString("key" + std::to_string(i), std::string(40, 'v'));
             }
             fs::remove(p + ".backup");
             fs::resize_file(p, fs::file_size(p) / 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        c.make(path);
        const std::string original = ReadAll(path);

        testsupport::LogCapture log;
        {
            auto store = PreferenceStore::Open(path);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.db.corrupt-1"));
            ASSERT_TRUE(store->IsPersistent());
            EXPECT_EQ(store->Count(), 0u);
            EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeSetAside));
            EXPECT_EQ(store->TakeNotice(), std::nullopt);  // told once
            store->SetInt("GOLD", 5);
        }
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadAll(path + ".corrupt-1") == original) << "changed while moved aside";
        EXPECT_EQ(PreferenceStore::Open(path)->GetInt("GOLD"), 5);
    }
}

TEST(PreferenceStore, MovedAsideFilesAreNeverOverwritten) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    testsupport::LogCapture log;
    WriteAll(path, "first garbage");
    PreferenceStore::Open(path).reset();
    // Overwrites the fresh database that took the path, so the next Open meets an unusable file
    // again. As number 1 is taken, this one gets 2.
    WriteAll(path, "second garbage");
    PreferenceStore::Open(path).reset();
    EXPECT_EQ(ReadAll(path + ".corrupt-1"), "first garbage");
    EXPECT_EQ(ReadAll(path + ".corrupt-2"), "second garbage");
}

TEST(PreferenceStore, WorksInMemoryWhenNoFileCanBeMade) {
    storagetest::TempDir dir;
    WriteAll(dir.Path("file"), "x");  // a file where a folder would have to be
    testsupport::LogCapture log;
    // A path cannot lead through a regular file, so creating the folder fails for any user, root
    // included.
    auto store = PreferenceStore::Open(dir.Path("file/sub/prefs.db"));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeNotSaved));
    store->SetInt("GOLD", 3);
    store->SetString("nameUser", "A");
    EXPECT_EQ(store->GetInt("GOLD"), 3);
    store->DeleteKey("GOLD");
    store->Save();
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"nameUser"});
}

TEST(PreferenceStore, ADamagedFileGivesItsReadableRowsToTheFreshStore) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    {
        auto store = PreferenceStore::Open(path);
        for (int i = 0; i < 3000; ++i)
            store->SetString("key" + std::to_string(i), "value" + std::to_string(i));
    }
    fs::remove(path + ".backup");  // what the file alone still gives
    {
        // One page in the middle of the table overwritten.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        // The stream is open for reading and writing, which keeps the other bytes; only 40960 to
        // 45055 change.
        f.seekp(4096 * 10);
        const std::string junk(4096, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    testsupport::LogCapture log;
    {
        auto store = PreferenceStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
        EXPECT_GT(store->Count(), 2500u);
        EXPECT_LT(store->Count(), 3000u);
        EXPECT_EQ(store->SalvagedRows(), store->Count());
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "saved " + std::to_string(store->Count()) + " readable rows"));
        EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeSetAside));
        // From "key17" the substring "17" gives the expected "value17", so a row with mixed-up
        // contents would be caught.
        for (const std::string& key : store->Keys())
            ASSERT_EQ(store->GetString(key), "value" + key.substr(3)) << key;
    }
    auto again = PreferenceStore::Open(path);
    EXPECT_GT(again->Count(), 2500u);  // the rescued rows were written, not only held
    EXPECT_EQ(again->TakeNotice(), std::nullopt);
}

// Makes a file or folder unwritable even for root (immutable attribute), or by its mode for others.
class Unwritable {
public:
    // Root ignores mode bits, hence the immutable attribute for it. Any failed chattr leaves ok_
    // false, and the caller then has to skip its test.
    explicit Unwritable(std::vector<std::string> paths) : paths_(std::move(paths)) {
        for (const std::string& p : paths_) {
            if (getuid() == 0) {
                // ok_ comes last in the condition so that chattr runs for each path even after one
                // has failed.
                ok_ = std::system(("chattr +i '" + p + "' 2>/dev/null").c_str()) == 0 && ok_;
            } else {
                fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
            }
        }
    }
    // Takes the lock off again so that the folder and its files can be deleted; this object must
    // therefore be destroyed before the TempDir.
    ~Unwritable() {
        for (const std::string& p : paths_) {
            if (getuid() == 0) {
                (void)std::system(("chattr -i '" + p + "' 2>/dev/null").c_str());
            } else {
                fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
            }
        }
    }
    bool ok() const { return ok_; }

private:
    std::vector<std::string> paths_;
    bool ok_ = true;
};

TEST(PreferenceStore, AStoreThatCannotBeWrittenIsReadAndPlayedWithButNotSaved) {
    struct Case {
        const char* what;
        bool file, folder, killed;
    };
    const Case cases[] = {
        {"read-only file", true, false, false},
        {"read-only folder", false, true, false},
        {"read-only folder and file, journal left by a kill", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        // A child does the writing so that one case can end by SIGKILL, which leaves the journal
        // behind; a clean close removes it.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = PreferenceStore::Open(path);
            store->SetInt("GOLD", 150);
            store->SetString("nameUser", "Ann");
            if (c.killed) raise(SIGKILL);
            // _exit runs no destructors, so the store is closed by hand; _exit itself keeps the
            // child out of the test program's exit handlers.
            store.reset();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(fs::exists(path + "-wal"), c.killed);
        std::vector<std::string> paths;
        if (c.file)
            for (const auto& entry : fs::directory_iterator(dir.Path()))
                paths.push_back(entry.path().string());
        if (c.folder) paths.push_back(dir.Path());
        Unwritable lock(paths);
        // Tries the lock out: with a locked folder by creating a new file, otherwise by opening
        // the database for appending, which changes no bytes. If that works, the case proves
        // nothing here.
        if (!lock.ok() || std::ofstream(c.folder ? dir.Path("probe") : path, std::ios::app)) {
            fs::remove(dir.Path("probe"));
            // Leaves the whole test, so the remaining cases are not tried either.
            GTEST_SKIP() << "this machine cannot make a file unwritable";
        }

        testsupport::LogCapture log;
        auto store = PreferenceStore::Open(path);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->GetInt("GOLD"), 150);
        EXPECT_EQ(store->GetString("nameUser"), "Ann");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be written"));
        EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeNotSaved));
        log.Clear();
        store->SetInt("GOLD", 200);  // played with in memory, without an error per setter
        EXPECT_EQ(store->GetInt("GOLD"), 200);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    }
}

TEST(PreferenceStore, ATransactionIsStoredWholeOrNotAtAllWhereverTheProcessIsKilled) {
    // The child is killed after its n-th change (one per setter, then the commit).
    const int changes = 4;
    // Kills 1 to 4 strike inside the open transaction, the fifth after its commit; so only the
    // fifth may show the new values.
    for (int killAt = 1; killAt <= changes + 1; ++killAt) {
        SCOPED_TRACE(killAt);
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        const int status = testsupport::RunInChild([&] {
            auto store = PreferenceStore::Open(path);
            store->SetInt("before", 1);
            int seen = 0;
            store->SetWriteObserver([&](const std::string&) {
                if (++seen == killAt) raise(SIGKILL);
            });
            PreferenceStore::Transaction t(*store);
            store->SetInt("GOLD", 100);
            store->SetString("granted", "tx1");
            store->DeleteKey("before");
            store->SetInt("uertype", 1);
            t.Commit();
            // Reached only if no kill happened; the child then exits normally and the signal check
            // fails.
            return 3;
        });
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        auto store = PreferenceStore::Open(path);
        // Both states are spelled out in full, so a mix of old and new values makes both false.
        // "before" belongs to the old state, as the transaction deletes it.
        bool all = store->GetInt("GOLD") == 100 && store->GetString("granted") == "tx1" &&
                   !store->HasKey("before") && store->GetInt("uertype") == 1;
        bool none = !store->HasKey("GOLD") && !store->HasKey("granted") && store->GetInt("before") == 1 &&
                    !store->HasKey("uertype");
        EXPECT_TRUE(killAt <= changes ? none : all);
    }
}

TEST(PreferenceStore, ATransactionLeftUnfinishedRollsBackInMemoryToo) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    testsupport::LogCapture log;
    auto store = PreferenceStore::Open(path);
    store->SetInt("GOLD", 5);
    store->SetString("name", "A");
    {
        PreferenceStore::Transaction outer(*store);
        store->SetInt("GOLD", 6);
        store->SetInt("new", 1);
        {
            PreferenceStore::Transaction inner(*store);
            // Wipes GOLD and name as well, so the rollback has to bring back deleted keys and not
            // just old values.
            store->DeleteAll();
            store->SetString("name", "B");
        }  // not committed: the whole transaction is given up
        // Commit reports false because the inner transaction ended without one, even though the
        // outer asks to keep its changes.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_EQ(store->GetInt("GOLD"), 5);
    EXPECT_EQ(store->GetString("name"), "A");
    EXPECT_FALSE(store->HasKey("new"));
    store.reset();
    store = PreferenceStore::Open(path);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"GOLD", "name"}));
    EXPECT_EQ(store->GetInt("GOLD"), 5);
}

}  // namespace
