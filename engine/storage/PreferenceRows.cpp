/*
 * Reads, checks and upgrades the preferences table of an SQLite file. ReadSchema tells which form
 * the table has; one without sums is upgraded by AddSums, which loads it through Read with
 * checking off and stores what Sum computes. Read turns rows into a map, and in a checked table it
 * compares each stored sum with one worked out afresh from the decoded key and value. Nothing is
 * kept between calls: the caller passes in the connection and still owns it afterwards.
 */
#include "engine/storage/PreferenceRows.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

// Columns are picked by position: key 0, type 1, value 2, sum 3. The unchecked forms select NULL
// as the fourth, so a table without a sum column gives rows of the same shape.
constexpr const char* kSelectSql = "SELECT key, type, value, sum FROM preferences";
constexpr const char* kSelectBackwardsSql = "SELECT key, type, value, sum FROM preferences ORDER BY key DESC";
constexpr const char* kSelectUncheckedSql = "SELECT key, type, value, NULL FROM preferences";
constexpr const char* kSelectUncheckedBackwardsSql =
    "SELECT key, type, value, NULL FROM preferences ORDER BY key DESC";

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The pointer is fetched before the size because fetching may convert the value, and the size
    // must be that of the converted form. Building from pointer and size keeps zero bytes inside
    // the text; an empty value comes back as a null pointer.
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

struct Fnv {
    uint64_t h = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    void Add(uint32_t v) {
        // Splits the number low byte first, whatever the machine's own byte order, so a file gives
        // the same sums everywhere: 1 is added as 01 00 00 00.
        unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        Add(b, sizeof b);
    }
};

// Reads one row; false when it does not hold a value of its type or its sum does not match.
bool ReadRow(sqlite3_stmt* select, bool checked, const std::string& key, PreferenceRows::Value& value) {
    // The declared type and SQLite's own storage class must agree. The value may already be
    // assigned when the sum check fails, so use it only after a true result.
    int type = sqlite3_column_int(select, 1);
    int storage = sqlite3_column_type(select, 2);
    if (type == PreferenceRows::kRowInt && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(select, 2);
        // Checked at 64 bits before narrowing: 2147483648 would not fit an int and makes the row
        // unreadable.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(v);
    } else if (type == PreferenceRows::kRowFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(select, 2));
    } else if (type == PreferenceRows::kRowFloat && storage == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a NaN as NULL
    } else if (type == PreferenceRows::kRowText && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        value = ColumnText(select, 2);
    } else {
        return false;
    }
    if (!checked) return true;
    // A missing sum would read as 0, so its storage class is tested first and a NULL sum is
    // refused.
    return sqlite3_column_type(select, 3) == SQLITE_INTEGER &&
           sqlite3_column_int64(select, 3) == PreferenceRows::Sum(key, value);
}

}  // namespace

int64_t PreferenceRows::Sum(const std::string& key, const Value& value) {
    Fnv f;
    // Lengths go in ahead of the bytes, so moving a character between key and text changes what is
    // hashed. Changing the order or the parts makes the sums in existing files stop matching.
    f.Add(static_cast<uint32_t>(key.size()));
    f.Add(key.data(), key.size());
    if (const int* i = std::get_if<int>(&value)) {
        f.Add(static_cast<uint32_t>(kRowInt));
        f.Add(static_cast<uint32_t>(*i));
    } else if (const float* x = std::get_if<float>(&value)) {
        f.Add(static_cast<uint32_t>(kRowFloat));
        // NaN has many bit patterns but comes back from the file as one, so all are hashed as the
        // quiet NaN that ReadRow supplies.
        float v = std::isnan(*x) ? std::numeric_limits<float>::quiet_NaN() : *x;
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        f.Add(bits);
    } else {
        const std::string& s = std::get<std::string>(value);
        f.Add(static_cast<uint32_t>(kRowText));
        f.Add(static_cast<uint32_t>(s.size()));
        f.Add(s.data(), s.size());
    }
    // SQLite integers are signed; hashes from 2^63 up are stored as negative numbers with the same
    // bits.
    return static_cast<int64_t>(f.h);
}

bool PreferenceRows::QueryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(stmt);
    bool first = true;
    // Steps on to the end even though one row is used, so an error met later still gives false.
    // With no rows the result is left as it was; a NULL gives empty text.
    while (rc == SQLITE_ROW) {
        if (first) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
            first = false;
        }
        rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

std::string PreferenceRows::Describe(sqlite3* db) {
    if (!db) return "out of memory";
    return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

std::string PreferenceRows::UriPath(const std::string& path) {
    std::string out;
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        // Characters with a meaning in a URI, control bytes and non-ASCII bytes are escaped:
        // "/a#1" becomes "/a%231". A space, 0x20, stays as it is.
        if (c == '?' || c == '#' || c == '%' || c < 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool PreferenceRows::ReadSchema(sqlite3* db, Schema& schema) {
    std::string objects;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_master", objects)) return false;
    // Must come before the application id test: a new file has id 0 and would otherwise count as
    // Foreign.
    if (objects == "0") {
        schema = Schema::Empty;
        return true;
    }
    std::string appId, columns;
    if (!QueryText(db, "PRAGMA application_id", appId)) return false;
    if (!QueryText(db, "SELECT group_concat(name, ',') FROM pragma_table_info('preferences')", columns))
        return false;
    if (appId != std::to_string(kApplicationId)) {
        schema = Schema::Foreign;
    } else if (columns == "key,type,value,sum") {
        schema = Schema::Checked;
    } else if (columns == "key,type,value") {
        schema = Schema::Unchecked;
    } else {
        schema = Schema::Foreign;
    }
    return true;
}

bool PreferenceRows::AddSums(sqlite3* db, std::string& error) {
    Map rows;
    // Takes the write lock before reading, so no other connection can change a row between its
    // reading and its sum.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "begin: " + Describe(db);
        return false;
    }
    auto fail = [&](const char* what) {
        // The error is described before the rollback, which would replace the connection's
        // message.
        error = std::string(what) + ": " + Describe(db);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    // A partial read is refused, as rows not reached would be left without a sum. A row reached
    // but unreadable does not stop the upgrade; its sum stays NULL and a checked read leaves it
    // out.
    if (!Read(db, false, rows, nullptr).complete) return fail("read");
    if (sqlite3_exec(db, "ALTER TABLE preferences ADD COLUMN sum INTEGER", nullptr, nullptr, nullptr) !=
        SQLITE_OK)
        return fail("add the sum column");
    sqlite3_stmt* update = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE preferences SET sum = ?2 WHERE key = ?1", -1, &update, nullptr) !=
        SQLITE_OK)
        return fail("prepare");
    for (const auto& [key, value] : rows) {
        sqlite3_bind_text(update, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(update, 2, Sum(key, value));
        int rc = sqlite3_step(update);
        sqlite3_reset(update);
        if (rc != SQLITE_DONE) {
            sqlite3_finalize(update);
            return fail("update");
        }
    }
    sqlite3_finalize(update);
    // The version is part of the transaction, so it is undone together with the new column.
    std::string version = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    if (sqlite3_exec(db, version.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return fail("version");
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail("commit");
    return true;
}

PreferenceRows::ReadResult PreferenceRows::Read(sqlite3* db, bool checked, Map& into,
                                                std::vector<std::string>* problems) {
    ReadResult result;
    std::unordered_map<std::string, bool> seen;  // every key met, readable or not
    const char* forwards = checked ? kSelectSql : kSelectUncheckedSql;
    const char* backwards = checked ? kSelectBackwardsSql : kSelectUncheckedBackwardsSql;
    // The backward scan runs only when the forward one stops early. With keys a to e and damage at
    // c, forwards yields a and b, backwards e and d.
    for (const char* sql : {forwards, backwards}) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) return result;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = ColumnText(select, 0);
            // Bad rows are remembered too, so one met by both scans is counted once.
            if (seen.count(key)) continue;
            seen[key] = true;
            Value value;
            if (ReadRow(select, checked, key, value)) {
                into.emplace(key, std::move(value));
                continue;
            }
            ++result.failed;
            if (problems) problems->push_back(key);
        }
        sqlite3_finalize(select);
        // Only a forward scan that reaches its end is complete; a backward scan leaves the flag
        // false however far it gets.
        if (rc == SQLITE_DONE && sql == forwards) {
            result.complete = true;
            break;
        }
    }
    return result;
}

}  // namespace engine
