#pragma once

#include <memory>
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
// default. A file that cannot be used (not a database, a foreign schema, an I/O error) is moved
// aside to "<file>.corrupt-<n>" and an empty store takes its place; if even that fails the store
// keeps its values in memory only. Main thread only.
class PreferenceStore {
public:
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
    const std::string& FilePath() const { return path_; }

private:
    using Value = std::variant<int, float, std::string>;

    explicit PreferenceStore(std::string path);

    enum class OpenResult { Ok, Unusable, Busy };
    OpenResult TryOpen(std::string& error);
    bool MoveAside();
    void CloseDatabase();
    void Write(const std::string& key, const Value& value);
    bool Execute(sqlite3_stmt* statement, const char* what, const std::string& key);

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    bool recovering_ = false;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace engine
