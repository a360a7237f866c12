/*
 * Answers preference reads from a map in memory and writes changes through to an SQLite file. A
 * setter changes the map first, then Persist writes the row, taking its content from the map. Keys
 * whose rows could not be written wait in a pending set, or under a flag that stands for the whole
 * table, and go out together in a later Flush. Transactions keep the old values so memory can be
 * put back, and damage leads to Recover, which writes the map into a fresh file. A StoreWorker is
 * told of commits and asked for checkpoints; its messages are collected by Drain.
 */
#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/StoreBackup.h"
#include "engine/storage/StoreWorker.h"

namespace engine {
namespace {

using Rows = PreferenceRows;

}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {}

// The low byte of an extended code is its primary code: SQLITE_IOERR_SHORT_READ is 522, and 522 &
// 0xff is 10, plain SQLITE_IOERR. The short read is therefore compared by its full code.
bool PreferenceStore::IsDamaged(int code) {
    // A failing read (EIO) is the device's trouble, not the file's; a read cut short is the file's.
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB ||
           code == SQLITE_IOERR_SHORT_READ;
}

bool PreferenceStore::IsDiskError(int code) {
    int primary = code & 0xff;
    // Leaves out the short read that IsDamaged claims, so no code falls under both.
    return (primary == SQLITE_IOERR && code != SQLITE_IOERR_SHORT_READ) || primary == SQLITE_FULL ||
           primary == SQLITE_NOMEM;
}

PreferenceStore::~PreferenceStore() {
    if (waitingForDisk_ && !Reopen() && UnsavedValues() > 0)  // the last chance to write what memory holds
        Log::Error("PreferenceStore: '" + path_ + "' still cannot be opened; " +
                   std::to_string(UnsavedValues()) + " changes made since the game started are not saved");
    if (db_ && (pendingAll_ || !pending_.empty())) Flush();
    // The main connection closes without folding the journal in; the worker does that, last.
    CloseDatabase();
    StopWorker();
}

// Hands out the oldest notice and removes it, so each one is taken once; nullopt when none waits.
std::optional<std::string> PreferenceStore::TakeNotice() {
    if (notices_.empty()) return std::nullopt;
    std::string notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void PreferenceStore::Tell(const char* notice) {
    // A notice still waiting is not queued twice, but after it has been taken the same one can be
    // queued again.
    if (std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) notices_.emplace_back(notice);
}

void PreferenceStore::CloseDatabase() {
    // Statements are finalized before their connection closes. Setting them to null also lets
    // RunStatement prepare begin and commit again on the next connection.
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
    // Messages are drained after the stop, so the last ones are logged too. Damage found here
    // starts no recovery when the database is already closed, as in the destructor, or when
    // Recover itself is the caller.
    worker_->Stop();
    Drain();
    worker_.reset();
}

void PreferenceStore::Drain() {
    if (!worker_ || !worker_->HasMessages()) return;
    for (auto& [level, line] : worker_->TakeMessages()) Log::Write(level, line);
    // Recover replaces both the worker and the connection, so callers of Drain must test worker_
    // and db_ again before using them.
    if (worker_->TakeDamage() && db_ && !recovering_ && transactionDepth_ == 0) {
        // A copy of the file did not check: the file went bad under us. What memory holds is whole.
        Log::Error("PreferenceStore: '" + path_ +
                   "' reads damaged; writing the values held into a fresh file");
        Recover(false);
    }
}

int PreferenceStore::WalHook(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<PreferenceStore*>(self);
    // A page count lower than the last one means the journal restarted, so the threshold returns
    // to its first value. If kCheckpointPages were 1000, a commit at 1003 pages would ask for a
    // checkpoint and move the mark to 2003; a later count of 12 would set it back to 1000.
    if (pages < store->lastJournalPages_) store->nextCheckpointAt_ = kCheckpointPages;  // started afresh
    store->lastJournalPages_ = pages;
    if (pages >= store->nextCheckpointAt_ && store->worker_) {
        store->worker_->RequestCheckpoint(false);
        store->nextCheckpointAt_ = pages + kCheckpointPages;
    }
    // Any other result would make the statement that committed report an error although its data
    // is in.
    return SQLITE_OK;
}

// ---------------------------------------------------------------- getters

namespace {

// Gives null both for a missing key and for a value of another type, but warns only for the
// second, once per key until the key is written again. The pointer leads into the map, so it must
// not be kept across a change.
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
    // Types are not converted: a key saved as a float yields the default here, even if it holds
    // 3.0.
    const int* v = Typed<int>(values_, key, typeWarned_, "a whole number");
    return v ? *v : def;
}

int PreferenceStore::GetIntInRange(const std::string& key, int def, int lo, int hi) const {
    const int* v = Typed<int>(values_, key, typeWarned_, "a whole number");
    // The default is clamped too, so the result is in range whatever the caller passes. With
    // 0..10, a missing key with default 20 gives 10 and a stored 15 gives 10. The stored value is
    // not changed, and lo must not exceed hi.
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
    // NaN fails both comparisons above and would end up as hi below, so it is singled out and
    // treated like a missing value.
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
    // Only the first change of a key in a transaction is recorded. If x is 1 and is set to 2 and
    // then 3, the record keeps 1; nullopt means the key did not exist.
    if (transactionDepth_ == 0 || recovering_ || undoAll_ || undo_.count(key)) return;
    auto it = values_.find(key);
    undo_[key] = it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
}

void PreferenceStore::Write(const std::string& key, const Value& value) {
    // The order matters: the old value is recorded before it is replaced, and the map is changed
    // before Persist, which reads the new value from it.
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
    // Deleting an absent key writes nothing and notifies nobody.
    if (!values_.count(key)) return;
    Remember(key);
    values_.erase(key);
    if (worker_) worker_->NoteRemoval();
    Persist(key);
    Notify(key);
}

void PreferenceStore::DeleteAll() {
    if (transactionDepth_ > 0 && !undoAll_) {
        // Later changes inside the transaction are covered by this copy of everything.
        undoAllValues_ = values_;
        // The map already holds this transaction's changes, so they are taken back out of the
        // copy. With a=1 before, then a=2 and b=3 set, the copy ends as a=1 alone.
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
    if (worker_) worker_->NoteRemoval();
    if (!db_ && waitingForDisk_) {
        pendingAll_ = true;
        pending_.clear();
    } else if (db_) {
        pendingAll_ = true;  // written by the next write, or now
        // Single keys need no tracking now, because the pending rewrite covers the whole map.
        pending_.clear();
        if (transactionDepth_ == 0) Flush();
    }
    Notify("");
}

int PreferenceStore::WriteRow(const std::string& key, std::string& reason) {
    auto it = values_.find(key);
    // The map decides the action: an absent key becomes a delete, a present one an insert or
    // update. That is why the pending set needs keys and no values.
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
        // The sum is computed from the same value that was just bound; a mismatch would make the
        // next checked read drop the row.
        sqlite3_bind_int64(statement, 4, Rows::Sum(key, value));
    }
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) reason = Rows::Describe(db_);
    // The statement is used again for the next row, so it is reset and its bindings dropped on
    // failure as well.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PreferenceStore::Persist(const std::string& key) {
    if (!db_) {
        // With no file to wait for, the value lives in memory alone and nothing is queued.
        if (!waitingForDisk_) return;
        pending_.insert(key);  // written once the file opens again
        // Inside a transaction the reopening is left to the commit.
        if (transactionDepth_ == 0) ReopenWhenDue();
        return;
    }
    if (transactionDepth_ > 0) {
        // With a full rewrite due, a row written now would be wiped by the delete at the commit
        // and written again.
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
        // Damage is noted for the commit and not acted on here, since Recover would replace the
        // connection in the middle of the transaction.
        transactionDamaged_ = transactionDamaged_ || IsDamaged(rc);
        pending_.insert(key);
        return;
    }
    // Older waiting changes go out with this one in a single transaction.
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
    // Recover writes the whole map, this key included, so the key is not queued.
    if (IsDamaged(rc) && !recovering_) {
        Log::Error("PreferenceStore: cannot write '" + key + "' in '" + path_ + "': " + reason);
        Recover(true);
        return;
    }
    pending_.insert(key);
    WriteFailed(reason);
}

bool PreferenceStore::Flush() {
    // Having nothing to write, or no open database, counts as success.
    if (!db_ || (!pendingAll_ && pending_.empty())) return true;
    std::string reason;
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    int rc = SQLITE_OK;
    // The table is emptied first and then filled from the map, within one transaction, so a
    // failure leaves the old rows in the file.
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
        // SQLite ends a transaction by itself on some errors, such as a full disk; a ROLLBACK is
        // sent only if one is still open. The pending keys stay queued for the next try.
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
    // One log line and one notice per run of failures; a later successful batch or recovery clears
    // the flag.
    if (failing_) return;
    failing_ = true;
    Log::Error("PreferenceStore: cannot write to '" + path_ + "': " + reason +
               "; changes are kept in memory and saved when the disk takes them");
    Tell(kNoticeWriteFailed);
}

void PreferenceStore::Committed() {
    // Drain may start a recovery, so callers settle their pending keys and flags before coming
    // here.
    if (worker_) {
        worker_->NoteCommit();
        Drain();
    }
}

bool PreferenceStore::Recover(bool tell) {
    // The file went bad under us: move it aside and write everything we hold into a fresh one.
    recovering_ = true;
    // The worker is stopped and the connection closed before the file is moved, so neither still
    // has it open.
    StopWorker();
    CloseDatabase();
    // Kept as a copy so the map can be put back if the fresh file cannot be made; the store then
    // goes on without a database.
    Rows::Map held = values_;
    std::string error;
    bool ok = MoveAside() && Recreate(held, error);
    if (!ok) {
        CloseDatabase();
        values_ = std::move(held);
        Log::Error("PreferenceStore: keeping preferences in memory only " + error);
        Tell(kNoticeNotSaved);
    } else {
        if (tell) Tell(kNoticeSetAside);
        // The fresh file holds the whole map, so nothing is left waiting.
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
    // Nested transactions only raise the count; the outermost one begins the database transaction
    // and resets the shared state.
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
    // Going out of scope without Commit rolls back once the outermost level ends. If an inner one
    // is dropped and the outer one commits, that commit gives false and everything is undone.
    if (--store_.transactionDepth_ == 0) store_.RollBack();
}

bool PreferenceStore::Transaction::Commit() {
    if (done_) return false;
    done_ = true;
    // An inner commit writes nothing and its true says little; the outermost result tells how the
    // transaction ended.
    if (--store_.transactionDepth_ > 0) return true;
    return store_.CommitTransaction();
}

int PreferenceStore::RunStatement(sqlite3_stmt*& statement, const char* sql) {
    // Prepared on first use and kept through the reference for later calls.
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
    // Pending keys are left queued. They carry no values, so a later flush writes what the map
    // holds after the rollback.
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
    // The state is copied and cleared first because the steps below may flush, reopen or recover.
    // The touched keys are needed again if the rows must be written afresh.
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
        if (waitingForDisk_) {
            // The values wait in memory with the rest, and are written together once the file opens.
            ReopenWhenDue();
            if (!db_) {
                Notify("(commit)");
                return false;
            }
        } else {
            // There is no file to wait for, so holding the values in memory counts as a finished
            // commit.
            Notify("(commit)");
            return true;
        }
    }
    if (!failed) {
        // Values that waited for the disk before the transaction join its commit.
        std::string reason;
        int rc = SQLITE_OK;
        // Same steps as in Flush, but inside the transaction that is already open; a Flush would
        // try to begin a second one.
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
    // Code and message are read before the rollback, which would overwrite them.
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
    // False does not mean undone here: the map keeps the new values, getters return them, and a
    // later write tries again.
    return false;
}

void PreferenceStore::Save() {
    // Runs first because it may replace the connection and worker used below. Waiting rows are
    // flushed before the checkpoint is requested, so that it can take them in.
    Drain();
    if (waitingForDisk_) Reopen();
    if (!db_) return;
    if (pendingAll_ || !pending_.empty()) Flush();
    if (worker_) worker_->RequestCheckpoint(true);
}

void PreferenceStore::FinishBackgroundWork() {
    if (!worker_) return;
    // Waiting first lets the messages of the finished work be logged here, and a recovery they
    // call for happens before this returns.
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
    // The map has no fixed order, so the keys are sorted to give callers the same list each time.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace engine
