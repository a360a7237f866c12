#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// The rows of a preference store file: its schema, the check sum each row carries and reading them back.
// Shared by the store, its background worker and its last-known-good copy.
class PreferenceRows {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::unordered_map<std::string, Value>;

    // Marks a file as one of ours, so a foreign database is never mistaken for a store.
    static constexpr int kApplicationId = 0x4D475046;  // "MGPF"
    // 1: key, type, value. 2: a check sum per row.
    static constexpr int kSchemaVersion = 2;
    enum RowType : int { kRowInt = 1, kRowFloat = 2, kRowText = 3 };

    static constexpr const char* kCreateSql =
        "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value, sum INTEGER) "
        "WITHOUT ROWID";
    static constexpr const char* kUpsertSql =
        "INSERT INTO preferences (key, type, value, sum) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value, sum = excluded.sum";
    static constexpr const char* kDeleteSql = "DELETE FROM preferences WHERE key = ?1";
    static constexpr const char* kDeleteAllSql = "DELETE FROM preferences";
    // Each connection's limit on the journal: once it starts afresh it is cut back to 1 MB, so the file
    // stays small however long the game runs.
    static constexpr const char* kJournalLimitSql = "PRAGMA journal_size_limit=1048576";

    enum class Schema { Foreign, Empty, Unchecked, Checked };
    // What a file holds: nothing yet, our table without row sums (first version), with them, or something
    // else. False when the question itself failed (read the connection's error).
    static bool ReadSchema(sqlite3* db, Schema& schema);
    // Adds the row sums to a first-version table, in one transaction.
    static bool AddSums(sqlite3* db, std::string& error);

    // The sum a row of this key and value carries (FNV-1a over the key, the type and the stored bytes).
    static int64_t Sum(const std::string& key, const Value& value);

    struct ReadResult {
        bool complete = false;  // every row was reached
        size_t failed = 0;      // rows that could not be read or whose sum does not match
    };
    // Reads every row into `into` (keys already there are kept). A damaged page stops a scan; reading from
    // both ends keeps the rows on either side of it. `problems` receives one line per row left out.
    static ReadResult Read(sqlite3* db, bool checked, Map& into, std::vector<std::string>* problems);

    // Runs SQL and answers the first column of its first row.
    static bool QueryText(sqlite3* db, const char* sql, std::string& result);
    static std::string Describe(sqlite3* db);
    // A file name as an SQLite URI path.
    static std::string UriPath(const std::string& path);
};

}  // namespace engine
