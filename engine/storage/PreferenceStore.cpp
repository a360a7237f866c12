#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/StoreBackup.h"
#include "engine/storage/StoreWorker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Rows = PreferenceRows;

// The journal is folded in by the worker each time it grows by this many pages (about 4 MB).
constexpr int kCheckpointPages = 1000;

bool IsBusy(sqlite3* db) {
    int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// Damage to the file itself; anything else a write meets (a full disk, a failing write or sync, a file
// made read-only) leaves the file as it was.
bool IsDamaged(int code) {
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB || code == SQLITE_IOERR_READ ||
           code == SQLITE_IOERR_SHORT_READ;
}

// Damage found while opening: a failing read or write of any kind means the file cannot be used.
bool IsDamagedAtOpen(int code) {
    return IsDamaged(code) || (code & 0xff) == SQLITE_IOERR;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool IsReadOnlyError(int code) {
    code &= 0xff;
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
}

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

PreferenceStore::~PreferenceStore() {
    if (db_ && (pendingAll_ || !pending_.empty())) Flush();
    // The main connection closes without folding the journal in; the worker does that, last.
    CloseDatabase();
    StopWorker();
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath));
    std::error_code ec;
    fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    bool existed = Exists(filePath);
    std::string error;
    OpenResult result = store->TryOpen(error);
    if (result == OpenResult::Ok) {
        store->StartWorker();
        return store;
    }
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
    Rows::Map rescued = std::move(store->values_);
    store->values_.clear();
    const size_t readable = rescued.size();
    // The last-known-good copy gives back what the damaged file lost; the rows that read are newer.
    Rows::Map copy;
    std::string copyError;
    size_t restored = 0;
    if (StoreBackup::Load(StoreBackup::PathFor(filePath), copy, copyError)) {
        for (auto& [key, value] : copy)
            if (rescued.emplace(key, std::move(value)).second) ++restored;
    } else {
        Log::Warning("PreferenceStore: no last-known-good copy to restore from (" + copyError + ")");
    }
    if (!store->MoveAside()) {
        Log::Error("PreferenceStore: keeping preferences in memory only");
        store->values_ = std::move(rescued);
        return store;
    }
    const bool fromCopy = !copy.empty() || copyError.empty();
    store->notice_ = fromCopy ? kNoticeRestored : kNoticeSetAside;
    if (!store->Recreate(std::move(rescued), error)) {
        Log::Error("PreferenceStore: cannot create a new store at '" + filePath + "': " + error +
                   "; keeping preferences in memory only");
        return store;
    }
    store->salvaged_ = readable;
    store->restored_ = restored;
    Log::Error(
        "PreferenceStore: saved " + std::to_string(readable) + " readable rows of the old file" +
        (fromCopy ? " and restored " + std::to_string(restored) + " from the last-known-good copy" : ""));
    store->StartWorker();
    if (store->worker_) store->worker_->NoteCommit();  // the copy is taken again at the next save point
    return store;
}

bool PreferenceStore::Recreate(Rows::Map held, std::string& error) {
    if (TryOpen(error) != OpenResult::Ok) {
        CloseDatabase();
        values_ = std::move(held);
        return false;
    }
    values_ = std::move(held);
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    std::string reason;
    for (auto it = values_.begin(); ok && it != values_.end(); ++it)
        ok = WriteRow(it->first, reason) == SQLITE_OK;
    if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = "write: " + (reason.empty() ? Rows::Describe(db_) : reason);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    CloseDatabase();
    return false;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& error) {
    values_.clear();
    const bool existed = Exists(path_);
    auto fail = [&](const std::string& what) {
        error = what + ": " + Rows::Describe(db_);
        int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        OpenResult result = IsBusy(db_) ? OpenResult::Busy : OpenResult::Unusable;
        // A damaged file may still hold rows that read; they are kept for the fresh store.
        if (db_ && IsDamagedAtOpen(code)) {
            Rows::Schema schema = Rows::Schema::Checked;
            Rows::ReadSchema(db_, schema);
            Rows::Read(db_, schema != Rows::Schema::Unchecked, values_, nullptr);
        }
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
    Rows::Schema schema = Rows::Schema::Foreign;
    if (!Rows::ReadSchema(db_, schema)) return fail("schema");
    if (schema == Rows::Schema::Foreign) {
        error = "not a preference store (foreign schema)";
        CloseDatabase();
        return OpenResult::Unusable;
    }

    // A crash while the empty file is made loses nothing, so making it waits on no sync.
    if (schema == Rows::Schema::Empty) sqlite3_exec(db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    std::string mode;
    if (!Rows::QueryText(db_, "PRAGMA journal_mode=WAL", mode)) return fail("journal mode");
    if (mode != "wal") {
        error = "journal mode stays '" + mode + "'";
        CloseDatabase();
        return OpenResult::Unusable;
    }
    if (schema == Rows::Schema::Empty) {
        std::string init = std::string("BEGIN; ") + Rows::kCreateSql +
                           "; PRAGMA application_id=" + std::to_string(Rows::kApplicationId) +
                           "; PRAGMA user_version=" + std::to_string(Rows::kSchemaVersion) + "; COMMIT;";
        if (sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail("create table");
    }
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("synchronous mode");
    }
    if (schema != Rows::Schema::Empty) {
        // Damage in pages the rows do not walk through (free pages, the b-tree's structure) shows here.
        std::string check;
        if (!Rows::QueryText(db_, "PRAGMA quick_check", check) || check != "ok") {
            Rows::Read(db_, schema == Rows::Schema::Checked, values_, nullptr);
            error = "damaged (" + (check.empty() ? Rows::Describe(db_) : check) + ")";
            CloseDatabase();
            return OpenResult::Unusable;
        }
    }
    if (schema == Rows::Schema::Unchecked) {
        std::string addError;
        if (!Rows::AddSums(db_, addError)) {
            error = "cannot add the row sums: " + addError;
            CloseDatabase();
            return OpenResult::Unusable;
        }
    }

    std::vector<std::string> unreadable;
    Rows::ReadResult read = Rows::Read(db_, true, values_, &unreadable);
    for (const std::string& key : unreadable)
        Log::Warning("PreferenceStore: the row '" + key + "' in '" + path_ +
                     "' does not read or fails its sum");
    if (!read.complete || read.failed > 0) {
        error = read.complete ? std::to_string(read.failed) + " rows do not read"
                              : "read: " + Rows::Describe(db_);
        CloseDatabase();
        return OpenResult::Unusable;
    }

    if (sqlite3_prepare_v2(db_, Rows::kUpsertSql, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, Rows::kDeleteSql, -1, &delete_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, Rows::kDeleteAllSql, -1, &deleteAll_, nullptr) != SQLITE_OK) {
        values_.clear();
        return fail("prepare");
    }
    // Checkpoints are the worker's: none runs inside a commit or when this connection closes.
    sqlite3_wal_autocheckpoint(db_, 0);
    std::error_code ec;
    if (fs::file_size(path_ + "-wal", ec) == 0 || ec) {
        // The first write into an empty journal writes its header and would sync it. An empty journal holds
        // no older frames that an unsynced header could bring back, so that first write is made here,
        // unsynced, and no setter pays for it.
        std::string version =
            "PRAGMA synchronous=OFF; PRAGMA user_version=" + std::to_string(Rows::kSchemaVersion) +
            "; PRAGMA synchronous=NORMAL";
        sqlite3_exec(db_, version.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_wal_hook(db_, &PreferenceStore::WalHook, this);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    nextCheckpointAt_ = kCheckpointPages;
    lastJournalPages_ = 0;
    return OpenResult::Ok;
}

bool PreferenceStore::LoadReadOnly(std::string& error) {
    // First as a plain reader (it sees the journal); then as an unchanging file, for a folder where
    // not even the journal's index can be made.
    for (const char* options : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        std::string uri = "file:" + Rows::UriPath(path_) + options;
        int rc = sqlite3_open_v2(uri.c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        Rows::Schema schema = Rows::Schema::Foreign;
        bool ok = rc == SQLITE_OK && Rows::ReadSchema(db, schema) &&
                  (schema == Rows::Schema::Checked || schema == Rows::Schema::Unchecked);
        if (ok) {
            values_.clear();
            ok = Rows::Read(db, schema == Rows::Schema::Checked, values_, nullptr).complete ||
                 !values_.empty();
        }
        if (!ok) error = Rows::Describe(db);
        sqlite3_close_v2(db);
        if (ok) return true;
    }
    values_.clear();
    return false;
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
    for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &begin_, &commit_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

void PreferenceStore::StartWorker() {
    if (!db_ || worker_) return;
    worker_ = std::make_unique<StoreWorker>(path_);
    worker_->RequestCopyCheck();
}

void PreferenceStore::StopWorker() {
    if (!worker_) return;
    worker_->Stop();
    Drain();
    worker_.reset();
}

void PreferenceStore::Drain() {
    if (!worker_ || !worker_->HasMessages()) return;
    for (auto& [level, line] : worker_->TakeMessages()) Log::Write(level, line);
    if (worker_->TakeDamage() && db_ && !recovering_ && transactionDepth_ == 0) {
        // A copy of the file did not check: the file went bad under us. What memory holds is whole.
        Log::Error("PreferenceStore: '" + path_ +
                   "' reads damaged; writing the values held into a fresh file");
        Recover(false);
    }
}

int PreferenceStore::WalHook(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<PreferenceStore*>(self);
    if (pages < store->lastJournalPages_) store->nextCheckpointAt_ = kCheckpointPages;  // started afresh
    store->lastJournalPages_ = pages;
    if (pages >= store->nextCheckpointAt_ && store->worker_) {
        store->worker_->RequestCheckpoint(false);
        store->nextCheckpointAt_ = pages + kCheckpointPages;
    }
    return SQLITE_OK;
}

// ---------------------------------------------------------------- getters

namespace {

template <typename T>
const T* Typed(const Rows::Map& values, const std::string& key, std::unordered_set<std::string>& warned,
               const char* type) {
    auto it = values.find(key);
    if (it == values.end()) return nullptr;
    const T* v = std::get_if<T>(&it->second);
    if (!v && warned.insert(key).second)
        Log::Warning("PreferenceStore: '" + key + "' is not saved as " + type + "; the default is used");
    return v;
}

}  // namespace

int PreferenceStore::GetInt(const std::string& key, int def) const {
    const int* v = Typed<int>(values_, key, typeWarned_, "a whole number");
    return v ? *v : def;
}

int PreferenceStore::GetIntInRange(const std::string& key, int def, int lo, int hi) const {
    const int* v = Typed<int>(values_, key, typeWarned_, "a whole number");
    if (!v) return std::clamp(def, lo, hi);
    if (*v >= lo && *v <= hi) return *v;
    if (typeWarned_.insert(key).second)
        Log::Warning("PreferenceStore: '" + key + "' holds " + std::to_string(*v) + ", outside " +
                     std::to_string(lo) + ".." + std::to_string(hi) + "; " +
                     std::to_string(*v < lo ? lo : hi) + " is used");
    return *v < lo ? lo : hi;
}

float PreferenceStore::GetFloat(const std::string& key, float def) const {
    const float* v = Typed<float>(values_, key, typeWarned_, "a number");
    return v ? *v : def;
}

float PreferenceStore::GetFloatInRange(const std::string& key, float def, float lo, float hi) const {
    const float* v = Typed<float>(values_, key, typeWarned_, "a number");
    if (!v) return std::clamp(def, lo, hi);
    if (*v >= lo && *v <= hi) return *v;
    const bool nan = std::isnan(*v);
    const float used = nan ? std::clamp(def, lo, hi) : *v < lo ? lo : hi;
    if (typeWarned_.insert(key).second)
        Log::Warning("PreferenceStore: '" + key + "' holds " + std::to_string(*v) + ", outside " +
                     std::to_string(lo) + ".." + std::to_string(hi) + "; " + std::to_string(used) +
                     " is used");
    return used;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& def) const {
    const std::string* v = Typed<std::string>(values_, key, typeWarned_, "text");
    return v ? *v : def;
}

// ---------------------------------------------------------------- setters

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
    typeWarned_.erase(key);
    Persist(key);
    if (!recovering_) Notify(key);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

PreferenceStore::ValueType PreferenceStore::TypeOf(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return ValueType::None;
    if (std::holds_alternative<int>(it->second)) return ValueType::Int;
    if (std::holds_alternative<float>(it->second)) return ValueType::Float;
    return ValueType::Text;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (!values_.count(key)) return;
    Remember(key);
    values_.erase(key);
    Persist(key);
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
    typeWarned_.clear();
    if (db_) {
        pendingAll_ = true;  // written by the next write, or now
        pending_.clear();
        if (transactionDepth_ == 0) Flush();
    }
    Notify("");
}

int PreferenceStore::WriteRow(const std::string& key, std::string& reason) {
    auto it = values_.find(key);
    sqlite3_stmt* statement = it == values_.end() ? delete_ : upsert_;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it != values_.end()) {
        const Value& value = it->second;
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 2, Rows::kRowInt);
            sqlite3_bind_int(statement, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_int(statement, 2, Rows::kRowFloat);
            sqlite3_bind_double(statement, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_int(statement, 2, Rows::kRowText);
            sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_int64(statement, 4, Rows::Sum(key, value));
    }
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) reason = Rows::Describe(db_);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PreferenceStore::Persist(const std::string& key) {
    if (!db_) return;
    if (transactionDepth_ > 0) {
        if (pendingAll_ || transactionFailed_) {
            // Settled at the commit: the transaction's rows are written together with what waits.
            pending_.insert(key);
            return;
        }
        std::string reason;
        int rc = WriteRow(key, reason);
        if (rc == SQLITE_OK) return;
        // The transaction is given up at its end, and its values are written afresh then.
        transactionFailed_ = true;
        transactionDamaged_ = transactionDamaged_ || IsDamaged(rc);
        pending_.insert(key);
        return;
    }
    if (pendingAll_ || !pending_.empty()) {
        pending_.insert(key);
        Flush();
        return;
    }
    std::string reason;
    int rc = WriteRow(key, reason);
    if (rc == SQLITE_OK) {
        Committed();
        return;
    }
    if (IsDamaged(rc) && !recovering_) {
        Log::Error("PreferenceStore: cannot write '" + key + "' in '" + path_ + "': " + reason);
        Recover(true);
        return;
    }
    pending_.insert(key);
    WriteFailed(reason);
}

bool PreferenceStore::Flush() {
    if (!db_ || (!pendingAll_ && pending_.empty())) return true;
    std::string reason;
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    int rc = SQLITE_OK;
    if (ok && pendingAll_) {
        rc = sqlite3_step(deleteAll_);
        sqlite3_reset(deleteAll_);
        ok = rc == SQLITE_DONE;
        if (ok) {
            for (auto it = values_.begin(); ok && it != values_.end(); ++it)
                ok = (rc = WriteRow(it->first, reason)) == SQLITE_OK;
        }
    }
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it)
        ok = (rc = WriteRow(*it, reason)) == SQLITE_OK;
    if (ok) ok = (rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr)) == SQLITE_OK;
    if (!ok) {
        if (reason.empty()) reason = Rows::Describe(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (IsDamaged(rc) && !recovering_) return Recover(true);
        WriteFailed(reason);
        return false;
    }
    size_t count = pendingAll_ ? values_.size() : pending_.size();
    pending_.clear();
    pendingAll_ = false;
    if (failing_) {
        failing_ = false;
        Log::Warning("PreferenceStore: '" + path_ + "' takes writes again; " + std::to_string(count) +
                     " values kept in memory are saved");
    }
    Committed();
    return true;
}

void PreferenceStore::WriteFailed(const std::string& reason) {
    if (failing_) return;
    failing_ = true;
    Log::Error("PreferenceStore: cannot write to '" + path_ + "': " + reason +
               "; changes are kept in memory and saved when the disk takes them");
    notice_ = kNoticeWriteFailed;
    noticeTaken_ = false;
}

void PreferenceStore::Committed() {
    if (worker_) {
        worker_->NoteCommit();
        Drain();
    }
}

bool PreferenceStore::Recover(bool tell) {
    // The file went bad under us: move it aside and write everything we hold into a fresh one.
    recovering_ = true;
    StopWorker();
    CloseDatabase();
    Rows::Map held = values_;
    std::string error;
    bool ok = MoveAside() && Recreate(held, error);
    if (!ok) {
        CloseDatabase();
        values_ = std::move(held);
        Log::Error("PreferenceStore: keeping preferences in memory only " + error);
        notice_ = kNoticeNotSaved;
        noticeTaken_ = false;
    } else {
        if (tell) {
            notice_ = kNoticeSetAside;
            noticeTaken_ = false;
        }
        pending_.clear();
        pendingAll_ = false;
        failing_ = false;
        StartWorker();
        if (worker_) worker_->NoteCommit();
    }
    recovering_ = false;
    return ok;
}

// ---------------------------------------------------------------- transactions

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) {
    if (store_.transactionDepth_++ > 0) return;
    store_.transactionFailed_ = false;
    store_.transactionDamaged_ = false;
    store_.transactionAbandoned_ = false;
    store_.undo_.clear();
    store_.undoAll_ = false;
    store_.undoAllValues_.clear();
    if (store_.db_ && store_.RunStatement(store_.begin_, "BEGIN IMMEDIATE") != SQLITE_OK) {
        // Not one of its rows is written on its own: all of them are written at the commit, together.
        Log::Error("PreferenceStore: cannot start a transaction in '" + store_.path_ +
                   "': " + Rows::Describe(store_.db_));
        store_.transactionFailed_ = true;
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

int PreferenceStore::RunStatement(sqlite3_stmt*& statement, const char* sql) {
    if (!statement) {
        int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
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
    transactionDamaged_ = false;
    transactionAbandoned_ = false;
}

bool PreferenceStore::CommitTransaction() {
    if (transactionAbandoned_) {
        Log::Error("PreferenceStore: a transaction in '" + path_ + "' was left unfinished; rolled back");
        RollBack();
        return false;
    }
    bool failed = transactionFailed_;
    const bool damaged = transactionDamaged_;
    std::vector<std::string> touched;
    touched.reserve(undo_.size());
    for (auto& [k, v] : undo_) touched.push_back(k);
    const bool touchedAll = undoAll_;
    undo_.clear();
    undoAll_ = false;
    undoAllValues_.clear();
    transactionFailed_ = false;
    transactionDamaged_ = false;
    if (!db_) {
        Notify("(commit)");
        return true;
    }
    if (!failed) {
        // Values that waited for the disk before the transaction join its commit.
        std::string reason;
        int rc = SQLITE_OK;
        if (pendingAll_) {
            rc = sqlite3_step(deleteAll_);
            sqlite3_reset(deleteAll_);
            failed = rc != SQLITE_DONE;
            for (auto it = values_.begin(); !failed && it != values_.end(); ++it)
                failed = WriteRow(it->first, reason) != SQLITE_OK;
        }
        for (auto it = pending_.begin(); !failed && it != pending_.end(); ++it)
            failed = WriteRow(*it, reason) != SQLITE_OK;
        if (!failed && (sqlite3_get_autocommit(db_) || RunStatement(commit_, "COMMIT") == SQLITE_OK)) {
            bool wasFailing = failing_;
            pending_.clear();
            pendingAll_ = false;
            failing_ = false;
            if (wasFailing) Log::Warning("PreferenceStore: '" + path_ + "' takes writes again");
            Committed();
            Notify("(commit)");
            return true;
        }
    }
    int code = sqlite3_extended_errcode(db_);
    std::string reason = Rows::Describe(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // What we hold is whole; written into a fresh file in one go it is still all or nothing.
    if (damaged || IsDamaged(code)) {
        Log::Error("PreferenceStore: a transaction in '" + path_ + "' met damage: " + reason);
        return Recover(true);
    }
    // Kept in memory; written together, with what else waits, by a later write.
    if (touchedAll) pendingAll_ = true;
    for (const std::string& key : touched) pending_.insert(key);
    if (Flush()) {
        Notify("(commit)");
        return true;
    }
    Log::Error("PreferenceStore: a transaction in '" + path_ + "' did not reach the file: " + reason +
               "; its values are kept in memory");
    return false;
}

void PreferenceStore::Save() {
    Drain();
    if (!db_) return;
    if (pendingAll_ || !pending_.empty()) Flush();
    if (worker_) worker_->RequestCheckpoint(true);
}

void PreferenceStore::FinishBackgroundWork() {
    if (!worker_) return;
    worker_->WaitIdle();
    Drain();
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
