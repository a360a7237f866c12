#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/WakeBatch.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSyncWorker.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::DataFolder;
using engine::FileSyncWorker;
using engine::LogLevel;
namespace fs = std::filesystem;

std::string OnDisk(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "-";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Side(const std::string& path) {
    return path + std::string(FileSyncWorker::kSideSuffix);
}

std::uintmax_t SizeOf(const std::string& path) {
    std::error_code ec;
    return fs::file_size(path, ec);  // -1 when missing
}

// A side file with nothing to write: none at all, or an empty one kept for the next write.
bool AtRest(const std::string& side) {
    return !fs::exists(side) || SizeOf(side) == 0;
}

ino_t InodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The game killed right after its save, once before the worker got to the sync and once whenever it may.
TEST(FileSyncWorker, ATextSavedWithTheSyncLeftToTheWorkerIsReadAtOnceAndOutlivesAKill) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "killed before the sync" : "killed at any time");
        storagetest::TempDir dir;
        const std::string path = dir.Path("board.json");
        const int status = testsupport::RunInChild([&] {
            DataFolder folder(dir.Path());
            bool ok = folder.WriteTextAtomic("board.json", "old");
            if (before) folder.HoldSyncsForTest(true);
            ok = ok && folder.WriteTextSyncedLater("board.json", "first") &&
                 folder.WriteTextSyncedLater("board.json", "second") &&
                 folder.ReadText("board.json").value_or("") == "second";
            if (!ok) _exit(3);
            raise(SIGKILL);
            return 3;  // not reached
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed with " << WEXITSTATUS(status);
        if (before) {
            EXPECT_EQ(OnDisk(path), "old");
            EXPECT_TRUE(fs::exists(Side(path)));
        }

        DataFolder folder(dir.Path());
        EXPECT_TRUE(folder.Exists("board.json"));
        EXPECT_EQ(folder.ReadText("board.json").value_or("-"), "second");
        folder.FlushSyncs();
        EXPECT_EQ(OnDisk(path), "second");
        EXPECT_TRUE(AtRest(Side(path)));
    }
}

// The side file is made once, ahead of the first write, and then filled and emptied again in place: a game
// killed right after a later save still finds that save, whether or not the worker got to its sync.
TEST(FileSyncWorker, AReusedSideFileHoldsTheNewestSaveAfterAKill) {
    for (bool before : {true, false}) {
        SCOPED_TRACE(before ? "killed before the sync" : "killed at any time");
        storagetest::TempDir dir;
        const std::string path = dir.Path("board.json");
        const int status = testsupport::RunInChild([&] {
            DataFolder folder(dir.Path());
            folder.PrepareSyncedLater("board.json");
            folder.FlushSyncs();
            const ino_t made = InodeOf(Side(path));
            if (made == 0 || SizeOf(Side(path)) != 0) _exit(4);
            bool ok = folder.WriteTextSyncedLater("board.json", "first");
            folder.FlushSyncs();
            ok = ok && OnDisk(path) == "first" && SizeOf(Side(path)) == 0;
            if (before) folder.HoldSyncsForTest(true);
            ok = ok && folder.WriteTextSyncedLater("board.json", "second") && InodeOf(Side(path)) == made;
            if (!ok) _exit(3);
            raise(SIGKILL);
            return 3;  // not reached
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child failed with " << WEXITSTATUS(status);
        if (before) {
            EXPECT_EQ(OnDisk(path), "first");
        }

        testsupport::LogCapture log;
        DataFolder folder(dir.Path());
        EXPECT_EQ(folder.ReadText("board.json").value_or("-"), "second");
        folder.FlushSyncs();
        EXPECT_EQ(OnDisk(path), "second");
        EXPECT_TRUE(AtRest(Side(path)));
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "damaged"));
    }
}

// An empty side file is one at rest: it reads as nothing, and a text cut short in it is ignored.
TEST(FileSyncWorker, AKeptEmptySideFileIsNoSaveAndATextCutShortInItIsIgnored) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("board.json");
    {
        DataFolder folder(dir.Path());
        ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "synced board"));
        folder.FlushSyncs();
        ASSERT_TRUE(fs::exists(Side(path)));
        EXPECT_TRUE(folder.Exists("board.json"));
        EXPECT_EQ(folder.ReadText("board.json").value_or("-"), "synced board");
    }
    const std::string whole = FileSyncWorker::SideText("newer board");
    std::ofstream(Side(path), std::ios::binary | std::ios::in) << whole.substr(0, whole.size() / 2);
    testsupport::LogCapture log;
    DataFolder folder(dir.Path());
    EXPECT_EQ(folder.ReadText("board.json").value_or("-"), "synced board");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
    EXPECT_TRUE(AtRest(Side(path)));
    ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "newest board"));
    folder.FlushSyncs();
    EXPECT_EQ(OnDisk(path), "newest board");
}

TEST(FileSyncWorker, ASideFileCutShortOrDamagedIsDroppedAndTheLastSyncedTextStays) {
    const std::string whole = FileSyncWorker::SideText("newer board");
    std::string flipped = whole;
    flipped[3] = '\0';  // a block the power cut left unwritten
    struct Case {
        const char* name;
        std::string side;
        std::string read;
        bool damaged;
    } cases[] = {
        {"whole", whole, "newer board", false},
        {"cut short", whole.substr(0, whole.size() - 5), "synced board", true},
        {"cut inside the text", whole.substr(0, 4), "synced board", true},
        {"empty", "", "synced board", false},
        {"a byte changed", flipped, "synced board", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storagetest::TempDir dir;
        const std::string path = dir.Path("board.json");
        std::ofstream(path, std::ios::binary) << "synced board";
        std::ofstream(Side(path), std::ios::binary) << c.side;
        testsupport::LogCapture log;
        {
            DataFolder folder(dir.Path());
            EXPECT_EQ(folder.ReadText("board.json").value_or("-"), c.read);
        }
        EXPECT_EQ(OnDisk(path), c.read);
        EXPECT_TRUE(AtRest(Side(path)));
        EXPECT_EQ(log.Contains(LogLevel::Warning, "damaged"), c.damaged);
    }
}

// A newer text saved while an older one still waited for its sync goes to a second side file, which then
// takes the first one's name: a game killed between those steps leaves what is read here.
TEST(FileSyncWorker, TheNewestWholeTextOfTheSideFilesAKilledGameLeftIsRead) {
    const std::string older = FileSyncWorker::SideText("older board");
    const std::string newer = FileSyncWorker::SideText("newer board");
    struct Case {
        const char* name;
        std::string side, next;  // "" for no file
        std::string read;
    } cases[] = {
        {"both whole", older, newer, "newer board"},
        {"the first removed", "", newer, "newer board"},
        {"the second cut short", older, newer.substr(0, newer.size() - 3), "older board"},
        {"the first damaged", older.substr(0, 4), newer, "newer board"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storagetest::TempDir dir;
        const std::string path = dir.Path("board.json");
        std::string next = path;
        next.append(FileSyncWorker::kNextSuffix);
        std::ofstream(path, std::ios::binary) << "synced board";
        if (!c.side.empty()) std::ofstream(Side(path), std::ios::binary) << c.side;
        std::ofstream(next, std::ios::binary) << c.next;
        testsupport::LogCapture log;
        {
            DataFolder folder(dir.Path());
            EXPECT_EQ(folder.ReadText("board.json").value_or("-"), c.read);
        }
        EXPECT_EQ(OnDisk(path), c.read);
        EXPECT_TRUE(AtRest(Side(path)));
        EXPECT_FALSE(fs::exists(next));
    }
}

TEST(FileSyncWorker, AWriteOrARemoveMadeWhileASyncIsQueuedIsWhatStays) {
    storagetest::TempDir dir;
    {
        DataFolder folder(dir.Path());
        folder.HoldSyncsForTest(true);
        ASSERT_TRUE(folder.WriteTextSyncedLater("a.json", "queued"));
        ASSERT_TRUE(folder.WriteTextAtomic("a.json", "direct"));
        ASSERT_TRUE(folder.WriteTextSyncedLater("b.json", "queued"));
        EXPECT_TRUE(folder.Remove("b.json"));
        EXPECT_FALSE(folder.Exists("b.json"));
        folder.HoldSyncsForTest(false);
        folder.FlushSyncs();
        EXPECT_EQ(folder.ReadText("a.json").value_or("-"), "direct");
    }
    EXPECT_EQ(OnDisk(dir.Path("a.json")), "direct");
    EXPECT_FALSE(fs::exists(dir.Path("b.json")));
    EXPECT_FALSE(fs::exists(Side(dir.Path("a.json"))));
    EXPECT_FALSE(fs::exists(Side(dir.Path("b.json"))));
}

// The worker thread starts with the folder; a forked copy of the process has none of its own and must
// start one to sync its writes and to close the folder.
TEST(FileSyncWorker, AFolderMadeBeforeAForkSyncsAndClosesInTheChild) {
    storagetest::TempDir dir;
    auto folder = std::make_unique<DataFolder>(dir.Path());
    const int status = testsupport::RunInChild([&] {
        bool ok = folder->WriteTextSyncedLater("board.json", "child");
        folder->FlushSyncs();
        ok = ok && OnDisk(dir.Path("board.json")) == "child" && AtRest(Side(dir.Path("board.json")));
        folder.reset();
        return ok ? 0 : 3;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(folder->WriteTextSyncedLater("board.json", "parent"));
    folder.reset();
    EXPECT_EQ(OnDisk(dir.Path("board.json")), "parent");
}

// fork() lets the worker finish the write in hand and park before it copies the process: a copy made while
// the worker was inside the allocator or a file write would start with that lock taken for ever.
TEST(FileSyncWorker, AForkWaitsForTheWriteInHandSoTheChildFindsItDone) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("board.json");
    const std::string big(32 << 20, 'b');
    DataFolder folder(dir.Path());
    ASSERT_TRUE(folder.WriteTextAtomic("board.json", "old"));
    ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", big));
    const int status = testsupport::RunInChild([&] {
        // Nothing of the parent's worker runs here: what the disk holds is what it had done at the fork.
        return OnDisk(path) == big && AtRest(Side(path)) ? 0 : 3;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Inside a frame the worker's wake is put off until the frame ends: a flush, a fork or the folder's end in
// the middle of the frame wakes it itself instead of waiting for a wake that comes only afterwards.
TEST(FileSyncWorker, InsideAFrameAFlushAForkOrTheFoldersEndNeverWaitsForThePutOffWake) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("board.json");
    {
        DataFolder folder(dir.Path());
        ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "first"));
        folder.FlushSyncs();  // the worker is asleep now
        engine::WakeBatch::Scope frame;
        ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "flushed"));
        folder.FlushSyncs();
        EXPECT_EQ(OnDisk(path), "flushed");
        EXPECT_TRUE(AtRest(Side(path)));

        ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "forked"));
        const int status = testsupport::RunInChild([&] { return OnDisk(path) == "forked" ? 0 : 3; });
        ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);

        // The folder goes with its wake still put off; the frame's end must not touch the gone worker.
        ASSERT_TRUE(folder.WriteTextSyncedLater("board.json", "last"));
    }
    EXPECT_EQ(OnDisk(path), "last");
}

}  // namespace
