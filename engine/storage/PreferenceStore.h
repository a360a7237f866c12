#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Key-value preference store kept in one SQLite file (WAL journal, synchronous NORMAL).
//
// Every row is read into memory when the store opens, so getters never touch the disk. Each setter
// updates the map and writes its row at once, so a value whose setter has returned survives the
// process being killed. A getter asked for a type other than the stored one answers the caller's
// default. A file that cannot be used (not a database, a foreign schema, damage found by SQLite's
// quick check, an I/O error) is moved aside to "<file>.corrupt-<n>" and a fresh store takes its
// place, holding every row of the old file that still reads. A file or folder that cannot be
// written is read and played with, but nothing is saved; if no file can be used at all the store
// keeps its values in memory only. Both cases leave a notice for the player. Main thread only.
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
    float GetFloat(const std::string& key, float def = 0.f) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Folds the journal into the main file. Values are already durable, so this is never required.
    void Save();

    size_t Count() const;
    // Every key, sorted.
    std::vector<std::string> Keys() const;

    // False when the store could not use its file and keeps its values in memory only.
    bool IsPersistent() const { return db_ != nullptr; }
    // True when the saved values were read from a file that cannot be written.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& FilePath() const { return path_; }
    // Rows copied out of a damaged file into the fresh store at open (0 when nothing was damaged).
    size_t SalvagedRows() const { return salvaged_; }
    // A line for the player about the saved game (set aside, or cannot be saved), answered once.
    std::optional<std::string> TakeNotice();

    // Called after every value the store changes (key, or "" for every key) and at every commit
    // ("(commit)"). Lets a test stop the process between two writes.
    using WriteObserver = std::function<void(const std::string& key)>;
    void SetWriteObserver(WriteObserver observer) { observer_ = std::move(observer); }

    static constexpr const char* kNoticeSetAside =
        "Your saved progress could not be read. It was set aside and what could be read was kept.";
    static constexpr const char* kNoticeNotSaved = "Your progress cannot be saved on this device.";

private:
    using Value = std::variant<int, float, std::string>;

    explicit PreferenceStore(std::string path);

    enum class OpenResult { Ok, Unusable, Busy, ReadOnly };
    OpenResult TryOpen(std::string& error);
    bool LoadReadOnly(std::string& error);
    bool ReadRows(sqlite3* db, bool salvage);
    bool Recreate(std::unordered_map<std::string, Value> held, std::string& error);
    bool Recover();
    void RollBack();
    bool CommitTransaction();
    bool MoveAside();
    void CloseDatabase();
    void Remember(const std::string& key);
    void Write(const std::string& key, const Value& value);
    bool Execute(sqlite3_stmt* statement, const char* what, const std::string& key);
    void Notify(const std::string& key) {
        if (observer_) observer_(key);
    }

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool recovering_ = false;
    bool readOnly_ = false;
    bool noticeTaken_ = false;
    std::optional<std::string> notice_;
    size_t salvaged_ = 0;
    WriteObserver observer_;
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
    bool transactionAbandoned_ = false;
    // Values before the running transaction changed them (nullopt: the key was absent).
    std::unordered_map<std::string, std::optional<Value>> undo_;
    bool undoAll_ = false;
    std::unordered_map<std::string, Value> undoAllValues_;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace engine
