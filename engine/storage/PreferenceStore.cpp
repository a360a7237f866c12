#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Marks a file as one of ours, so a foreign database is never mistaken for a store.
constexpr int kApplicationId = 0x4D475046;  // "MGPF"
constexpr int kSchemaVersion = 1;

enum RowType : int { kRowInt = 1, kRowFloat = 2, kRowText = 3 };

constexpr const char* kCreateSql =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO preferences (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM preferences";
constexpr const char* kSelectSql = "SELECT key, type, value FROM preferences";

std::string Describe(sqlite3* db) {
    if (!db) return "out of memory";
    return std::string(sqlite3_errmsg(db)) + " (code " + std::to_string(sqlite3_extended_errcode(db)) + ")";
}

bool IsBusy(sqlite3* db) {
    int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool IsDamaged(int code) {
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR;
}

// Runs SQL that returns at most one interesting value (the first column of the first row).
bool QueryText(sqlite3* db, const char* sql, std::string& result) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
    int rc = sqlite3_step(stmt);
    while (rc == SQLITE_ROW) {
        if (result.empty()) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text ? reinterpret_cast<const char*>(text) : "";
        }
        rc = sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsReadOnlyError(int code) {
    code &= 0xff;
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
}

// A file name as an SQLite URI path.
std::string UriPath(const std::string& path) {
    std::string out;
    for (unsigned char c : fs::absolute(path).string()) {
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

// True when db holds a table of ours (or nothing at all, which answers false with empty set).
bool HasOurSchema(sqlite3* db, bool& empty) {
    std::string objects;
    if (!QueryText(db, "SELECT count(*) FROM sqlite_master", objects)) return false;
    empty = objects == "0";
    if (empty) return true;
    std::string appId, columns;
    if (!QueryText(db, "PRAGMA application_id", appId)) return false;
    if (!QueryText(db, "SELECT group_concat(name, ',') FROM pragma_table_info('preferences')", columns))
        return false;
    return appId == std::to_string(kApplicationId) && columns == "key,type,value";
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    CloseDatabase();
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath));
    std::error_code ec;
    fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    bool existed = Exists(filePath);
    std::string error;
    OpenResult result = store->TryOpen(error);
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::ReadOnly) {
        Log::Error("PreferenceStore: '" + filePath + "' cannot be written; read " +
                   std::to_string(store->values_.size()) + " saved values, changes stay in memory");
        store->readOnly_ = true;
        store->notice_ = kNoticeNotSaved;
        return store;
    }

    store->notice_ = kNoticeNotSaved;
    if (result == OpenResult::Busy) {
        Log::Error("PreferenceStore: '" + filePath + "' is locked by another user (" + error +
                   "); keeping preferences in memory only");
        return store;
    }
    if (!existed) {
        Log::Error("PreferenceStore: cannot create '" + filePath + "': " + error +
                   "; keeping preferences in memory only");
        return store;
    }
    Log::Error("PreferenceStore: '" + filePath + "' is unusable: " + error);
    // Rows that still read are kept; they go into the fresh store once the old file is aside.
    std::unordered_map<std::string, Value> rescued = std::move(store->values_);
    store->values_.clear();
    if (!store->MoveAside()) {
        Log::Error("PreferenceStore: keeping preferences in memory only");
        store->values_ = std::move(rescued);
        return store;
    }
    store->notice_ = kNoticeSetAside;
    size_t count = rescued.size();
    if (!store->Recreate(std::move(rescued), error)) {
        Log::Error("PreferenceStore: cannot create a new store at '" + filePath + "': " + error +
                   "; keeping preferences in memory only");
        return store;
    }
    store->salvaged_ = count;
    Log::Error("PreferenceStore: saved " + std::to_string(count) + " readable rows of the old file");
    return store;
}

bool PreferenceStore::Recreate(std::unordered_map<std::string, Value> held, std::string& error) {
    if (TryOpen(error) != OpenResult::Ok) {
        CloseDatabase();
        values_ = std::move(held);
        return false;
    }
    bool inTransaction = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    ++transactionDepth_;  // no observer calls or recovery for each row
    for (auto& [k, v] : held) Write(k, v);
    --transactionDepth_;
    transactionFailed_ = false;
    if (inTransaction && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = "commit: " + Describe(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        CloseDatabase();
        values_ = std::move(held);
        return false;
    }
    return true;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& error) {
    values_.clear();
    const bool existed = Exists(path_);
    auto fail = [&](const std::string& what) {
        error = what + ": " + Describe(db_);
        int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        OpenResult result = IsBusy(db_) ? OpenResult::Busy : OpenResult::Unusable;
        // A damaged file may still hold rows that read; they are kept for the fresh store.
        if (db_ && IsDamaged(code)) ReadRows(db_, true);
        CloseDatabase();
        if (result == OpenResult::Unusable && existed && IsReadOnlyError(code)) {
            values_.clear();
            std::string readError;
            if (LoadReadOnly(readError)) return OpenResult::ReadOnly;
            error += "; read-only: " + readError;
        }
        return result;
    };

    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        return fail("open");
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite fell back to reading: the file is not writable. Its values are still the player's.
        CloseDatabase();
        if (LoadReadOnly(error)) return OpenResult::ReadOnly;
        return OpenResult::Unusable;
    }

    // The schema is checked before anything is written, so a foreign file is moved aside unchanged.
    bool empty = false;
    if (!HasOurSchema(db_, empty)) {
        if (sqlite3_errcode(db_) != SQLITE_OK && sqlite3_errcode(db_) != SQLITE_DONE &&
            sqlite3_errcode(db_) != SQLITE_ROW)
            return fail("schema");
        error = "not a preference store (foreign schema)";
        CloseDatabase();
        return OpenResult::Unusable;
    }

    std::string mode;
    if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode)) return fail("journal mode");
    if (mode != "wal") {
        error = "journal mode stays '" + mode + "'";
        CloseDatabase();
        return OpenResult::Unusable;
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("synchronous mode");
    }

    if (empty) {
        std::string init = std::string("BEGIN; ") + kCreateSql +
                           "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                           "; PRAGMA user_version=" + std::to_string(kSchemaVersion) + "; COMMIT;";
        if (sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail("create table");
    } else {
        // Damage in pages the rows do not walk through (free pages, the b-tree's structure) shows here.
        std::string check;
        if (!QueryText(db_, "PRAGMA quick_check", check) || check != "ok") {
            ReadRows(db_, true);
            error = "damaged (" + (check.empty() ? Describe(db_) : check) + ")";
            CloseDatabase();
            return OpenResult::Unusable;
        }
    }

    if (!ReadRows(db_, true)) {
        error = "read: " + Describe(db_);
        CloseDatabase();
        return OpenResult::Unusable;
    }

    if (sqlite3_prepare_v2(db_, kUpsertSql, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kDeleteSql, -1, &delete_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, kDeleteAllSql, -1, &deleteAll_, nullptr) != SQLITE_OK) {
        values_.clear();
        return fail("prepare");
    }
    return OpenResult::Ok;
}

bool PreferenceStore::LoadReadOnly(std::string& error) {
    // First as a plain reader (it sees the journal); then as an unchanging file, for a folder where
    // not even the journal's index can be made.
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        std::string uri = "file:" + UriPath(path_) + options;
        int rc = sqlite3_open_v2(uri.c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        bool empty = true;
        bool ok = rc == SQLITE_OK && HasOurSchema(db, empty) && !empty;
        if (ok) {
            values_.clear();
            ok = ReadRows(db, true) || !values_.empty();
        }
        if (!ok) error = Describe(db);
        sqlite3_close_v2(db);
        if (ok) return true;
    }
    values_.clear();
    return false;
}

bool PreferenceStore::ReadRows(sqlite3* db, bool salvage) {
    // A damaged page stops a scan; reading from both ends keeps the rows on either side of it.
    bool complete = false;
    for (const char* sql : {kSelectSql, "SELECT key, type, value FROM preferences ORDER BY key DESC"}) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) return false;
        int rc;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            std::string key = ColumnText(select, 0);
            if (values_.count(key)) continue;
            int type = sqlite3_column_int(select, 1);
            int storage = sqlite3_column_type(select, 2);
            if (type == kRowInt && storage == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(select, 2);
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    values_[key] = static_cast<int>(v);
                    continue;
                }
            } else if (type == kRowFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
                values_[key] = static_cast<float>(sqlite3_column_double(select, 2));
                continue;
            } else if (type == kRowFloat && storage == SQLITE_NULL) {
                // SQLite keeps a NaN as NULL.
                values_[key] = std::numeric_limits<float>::quiet_NaN();
                continue;
            } else if (type == kRowText && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
                values_[key] = ColumnText(select, 2);
                continue;
            }
            Log::Warning("PreferenceStore: skipping unreadable row '" + key + "' (type " +
                         std::to_string(type) + ") in '" + path_ + "'");
        }
        sqlite3_finalize(select);
        if (rc == SQLITE_DONE && !complete && sql == kSelectSql) {
            complete = true;
            break;
        }
        if (!salvage) break;
    }
    return complete;
}

std::optional<std::string> PreferenceStore::TakeNotice() {
    if (noticeTaken_ || !notice_) return std::nullopt;
    noticeTaken_ = true;
    return notice_;
}

bool PreferenceStore::MoveAside() {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path_ + ".corrupt-" + std::to_string(n);
        if (!Exists(aside) && !Exists(aside + "-wal")) break;
    }
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("PreferenceStore: cannot move '" + path_ + "' aside: " + ec.message());
        return false;
    }
    // The journal belongs to the old file: it goes along so it is neither lost nor replayed into the new one.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (Exists(path_ + suffix)) {
            fs::rename(path_ + suffix, aside + suffix, ec);
            if (ec) {
                Log::Error("PreferenceStore: cannot move '" + path_ + suffix + "' aside: " + ec.message());
                return false;
            }
        }
    }
    fs::remove(path_ + "-shm", ec);  // only an index of the journal, rebuilt on demand
    Log::Error("PreferenceStore: moved the unusable file to '" + aside + "' and started a new store");
    return true;
}

void PreferenceStore::CloseDatabase() {
    for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

int PreferenceStore::GetInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    Write(key, value);
}
void PreferenceStore::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

void PreferenceStore::Remember(const std::string& key) {
    if (transactionDepth_ == 0 || recovering_ || undoAll_ || undo_.count(key)) return;
    auto it = values_.find(key);
    undo_[key] = it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
}

void PreferenceStore::Write(const std::string& key, const Value& value) {
    Remember(key);
    values_[key] = value;
    if (db_) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, kRowInt);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert_, 2, kRowFloat);
            sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_int(upsert_, 2, kRowText);
            sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        Execute(upsert_, "write", key);
    }
    if (!recovering_) Notify(key);
}

bool PreferenceStore::Execute(sqlite3_stmt* statement, const char* what, const std::string& key) {
    int rc = sqlite3_step(statement);
    std::string reason = rc == SQLITE_DONE ? std::string() : Describe(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    Log::Error(std::string("PreferenceStore: cannot ") + what + " '" + key + "' in '" + path_ +
               "': " + reason + "; the value is kept in memory");
    if (!IsDamaged(rc) || recovering_) return false;
    if (transactionDepth_ > 0) {
        // The transaction is abandoned at its end, and everything held is written afresh then.
        transactionFailed_ = true;
        return false;
    }
    return Recover();
}

bool PreferenceStore::Recover() {
    // The file went bad under us: move it aside and write everything we hold into a fresh one.
    recovering_ = true;
    CloseDatabase();
    auto held = std::move(values_);
    values_.clear();
    std::string error;
    bool ok = MoveAside() && Recreate(held, error);
    if (!ok) {
        CloseDatabase();
        values_ = std::move(held);
        Log::Error("PreferenceStore: keeping preferences in memory only " + error);
        notice_ = kNoticeNotSaved;
    } else if (!notice_) {
        notice_ = kNoticeSetAside;
    }
    recovering_ = false;
    return ok;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (!values_.count(key)) return;
    Remember(key);
    values_.erase(key);
    if (db_) {
        sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        Execute(delete_, "delete", key);
    }
    Notify(key);
}

void PreferenceStore::DeleteAll() {
    if (transactionDepth_ > 0 && !undoAll_) {
        // Later changes inside the transaction are covered by this copy of everything.
        undoAllValues_ = values_;
        for (auto& [k, v] : undo_) {
            if (v)
                undoAllValues_[k] = *v;
            else
                undoAllValues_.erase(k);
        }
        undo_.clear();
        undoAll_ = true;
    }
    values_.clear();
    if (db_) Execute(deleteAll_, "delete", "every key");
    Notify("");
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    if (store_.transactionDepth_++ > 0) return;
    store_.transactionFailed_ = false;
    store_.transactionAbandoned_ = false;
    store_.undo_.clear();
    store_.undoAll_ = false;
    store_.undoAllValues_.clear();
    if (store_.db_ && sqlite3_exec(store_.db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Error("PreferenceStore: cannot start a transaction in '" + store_.path_ +
                   "': " + Describe(store_.db_));
    }
}

PreferenceStore::Transaction::~Transaction() {
    if (done_) return;
    done_ = true;
    store_.transactionAbandoned_ = true;  // an inner one left open abandons the whole transaction
    if (--store_.transactionDepth_ == 0) store_.RollBack();
}

bool PreferenceStore::Transaction::Commit() {
    if (done_) return false;
    done_ = true;
    if (--store_.transactionDepth_ > 0) return true;
    return store_.CommitTransaction();
}

void PreferenceStore::RollBack() {
    if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (undoAll_) {
        values_ = std::move(undoAllValues_);
    } else {
        for (auto& [k, v] : undo_) {
            if (v)
                values_[k] = *v;
            else
                values_.erase(k);
        }
    }
    undo_.clear();
    undoAll_ = false;
    undoAllValues_.clear();
    transactionFailed_ = false;
    transactionAbandoned_ = false;
}

bool PreferenceStore::CommitTransaction() {
    if (transactionAbandoned_) {
        Log::Error("PreferenceStore: a transaction in '" + path_ + "' was left unfinished; rolled back");
        RollBack();
        return false;
    }
    bool damaged = transactionFailed_;
    undo_.clear();
    undoAll_ = false;
    undoAllValues_.clear();
    transactionFailed_ = false;
    if (!db_ || (!damaged && (sqlite3_get_autocommit(db_) ||
                              sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK))) {
        Notify("(commit)");
        return true;
    }
    int code = sqlite3_extended_errcode(db_);
    Log::Error("PreferenceStore: a transaction in '" + path_ + "' did not reach the file: " + Describe(db_) +
               "; its values are kept in memory");
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // What we hold is whole; written into a fresh file in one go it is still all or nothing.
    if (damaged || IsDamaged(code)) return Recover();
    return false;
}

void PreferenceStore::Save() {
    if (!db_) return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning("PreferenceStore: checkpoint of '" + path_ + "' failed: " + Describe(db_));
    }
}

size_t PreferenceStore::Count() const {
    return values_.size();
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
