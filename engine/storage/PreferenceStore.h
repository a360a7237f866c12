#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/storage/PreferenceRows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreWorker;

// Key-value preference store kept in one SQLite file (WAL journal, synchronous NORMAL).
//
// Every row is read into memory when the store opens, so getters never touch the disk. Each setter
// updates the map and writes its row at once, so a value whose setter has returned survives the
// process being killed. A getter asked for a type other than the stored one answers the caller's
// default, with one warning per key. Every row carries a check sum.
//
// The disk work that waits on syncs (folding the journal into the file, the last-known-good copy
// "<file>.backup") runs on a worker thread of its own, so no setter waits on the disk.
//
// A file whose content is proven damaged (not a database, a foreign schema, damage found by SQLite's
// quick check or by a row's sum) is moved aside to "<file>.corrupt-<n>" and a fresh store takes its place,
// holding every row of the old file that still reads and, for the rest, the rows of the last-known-good
// copy. A missing or empty file beside a good copy is filled from the copy. An I/O error while the file
// opens (a full disk, a failing device) is not damage: the open is tried again, the file is kept as it is,
// the saved values are read as far as the disk allows (else the copy stands in, in memory only), changes
// stay in memory and the store opens the file again and writes them once the disk takes writes. A file or
// folder that cannot be written is read and played with, but nothing is saved; if no file can be used at
// all the store keeps its values in memory only. A write that fails while playing (a full disk, an I/O
// error) keeps the value in memory and writes it with the store's next write. Each case leaves a notice
// for the player. Main thread only.
class PreferenceStore {
public:
    // Groups setters into one all-or-nothing write: after a kill, either every value set inside the
    // transaction is stored or none is. Nested transactions join the outer one. Destroying a
    // transaction that was not committed rolls its values back (in memory as well).
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when the values reached the file (or the store keeps no file).
        bool Commit();

    private:
        PreferenceStore& store_;
        bool done_ = false;
    };

    // Opens or creates the store at filePath. Never returns null.
    static std::unique_ptr<PreferenceStore> Open(const std::string& filePath);

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(const std::string& key, int def = 0) const;
    // A saved whole number that indexes or counts something, kept within [lo, hi]: def when it is not
    // saved, and a saved value outside the range (a damaged or edited file) is logged once and clamped.
    int GetIntInRange(const std::string& key, int def, int lo, int hi) const;
    // A saved level or counter: GetIntInRange over 0 .. kMaxCount, so that adding one never overflows.
    static constexpr int kMaxCount = 1000000;
    int GetCount(const std::string& key, int def = 0) const { return GetIntInRange(key, def, 0, kMaxCount); }
    float GetFloat(const std::string& key, float def = 0.f) const;
    // A saved number that drives a loop, a size or an amount, kept within [lo, hi]: def when it is not
    // saved or is not a number (NaN), and a value outside the range (infinities too) is logged once and
    // clamped.
    float GetFloatInRange(const std::string& key, float def, float lo, float hi) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    enum class ValueType { None, Int, Float, Text };
    // The type a key's value is saved as (None when it is not saved).
    ValueType TypeOf(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // A save point: writes what earlier failures left in memory, then folds the journal into the main file
    // and takes the last-known-good copy in the background. Values are already durable, so this is never
    // required.
    void Save();
    // Blocks until the background work asked for so far is done (for tests and benchmarks).
    void FinishBackgroundWork();

    size_t Count() const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    // False when the store could not use its file and keeps its values in memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    // True while the file could not be opened for an I/O error: the store keeps trying it.
    bool IsWaitingForDisk() const { return waitingForDisk_; }
    // True when the saved values were read from a file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& FilePath() const { return path_; }
    // Rows copied out of a damaged file into the fresh store at open (0 when nothing was damaged).
    size_t SalvagedRows() const { return salvaged_; }
    // Rows the last-known-good copy gave back at open for what a damaged, missing or empty file lost.
    size_t RestoredRows() const { return restored_; }
    // Values held in memory that could not be written yet.
    size_t UnsavedValues() const { return pendingAll_ ? values_.size() : pending_.size(); }
    // The next line for the player about the saved game (set aside, restored, or cannot be saved), each
    // answered once.
    std::optional<std::string> TakeNotice();

    // Called after every value the store changes (key, or "" for every key) and at every commit
    // ("(commit)"). Lets a test stop the process between two writes.
    using WriteObserver = std::function<void(const std::string& key)>;
    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    static constexpr const char* kNoticeSetAside =
        "Your saved progress could not be read. It was set aside and what could be read was kept.";
    static constexpr const char* kNoticeNotSaved = "Your progress cannot be saved on this device.";
    static constexpr const char* kNoticeRestored =
        "Your saved progress was damaged. It was restored from the last good copy, made when the game last "
        "saved.";
    static constexpr const char* kNoticeWriteFailed =
        "Your progress cannot be saved right now: the device storage is full or failing. The game keeps "
        "playing and saves as soon as it can.";
    static constexpr const char* kNoticeReadFailed =
        "Your saved progress cannot be read right now: the device storage is full or failing. Nothing was "
        "thrown away; the game keeps playing and saves as soon as it can.";

private:
    using Value = PreferenceRows::Value;

    // The journal is folded in by the worker each time it grows by this many pages (about 1 MB); it is cut
    // back to PreferenceRows::kJournalLimitSql's size when it starts afresh.
    static constexpr int kCheckpointPages = 250;
    static bool IsDamaged(int code);
    // An I/O error, a full disk or no memory: the device's trouble, which says nothing about the file.
    static bool IsDiskError(int code);

    explicit PreferenceStore(std::string path);

    // Unusable: the content is proven damaged (or the file cannot be made). DiskError: an I/O error that
    // says nothing about the content.
    enum class OpenResult { Ok, Unusable, Busy, ReadOnly, DiskError };
    OpenResult TryOpen(std::string& error);
    // TryOpen, tried again after a pause or two when the disk fails: an error may pass.
    OpenResult TryOpenAgain(std::string& error);
    bool LoadReadOnly(std::string& error);
    // Reads the file's values while it cannot be opened for writing; false when the disk does not allow it.
    bool LoadWhileFailing(std::string& error);
    bool Recreate(PreferenceRows::Map held, std::string& error);
    // The file is damaged: sets it aside and makes a fresh one of the rows that read and the copy's.
    void SetAsideDamaged(PreferenceRows::Map rescued, const std::string& error);
    // A file that holds nothing beside a last-known-good copy that holds values takes the copy's values.
    void RestoreFromCopy();
    // A journal left beside a missing or empty file belongs to no file: it is set aside, not replayed.
    void SetAsideOrphanJournal();
    // The file cannot be opened for an I/O error: plays from memory and keeps trying (see Reopen).
    void WaitForDisk(const std::string& error, bool existed);
    // Opens the file again and writes what memory holds; true when it is open again.
    bool Reopen();
    void ReopenWhenDue();
    // The saved values once the file opens again: the file's, with each change made meanwhile where the
    // file still holds what the change started from.
    PreferenceRows::Map MergeAfterWait(PreferenceRows::Map file, PreferenceRows::Map held);
    void Tell(const char* notice);
    bool Recover(bool tell);
    void RollBack();
    bool CommitTransaction();
    // Runs a prepared statement of no rows (preparing it from sql at its first use); an SQLite code.
    int RunStatement(sqlite3_stmt*& statement, const char* sql);
    bool MoveAside();
    void CloseDatabase();
    void StartWorker();
    void StopWorker();
    void Drain();
    void Remember(const std::string& key);
    void Write(const std::string& key, const Value& value);
    // Brings the key's row in line with memory (written, or deleted when absent); an SQLite code.
    int WriteRow(const std::string& key, std::string& reason);
    // Stores the key's change now, or keeps it for later when the disk does not take it.
    void Persist(const std::string& key);
    // Writes everything kept for later in one transaction; true when it reached the file.
    bool Flush();
    void WriteFailed(const std::string& reason);
    void Committed();
    static int WalHook(void* self, sqlite3* db, const char* name, int pages);
    void Notify(const std::string& key) {
        if (observer_) observer_(key);
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    // A transaction's BEGIN IMMEDIATE and COMMIT, prepared at their first use.
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::unique_ptr<StoreWorker> worker_;
    bool recovering_ = false;
    bool readOnly_ = false;
    std::deque<std::string> notices_;
    // The last open found no table: the file was missing, empty or never finished.
    bool openedEmpty_ = false;
    // The file could not be opened for an I/O error; base_ holds the values memory started from then.
    bool waitingForDisk_ = false;
    PreferenceRows::Map base_;
    std::chrono::steady_clock::time_point nextReopen_{};
    size_t salvaged_ = 0;
    size_t restored_ = 0;
    WriteObserver observer_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    bool transactionDamaged_ = false;
    bool transactionAbandoned_ = false;
    // Values before the running transaction changed them (nullopt: the key was absent).
    std::unordered_map<std::string, std::optional<Value>> undo_;
    bool undoAll_ = false;
    PreferenceRows::Map undoAllValues_;
    PreferenceRows::Map values_;
    // Keys whose change did not reach the file (pendingAll_: every key, after a failed DeleteAll).
    std::unordered_set<std::string> pending_;
    bool pendingAll_ = false;
    bool failing_ = false;
    int nextCheckpointAt_ = 0;
    int lastJournalPages_ = 0;
    // Keys already warned about for a getter of another type.
    mutable std::unordered_set<std::string> typeWarned_;
};

}  // namespace engine
