/*
 * Checks that packed files are looked up by relative path through a list of root folders, in the
 * order the roots were added. The tests build small trees in a temporary folder, register roots
 * inside it and read through them. Refusals are checked twice, by the empty result and by the
 * level of the logged message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/PackedResources.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
namespace fs = std::filesystem;

void Put(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps the bytes as given, and an existing file is replaced. The temporary stream
    // closes at the end of the statement, so the text is on file before the caller reads it.
    std::ofstream(path, std::ios::binary) << text;
}

TEST(PackedResources, FirstRootThatHasThePathWins) {
    storagetest::TempDir dir;
    Put(dir.Path("analytics/data/notification.csv"), "\xEF\xBB\xBFid,text\n1,hi\n");
    Put(dir.Path("hub/data/notification.csv"), "shadowed");
    Put(dir.Path("hub/data/levels/world1.json"), "{}");
    Put(dir.Path("outside.txt"), "secret");

    engine::PackedResources resources;
    resources.AddRoot(dir.Path("analytics/data"));
    resources.AddRoot(dir.Path("hub/data"));

    EXPECT_EQ(resources.ReadText("notification.csv"), "id,text\n1,hi\n");  // byte-order mark dropped
    EXPECT_EQ(resources.ReadText("levels/world1.json"), "{}");
    EXPECT_TRUE(resources.Exists("levels/world1.json"));
    // A folder does not count as a resource, although it exists under the second root.
    EXPECT_FALSE(resources.Exists("levels"));

    testsupport::LogCapture log;
    EXPECT_EQ(resources.ReadText("missing.csv"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "missing.csv"));
    // From analytics/data, two steps up lead to the temporary folder, where outside.txt does
    // exist. The empty result is therefore a refusal, not a failed search, and the absolute path
    // below is refused likewise.
    EXPECT_EQ(resources.ReadText("../../outside.txt"), std::nullopt);
    EXPECT_FALSE(resources.Exists("../../outside.txt"));
    EXPECT_EQ(resources.ReadText(dir.Path("outside.txt")), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(PackedResources, AFileLargerThanTheReadCapIsRefusedUnread) {
    storagetest::TempDir dir;
    Put(dir.Path("data/level.txt"), "");
    // One byte over the cap is the smallest size that has to be refused.
    fs::resize_file(dir.Path("data/level.txt"),
                    engine::DataFolder::kMaxReadBytes + 1);  // sparse: no disk used
    engine::PackedResources resources;
    resources.AddRoot(dir.Path("data"));
    testsupport::LogCapture log;
    EXPECT_EQ(resources.ReadText("level.txt"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "level.txt"));
}

}  // namespace
