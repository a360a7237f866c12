/*
 * Checks that a preference store recovers its values from the backup copy kept beside it when its
 * database file is damaged, and that the copy itself is made again when it is bad. The tests fill
 * a store and close it, which brings the copy up to date, then alter the files while no store is
 * open. The next Open does the repair, and the tests read the values, the row counts and the user
 * notice. Closing before touching the files matters, since an open store could still write to
 * them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StoreBackup.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::PreferenceStore;
using engine::StoreBackup;
namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    // A file that cannot be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Changes one byte of a file in place.
void ChangeByte(const std::string& path, std::uintmax_t at, unsigned char mask) {
    // Opening for both reading and writing keeps the other bytes; output mode alone would empty
    // the file. The mask must not be 0, because XOR with 0 leaves the byte as it was.
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(at));
    char c = 0;
    f.read(&c, 1);
    c = static_cast<char>(c ^ static_cast<char>(mask));
    // The read moved the position on by one, so it is set back before the write; a file stream
    // also needs a seek between reading and writing.
    f.seekp(static_cast<std::streamoff>(at));
    f.write(&c, 1);
}

std::string Value(int i) {
    return "{\"best\":" + std::to_string(i) + ",\"name\":\"player\"}";
}

void Fill(const std::string& path, int count) {
    auto store = PreferenceStore::Open(path);
    // Odd numbers become integers and even ones strings: 3 gives level_3 = 21, and 4 gives
    // record_4 with Value(4). Check rebuilds the same keys and values, so the two must change
    // together. The store closes when the function returns.
    for (int i = 0; i < count; ++i) {
        if (i % 2)
            store->SetInt("level_" + std::to_string(i), i * 7);
        else
            store->SetString("record_" + std::to_string(i), Value(i));
    }
}

// Values that read back wrong, and values missing.
std::pair<int, int> Check(PreferenceStore& store, int count) {
    int wrong = 0, missing = 0;
    for (int i = 0; i < count; ++i) {
        std::string key = (i % 2 ? "level_" : "record_") + std::to_string(i);
        // Asking for the key first keeps an absent value apart from a wrong one. The -1 below
        // cannot pass for a right value, since i * 7 is not negative here.
        if (!store.HasKey(key)) {
            ++missing;
        } else if (i % 2 ? store.GetInt(key, -1) != i * 7 : store.GetString(key) != Value(i)) {
            ++wrong;
        }
    }
    return {wrong, missing};
}

TEST(PreferenceStoreCopy, TruncatedOrChangedFilesLoseNothingAndNeverGiveAWrongValueSilently) {
    constexpr int kValues = 800;
    // A fixed seed makes the offsets and masks repeat from run to run with the same standard
    // library.
    std::mt19937 rng(20261228);
    testsupport::LogCapture log;
    for (int trial = 0; trial < 24; ++trial) {
        const bool truncate = trial % 2 == 0;
        SCOPED_TRACE((truncate ? "truncated, trial " : "one byte changed, trial ") + std::to_string(trial));
        storagetest::TempDir dir;
        const std::string path = dir.Path("prefs.db");
        Fill(path, kValues);  // the close is a save point: the copy holds every value
        ASSERT_TRUE(fs::exists(StoreBackup::PathFor(path)));
        const auto size = fs::file_size(path);
        // The offset stays below the size, so a truncation removes at least one byte and may leave
        // an empty file.
        const auto at = std::uniform_int_distribution<std::uintmax_t>(0, size - 1)(rng);
        if (truncate)
            fs::resize_file(path, at);
        else
            ChangeByte(path, at, static_cast<unsigned char>(std::uniform_int_distribution<int>(1, 255)(rng)));
        auto store = PreferenceStore::Open(path);
        auto [wrong, missing] = Check(*store, kValues);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(missing, 0);
        // A changed byte may fall where no value depends on it, so a notice is required only after
        // a truncation.
        if (truncate) {
            EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeRestored));
        }
    }
}

TEST(PreferenceStoreCopy, RowsThatStillReadWinOverTheOlderCopyAndTheRestoreIsTold) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    {
        auto store = PreferenceStore::Open(path);
        store->SetInt("GOLD", 1);
        store->SetString("lamp", "unique-lamp-text");
        store->SetInt("removed", 4);
    }
    // Taken between the two sessions, this copy has GOLD = 1 and no "new" row. Closing the second
    // session refreshes the copy, so the older bytes are put back afterwards.
    const std::string older = ReadAll(StoreBackup::PathFor(path));
    {
        auto store = PreferenceStore::Open(path);
        store->SetInt("GOLD", 2);
        store->SetInt("new", 3);
    }
    std::ofstream(StoreBackup::PathFor(path), std::ios::binary) << older;  // the copy is older than the file
    // One byte of the lamp's text changes: its row no longer matches its sum.
    const std::string bytes = ReadAll(path);
    const auto at = bytes.find("unique-lamp-text");
    ASSERT_NE(at, std::string::npos);
    // Offset 3 is the 'q'; flipping bit 0x20 makes it 'Q'. The text stays valid, so the damage
    // shows only against the row's sum.
    ChangeByte(path, at + 3, 0x20);

    testsupport::LogCapture log;
    auto store = PreferenceStore::Open(path);
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(store->GetString("lamp"), "unique-lamp-text");  // from the copy
    EXPECT_EQ(store->GetInt("GOLD"), 2);                      // newer, from the file
    EXPECT_EQ(store->GetInt("new"), 3);
    EXPECT_EQ(store->RestoredRows(), 1u);
    // GOLD, new and removed still read from the file, which makes three; lamp is the one row taken
    // from the copy.
    EXPECT_EQ(store->SalvagedRows(), 3u);
    EXPECT_EQ(store->TakeNotice(), std::string(PreferenceStore::kNoticeRestored));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'lamp'"));
    // Closes the first store before the second opens. With the assignment alone, Open would run
    // while the old store still held the file.
    store.reset();
    store = PreferenceStore::Open(path);  // the restored values were written, and the file reads well
    EXPECT_EQ(store->GetString("lamp"), "unique-lamp-text");
    EXPECT_EQ(store->TakeNotice(), std::nullopt);
}

TEST(PreferenceStoreCopy, ADamagedOrMissingCopyIsTakenAgainWhenTheStoreOpens) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    const std::string copy = StoreBackup::PathFor(path);
    Fill(path, 200);
    std::string error;
    ASSERT_TRUE(StoreBackup::Check(copy, error)) << error;
    for (const char* what : {"damaged", "missing"}) {
        SCOPED_TRACE(what);
        if (std::string(what) == "damaged")
            std::ofstream(copy, std::ios::binary | std::ios::trunc) << std::string(3000, 'z');
        else
            fs::remove(copy);
        // Confirms that the copy is really bad before the store opens, so the later success has to
        // come from the store's own work.
        EXPECT_FALSE(StoreBackup::Check(copy, error));
        testsupport::LogCapture log;
        auto store = PreferenceStore::Open(path);
        // The copy is made in the background, so the check has to wait for it.
        store->FinishBackgroundWork();
        EXPECT_TRUE(StoreBackup::Check(copy, error)) << error;
        // The store's own file was intact and no value was lost, so the player is told nothing.
        EXPECT_EQ(store->TakeNotice(), std::nullopt);
    }
}

TEST(PreferenceStoreCopy, AStoreOfTheFirstKindGetsItsSumsAndKeepsEveryValue) {
    storagetest::TempDir dir;
    const std::string path = dir.Path("prefs.db");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Builds the older layout by hand, with key, type and value but no column for a sum. The
        // types 1, 2 and 3 are read back below as integer, float and string.
        const char* sql =
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
            "ROWID;"
            "PRAGMA application_id=1296519238; PRAGMA user_version=1;"
            "INSERT INTO preferences VALUES ('GOLD', 1, 150), ('ratio', 2, 0.5), ('nameUser', 3, 'Ann');";
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // The first round opens the old layout, and the second opens what the first one left, so the
    // values have to survive the change and a later start.
    for (int run = 0; run < 2; ++run) {
        auto store = PreferenceStore::Open(path);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetInt("GOLD"), 150);
        // 0.5 is exact in binary, so comparing for equality is sound.
        EXPECT_EQ(store->GetFloat("ratio"), 0.5f);
        EXPECT_EQ(store->GetString("nameUser"), "Ann");
        EXPECT_EQ(store->TakeNotice(), std::nullopt);
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

}  // namespace
