// Opening the preference store: the file as it is found, damage, a missing or empty file beside its
// last-known-good copy, and a disk that fails while the file opens.
#include <sqlite3.h>

#include <filesystem>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/StoreBackup.h"
#include "engine/storage/StoreWorker.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Rows = PreferenceRows;

// While the file cannot be opened, a write tries it again at most this often (a save point always does).
constexpr auto kReopenEvery = std::chrono::seconds(1);

bool IsBusy(sqlite3* db) {
    int code = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// True when the file is missing or holds no byte.
bool HoldsNothing(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec || size == 0;
}

bool IsReadOnlyError(int code) {
    code &= 0xff;
    return code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH;
}

std::string Counted(size_t n, const char* what) {
    return std::to_string(n) + " " + what;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::string& filePath) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath));
    std::error_code ec;
    fs::path parent = fs::path(filePath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    store->SetAsideOrphanJournal();
    bool existed = Exists(filePath);
    std::string error;
    OpenResult result = store->TryOpenAgain(error);
    if (result == OpenResult::Ok) {
        if (store->openedEmpty_) store->RestoreFromCopy();
        store->StartWorker();
        if (store->restored_ > 0 && store->worker_) store->worker_->NoteCommit();
        return store;
    }
    if (result == OpenResult::ReadOnly) {
        Log::Error("PreferenceStore: '" + filePath + "' cannot be written; read " +
                   Counted(store->values_.size(), "saved values") + ", changes stay in memory");
        store->readOnly_ = true;
        store->Tell(kNoticeNotSaved);
        return store;
    }
    if (result == OpenResult::DiskError) {
        store->WaitForDisk(error, existed);
        return store;
    }
    if (result == OpenResult::Busy) {
        Log::Error("PreferenceStore: '" + filePath + "' is locked by another user (" + error +
                   "); keeping preferences in memory only");
        store->Tell(kNoticeNotSaved);
        return store;
    }
    if (!existed) {
        Log::Error("PreferenceStore: cannot create '" + filePath + "': " + error +
                   "; keeping preferences in memory only");
        store->Tell(kNoticeNotSaved);
        return store;
    }
    Log::Error("PreferenceStore: '" + filePath + "' is unusable: " + error);
    // Rows that still read are kept; they go into the fresh store once the old file is aside.
    Rows::Map rescued = std::move(store->values_);
    store->values_.clear();
    store->SetAsideDamaged(std::move(rescued), error);
    return store;
}

void PreferenceStore::SetAsideDamaged(Rows::Map rescued, const std::string& error) {
    const size_t readable = rescued.size();
    // The last-known-good copy gives back what the damaged file lost; the rows that read are newer.
    Rows::Map copy;
    std::string copyError;
    size_t restored = 0;
    if (StoreBackup::Load(StoreBackup::PathFor(path_), copy, copyError)) {
        for (auto& [key, value] : copy)
            if (rescued.emplace(key, std::move(value)).second) ++restored;
    } else {
        Log::Warning("PreferenceStore: no last-known-good copy to restore from (" + copyError + ")");
    }
    if (!MoveAside()) {
        Log::Error("PreferenceStore: keeping preferences in memory only (" + error + ")");
        values_ = std::move(rescued);
        Tell(kNoticeNotSaved);
        return;
    }
    const bool fromCopy = !copy.empty() || copyError.empty();
    Tell(fromCopy ? kNoticeRestored : kNoticeSetAside);
    std::string createError;
    if (!Recreate(std::move(rescued), createError)) {
        Log::Error("PreferenceStore: cannot create a new store at '" + path_ + "': " + createError +
                   "; keeping preferences in memory only");
        Tell(kNoticeNotSaved);
        return;
    }
    salvaged_ = readable;
    restored_ = restored;
    Log::Error(
        "PreferenceStore: saved " + Counted(readable, "readable rows") + " of the old file" +
        (fromCopy ? " and restored " + std::to_string(restored) + " from the last-known-good copy" : ""));
    StartWorker();
    if (worker_) worker_->NoteCommit();  // the copy is taken again at the next save point
}

void PreferenceStore::RestoreFromCopy() {
    const std::string copyPath = StoreBackup::PathFor(path_);
    if (!Exists(copyPath)) return;
    Rows::Map copy;
    std::string copyError;
    if (!StoreBackup::Load(copyPath, copy, copyError)) {
        Log::Warning("PreferenceStore: '" + path_ +
                     "' holds nothing and its last-known-good copy does not read (" + copyError + ")");
        return;
    }
    if (copy.empty()) return;
    Log::Error("PreferenceStore: '" + path_ + "' is missing or empty; restoring " +
               Counted(copy.size(), "values") + " from the last-known-good copy");
    values_ = std::move(copy);
    restored_ = values_.size();
    Tell(kNoticeRestored);
    pendingAll_ = true;
    pending_.clear();
    Flush();  // a failing disk is told, and the values are written with the next write
}

void PreferenceStore::SetAsideOrphanJournal() {
    if (!HoldsNothing(path_)) return;
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string journal = path_ + suffix;
        if (!Exists(journal) || HoldsNothing(journal)) continue;
        std::string aside;
        for (int n = 1;; ++n) {
            aside = path_ + ".orphan-" + std::to_string(n) + suffix;
            if (!Exists(aside)) break;
        }
        std::error_code ec;
        fs::rename(journal, aside, ec);
        if (ec)
            Log::Error("PreferenceStore: cannot set '" + journal + "' aside: " + ec.message());
        else
            Log::Warning("PreferenceStore: '" + journal + "' was left without its file; set aside as '" +
                         aside + "'");
    }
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

PreferenceStore::OpenResult PreferenceStore::TryOpenAgain(std::string& error) {
    OpenResult result = TryOpen(error);
    for (int pauseMs : {10, 50}) {
        if (result != OpenResult::DiskError) break;
        Log::Warning("PreferenceStore: cannot open '" + path_ + "' (" + error + "); trying again");
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        result = TryOpen(error);
    }
    return result;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& error) {
    values_.clear();
    openedEmpty_ = false;
    const bool existed = Exists(path_);
    // What an error says about the file: damage (moved aside), the disk's trouble (kept), or neither.
    auto classify = [&](int code) {
        if (IsBusy(db_)) return OpenResult::Busy;
        if (IsDamaged(code)) return OpenResult::Unusable;
        if (IsDiskError(code)) return OpenResult::DiskError;
        return OpenResult::Unusable;
    };
    auto fail = [&](const std::string& what) {
        error = what + ": " + Rows::Describe(db_);
        int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM;
        OpenResult result = classify(code);
        // A damaged file may still hold rows that read; they are kept for the fresh store.
        if (db_ && result == OpenResult::Unusable && IsDamaged(code)) {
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
        // Nothing about the content: the file stays as it is and is tried again.
        error = "journal mode stays '" + mode + "'";
        CloseDatabase();
        return OpenResult::DiskError;
    }
    if (schema == Rows::Schema::Empty) {
        std::string init = std::string("BEGIN; ") + Rows::kCreateSql +
                           "; PRAGMA application_id=" + std::to_string(Rows::kApplicationId) +
                           "; PRAGMA user_version=" + std::to_string(Rows::kSchemaVersion) + "; COMMIT;";
        if (sqlite3_exec(db_, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail("create table");
        }
    }
    sqlite3_exec(db_, Rows::kJournalLimitSql, nullptr, nullptr, nullptr);
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail("synchronous mode");
    }
    if (schema != Rows::Schema::Empty) {
        // Damage in pages the rows do not walk through (free pages, the b-tree's structure) shows here.
        std::string check;
        if (!Rows::QueryText(db_, "PRAGMA quick_check", check)) return fail("quick check");
        if (check != "ok") {
            Rows::Read(db_, schema == Rows::Schema::Checked, values_, nullptr);
            error = "damaged (" + check + ")";
            CloseDatabase();
            return OpenResult::Unusable;
        }
    }
    if (schema == Rows::Schema::Unchecked) {
        std::string addError;
        if (!Rows::AddSums(db_, addError)) {
            // The file checked just now: a failing write, not damage.
            error = "cannot add the row sums: " + addError;
            CloseDatabase();
            return OpenResult::DiskError;
        }
    }

    std::vector<std::string> unreadable;
    Rows::ReadResult read = Rows::Read(db_, true, values_, &unreadable);
    for (const std::string& key : unreadable)
        Log::Warning("PreferenceStore: the row '" + key + "' in '" + path_ +
                     "' does not read or fails its sum");
    if (!read.complete) {
        values_.clear();
        return fail("read");
    }
    if (read.failed > 0) {
        error = std::to_string(read.failed) + " rows do not read";
        CloseDatabase();
        return OpenResult::Unusable;
    }

    if (sqlite3_prepare_v2(db_, Rows::kUpsertSql, -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, Rows::kDeleteSql, -1, &delete_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, Rows::kDeleteAllSql, -1, &deleteAll_, nullptr) != SQLITE_OK) {
        values_.clear();
        OpenResult result = fail("prepare");
        return result == OpenResult::Unusable ? OpenResult::DiskError : result;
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
    openedEmpty_ = schema == Rows::Schema::Empty;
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

bool PreferenceStore::LoadWhileFailing(std::string& error) {
    // A full disk may not let the journal's index grow: with the lock held alone, SQLite keeps that index in
    // memory and still reads the journal. Then as a plain reader, and last as an unchanging file, unless
    // there is a journal it would miss.
    struct Way {
        const char* options;
        bool alone;
    };
    const bool journal = !HoldsNothing(path_ + "-wal");
    for (Way way : {Way{"?mode=rw", true}, Way{"?mode=ro", false}, Way{"?immutable=1", false}}) {
        if (journal && std::string_view(way.options) == "?immutable=1") continue;
        sqlite3* db = nullptr;
        std::string uri = "file:" + Rows::UriPath(path_) + way.options;
        int flags = (way.alone ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI |
                    SQLITE_OPEN_NOMUTEX;
        bool ok = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) == SQLITE_OK;
        if (ok && way.alone) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            ok = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        Rows::Schema schema = Rows::Schema::Foreign;
        ok = ok && Rows::ReadSchema(db, schema) &&
             (schema == Rows::Schema::Checked || schema == Rows::Schema::Unchecked);
        Rows::Map read;
        ok = ok && Rows::Read(db, schema == Rows::Schema::Checked, read, nullptr).complete;
        if (ok) values_ = std::move(read);
        if (!ok) error = Rows::Describe(db);
        sqlite3_close_v2(db);
        if (ok) return true;
    }
    return false;
}

void PreferenceStore::WaitForDisk(const std::string& error, bool existed) {
    waitingForDisk_ = true;
    nextReopen_ = std::chrono::steady_clock::now() + kReopenEvery;
    values_.clear();
    Log::Error("PreferenceStore: cannot open '" + path_ + "' (" + error +
               "); the file is kept as it is and opened again when the disk allows");
    std::string readError;
    const bool holdsNothing = !existed || HoldsNothing(path_);
    if (!holdsNothing && LoadWhileFailing(readError)) {
        Log::Warning("PreferenceStore: read " + Counted(values_.size(), "saved values") +
                     "; changes stay in memory until they can be written");
        Tell(kNoticeWriteFailed);
    } else {
        // The last-known-good copy stands in, in memory only: nothing is written over anything.
        std::string copyError;
        if (!StoreBackup::Load(StoreBackup::PathFor(path_), values_, copyError)) values_.clear();
        Log::Warning("PreferenceStore: the saved values do not read now (" +
                     (holdsNothing ? std::string("the file is missing or empty") : readError) +
                     "); playing from " +
                     (values_.empty() ? std::string("the defaults")
                                      : Counted(values_.size(), "values of the last-known-good copy")));
        if (holdsNothing && !values_.empty()) {
            restored_ = values_.size();
            Tell(kNoticeRestored);
        }
        Tell(holdsNothing ? kNoticeWriteFailed : kNoticeReadFailed);
    }
    base_ = values_;
}

void PreferenceStore::ReopenWhenDue() {
    if (waitingForDisk_ && std::chrono::steady_clock::now() >= nextReopen_) Reopen();
}

bool PreferenceStore::Reopen() {
    if (!waitingForDisk_) return db_ != nullptr;
    nextReopen_ = std::chrono::steady_clock::now() + kReopenEvery;
    Rows::Map held = std::move(values_);
    values_.clear();
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Unusable && Exists(path_)) {
        // The disk reads again and shows damage: set aside as at any open, with the changes made meanwhile
        // laid over what the saved game still holds (the rows that read, and the copy for the rest).
        waitingForDisk_ = false;
        Log::Error("PreferenceStore: '" + path_ + "' is unusable: " + error);
        Rows::Map saved = std::move(values_);
        values_.clear();
        Rows::Map copy;
        std::string copyError;
        if (StoreBackup::Load(StoreBackup::PathFor(path_), copy, copyError))
            for (auto& [key, value] : copy) saved.emplace(key, std::move(value));
        SetAsideDamaged(MergeAfterWait(std::move(saved), std::move(held)), error);
        return db_ != nullptr;
    }
    if (result != OpenResult::Ok) {
        CloseDatabase();
        values_ = std::move(held);
        return false;
    }
    waitingForDisk_ = false;
    const size_t waiting = pendingAll_ ? held.size() : pending_.size();
    if (openedEmpty_) {
        // Nothing on the disk to keep: memory (the copy and the changes) is written whole.
        values_ = std::move(held);
        pendingAll_ = true;
    } else {
        values_ = MergeAfterWait(std::move(values_), std::move(held));
    }
    base_.clear();
    Log::Warning("PreferenceStore: '" + path_ + "' opens again; " +
                 Counted(waiting, "values kept in memory") + " are written");
    bool written = Flush();
    StartWorker();
    if (worker_) worker_->NoteCommit();
    return written || db_ != nullptr;
}

Rows::Map PreferenceStore::MergeAfterWait(Rows::Map file, Rows::Map held) {
    if (pendingAll_) return held;  // everything was deleted meanwhile: memory is the whole store
    size_t kept = 0;
    for (const std::string& key : pending_) {
        auto inFile = file.find(key);
        auto inBase = base_.find(key);
        const bool same = inFile == file.end() ? inBase == base_.end()
                                               : inBase != base_.end() && inBase->second == inFile->second;
        if (!same) {
            // The file holds a value memory never saw: saved progress is not written over.
            ++kept;
            continue;
        }
        auto inMemory = held.find(key);
        if (inMemory == held.end())
            file.erase(key);
        else
            file[key] = inMemory->second;
    }
    if (kept > 0)
        Log::Warning(
            "PreferenceStore: " + Counted(kept, "values") + " saved in '" + path_ +
            "' differ from what the game played with while it could not be read; the saved ones are kept");
    return file;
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

}  // namespace engine
