#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/WakeBatch.h"
#include "engine/sdk/platform/JsonLinesFile.h"
#include "tests/engine/sdk/platform/PlatformTestSupport.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::LogLevel;
using engine::sdk::JsonLinesFile;
using nlohmann::ordered_json;

std::vector<int> Numbers(const std::string& path) {
    std::vector<int> out;
    for (const ordered_json& line : platformtest::ReadJsonLines(path)) out.push_back(line.value("n", -1));
    return out;
}

// Records go to their files off the frame, but each file gets every record once, whole, in the order sent,
// also across a file removed or replaced between two records.
TEST(JsonLinesWriter, EveryFileHoldsItsRecordsInTheOrderSentOnceFlushed) {
    platformtest::TempFolder folder;
    const JsonLinesFile a(folder.File("a.jsonl"));
    const JsonLinesFile b(folder.File("logs/b.jsonl"));
    for (int n = 0; n < 200; ++n) (n % 3 == 0 ? b : a).Append({{"n", n}, {"text", std::string(n, 'x')}});
    JsonLinesFile::FlushAll();
    std::filesystem::remove(folder.File("a.jsonl"));
    a.Append({{"n", 1000}, {"text", "caf\xC3"}});  // cut UTF-8: replaced, the record kept
    JsonLinesFile::FlushAll();

    std::vector<int> wantB;
    for (int n = 0; n < 200; n += 3) wantB.push_back(n);
    EXPECT_EQ(Numbers(folder.File("logs/b.jsonl")), wantB);
    auto lines = platformtest::ReadJsonLines(folder.File("a.jsonl"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["n"], 1000);
    EXPECT_EQ(lines[0]["text"], "caf\xEF\xBF\xBD");
}

// More records than the writer holds at once: the sender waits for room and none is lost or reordered.
TEST(JsonLinesWriter, ASenderFasterThanTheWriterWaitsForRoomAndLosesNothing) {
    platformtest::TempFolder folder;
    const JsonLinesFile log(folder.File("burst.jsonl"));
    const int count = static_cast<int>(engine::sdk::JsonLinesWriter::kMaxQueued) * 3;
    for (int n = 0; n < count; ++n) log.Append({{"n", n}});
    std::vector<int> want;
    for (int n = 0; n < count; ++n) want.push_back(n);
    EXPECT_EQ(Numbers(folder.File("burst.jsonl")), want);
}

// Inside a frame the writer's wake is put off until the frame ends: a sender waiting for room, a reader
// flushing and a fork in the middle of the frame wake it themselves.
TEST(JsonLinesWriter, InsideAFrameNoSenderReaderOrForkWaitsForThePutOffWake) {
    platformtest::TempFolder folder;
    const JsonLinesFile log(folder.File("frame.jsonl"));
    const int count = static_cast<int>(engine::sdk::JsonLinesWriter::kMaxQueued) * 2;
    log.Append({{"n", -1}});
    std::vector<int> want = {-1};
    JsonLinesFile::FlushAll();  // the writer is asleep now
    engine::WakeBatch::Scope frame;
    log.Append({{"n", 0}});
    want.push_back(0);
    EXPECT_EQ(Numbers(folder.File("frame.jsonl")), want);  // read after a flush
    for (int n = 1; n < count; ++n) {
        log.Append({{"n", n}});
        want.push_back(n);
    }
    EXPECT_EQ(Numbers(folder.File("frame.jsonl")), want);
    log.Append({{"n", count}});
    want.push_back(count);
    const int status =
        testsupport::RunInChild([&] { return Numbers(folder.File("frame.jsonl")) == want ? 0 : 3; });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A forked copy starts with the parent's records already written (none twice) and writes its own.
TEST(JsonLinesWriter, AForkedCopyWritesItsOwnRecordsAndNoneOfTheParentsTwice) {
    platformtest::TempFolder folder;
    const JsonLinesFile log(folder.File("events.jsonl"));
    for (int n = 0; n < 50; ++n) log.Append({{"n", n}});
    const int status = testsupport::RunInChild([&] {
        for (int n = 50; n < 60; ++n) log.Append({{"n", n}});
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    log.Append({{"n", 60}});

    std::vector<int> want;
    for (int n = 0; n <= 60; ++n) want.push_back(n);
    EXPECT_EQ(Numbers(folder.File("events.jsonl")), want);
}

TEST(JsonLinesWriter, AFileThatCannotBeWrittenIsLoggedOnTheCallersThreadAndOthersGoOn) {
    platformtest::TempFolder folder;
    std::ofstream(folder.File("taken")) << "a file, not a folder";
    const JsonLinesFile blocked(folder.File("taken/events.jsonl"));
    const JsonLinesFile fine(folder.File("events.jsonl"));
    testsupport::LogCapture log;
    blocked.Append({{"n", 1}});
    fine.Append({{"n", 2}});
    JsonLinesFile::FlushAll();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open"));
    EXPECT_EQ(Numbers(folder.File("events.jsonl")), std::vector<int>{2});
}

}  // namespace
