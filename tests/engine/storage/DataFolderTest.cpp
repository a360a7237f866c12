/*
 * Checks a folder that reads, writes, appends and removes files by relative name, and what it does
 * when it must refuse. Each test works in its own temporary directory and compares results with
 * the real file system, so stray files and lost contents show up. Failures come back as false,
 * nullopt or an empty path, and a log capture checks the errors reported with them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::DataFolder;
using engine::LogLevel;
namespace fs = std::filesystem;

// Counts regular files at every depth and skips directories, so a leftover temporary file is
// noticed wherever it lies.
size_t FileCount(const std::string& dir) {
    size_t n = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) n += entry.is_regular_file() ? 1 : 0;
    return n;
}

TEST(DataFolder, WritesReadsAndRemovesFiles) {
    storagetest::TempDir dir;
    DataFolder folder(dir.Path("data/nested"));  // created on demand
    ASSERT_TRUE(fs::is_directory(dir.Path("data/nested")));

    EXPECT_TRUE(folder.WriteTextAtomic("save.json", "{\"a\":1}"));
    EXPECT_TRUE(folder.WriteTextAtomic("save.json", "{\"a\":2}"));
    EXPECT_EQ(folder.ReadText("save.json"), "{\"a\":2}");

    // Zero bytes, a newline and 0xFF would come back changed if the data were handled as C strings
    // or translated text.
    const std::vector<uint8_t> bytes = {0, 1, 0xFF, '\n', 0};
    EXPECT_TRUE(folder.WriteBytesAtomic("sub/dir/blob.bin", bytes));
    EXPECT_EQ(folder.ReadBytes("sub/dir/blob.bin"), bytes);
    EXPECT_TRUE(folder.WriteTextAtomic("empty.txt", ""));
    // An empty file reads as an empty string, which differs from the nullopt given for a missing
    // one.
    EXPECT_EQ(folder.ReadText("empty.txt"), "");
    // The three are save.json, blob.bin and empty.txt; the second write of save.json replaced the
    // first.
    EXPECT_EQ(FileCount(folder.Root()), 3u);  // no temporary files left behind

    EXPECT_EQ(folder.PathOf("save.json"), (fs::path(dir.Path("data/nested")) / "save.json").string());
    EXPECT_TRUE(folder.Exists("save.json"));
    EXPECT_FALSE(folder.Exists("sub/dir"));  // a folder is not a file
    EXPECT_TRUE(folder.Remove("save.json"));
    EXPECT_FALSE(folder.Remove("save.json"));
    EXPECT_FALSE(folder.Exists("save.json"));
    EXPECT_EQ(folder.ReadText("save.json"), std::nullopt);
}

TEST(DataFolder, RefusesNamesThatLeaveTheFolder) {
    storagetest::TempDir dir;
    DataFolder folder(dir.Path("data"));
    std::ofstream(dir.Path("outside.txt")) << "secret";
    // Names with a ".." component are refused even when the path would stay inside, as "sub/../x"
    // does.
    const char* refused[] = {"",     "/etc/passwd", "..", "../outside.txt", "a/../../outside.txt",
                             "a/..", "sub/../x"};
    for (const char* name : refused) {
        testsupport::LogCapture log;
        EXPECT_FALSE(folder.WriteTextAtomic(name, "x")) << name;
        EXPECT_EQ(folder.ReadText(name), std::nullopt) << name;
        EXPECT_FALSE(folder.AppendLine(name, "x")) << name;
        EXPECT_FALSE(folder.Remove(name)) << name;
        EXPECT_FALSE(folder.Exists(name)) << name;
        EXPECT_EQ(folder.PathOf(name), "") << name;
        // Six calls are made for each name, and at least four of them must log an error.
        EXPECT_GE(log.Count(LogLevel::Error), 4) << name;
    }
    EXPECT_TRUE(fs::exists(dir.Path("outside.txt")));

    // Dots that are not a ".." component are ordinary names.
    for (const char* name : {"a..b", "..hidden", "v1.2/..x"}) {
        EXPECT_TRUE(folder.WriteTextAtomic(name, "ok")) << name;
        EXPECT_EQ(folder.ReadText(name), "ok") << name;
    }
}

TEST(DataFolder, FailedWriteLeavesWhatWasThere) {
    storagetest::TempDir dir;
    DataFolder folder(dir.Path("data"));
    // A directory with something in it sits under the target name, so a file can't be moved into
    // its place.
    fs::create_directories(dir.Path("data/taken/child"));
    testsupport::LogCapture log;
    EXPECT_FALSE(folder.WriteTextAtomic("taken", "text"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "taken"));
    EXPECT_TRUE(fs::is_directory(dir.Path("data/taken/child")));
    EXPECT_EQ(FileCount(folder.Root()), 0u);  // the temporary file is cleaned up
}

TEST(DataFolder, AppendsWholeLines) {
    storagetest::TempDir dir;
    DataFolder folder(dir.Path("data"));
    EXPECT_TRUE(folder.AppendLine("logs/events.jsonl", R"({"e":1})"));
    EXPECT_TRUE(folder.AppendLine("logs/events.jsonl", R"({"e":2})"));
    EXPECT_EQ(folder.ReadText("logs/events.jsonl"), "{\"e\":1}\n{\"e\":2}\n");

    testsupport::LogCapture log;
    // A newline inside the text would turn one record into two, so the line is refused whole with
    // a single error.
    EXPECT_FALSE(folder.AppendLine("logs/events.jsonl", "two\nlines"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);

    // A record cut short by a crash does not swallow the next one.
    ASSERT_TRUE(folder.WriteTextAtomic("cut.jsonl", "{\"e\":1}\n{\"e\""));
    // The file ends in an unfinished record with no newline. The append ends that line first, so
    // the broken piece stays on its own line and the new record can be read.
    EXPECT_TRUE(folder.AppendLine("cut.jsonl", R"({"e":3})"));
    EXPECT_EQ(folder.ReadText("cut.jsonl"), "{\"e\":1}\n{\"e\"\n{\"e\":3}\n");
}

}  // namespace
