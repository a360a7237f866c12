/*
 * Writes a whole copy of an SQLite store to a temporary file, verifies it, and only then renames
 * it over the previous copy. Reading goes through one path: OpenCopy opens the file as immutable,
 * and ReadCopy checks schema, pages and rows before handing anything out. Take uses that same path
 * on its own fresh file, so a copy goes into place only if a later Load could read it at that
 * moment.
 */
#include "engine/storage/StoreBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An fsync needs an open descriptor, and a read-only one will do, which is also the only way to
// open a folder.
bool SyncPath(const std::string& path, bool directory) {
    int fd = ::open(path.c_str(), directory ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Opens a copy as an unchanging file: nothing is written beside it, not even a journal's index.
sqlite3* OpenCopy(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        error = "no copy";
        return nullptr;
    }
    sqlite3* db = nullptr;
    // UriPath prepares the path because the text after the question mark is parsed as options.
    std::string uri = "file:" + PreferenceRows::UriPath(path) + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the reason: it is described first,
        // then closed.
        error = "open: " + PreferenceRows::Describe(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

bool ReadCopy(const std::string& path, PreferenceRows::Map& rows, std::string& error) {
    sqlite3* db = OpenCopy(path, error);
    if (!db) return false;
    bool ok = false;
    PreferenceRows::Schema schema = PreferenceRows::Schema::Foreign;
    std::string check;
    if (!PreferenceRows::ReadSchema(db, schema)) {
        error = "schema: " + PreferenceRows::Describe(db);
    } else if (schema != PreferenceRows::Schema::Checked) {
        error = "not a checked copy of a store";
    } else if (!PreferenceRows::QueryText(db, "PRAGMA quick_check", check) || check != "ok") {
        // An empty check means the query itself failed, so the reason comes from the connection.
        error = "damaged (" + (check.empty() ? PreferenceRows::Describe(db) : check) + ")";
    } else {
        PreferenceRows::ReadResult read = PreferenceRows::Read(db, true, rows, nullptr);
        if (!read.complete || read.failed > 0) {
            error = std::to_string(read.failed) + " rows do not read";
        } else {
            ok = true;
        }
    }
    sqlite3_close_v2(db);
    // Rows read before a failure are dropped, so a caller never sees part of a copy.
    if (!ok) rows.clear();
    return ok;
}

}  // namespace

bool StoreBackup::Take(sqlite3* source, const std::string& backupPath, std::string& error,
                       size_t fewestRows) {
    const std::string temp = backupPath + ".new";
    std::error_code ec;
    // A file left by an interrupted run would otherwise be opened as the destination.
    fs::remove(temp, ec);
    sqlite3* dest = nullptr;
    bool ok =
        sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) == SQLITE_OK;
    // The copy is written in one go and synced below; it needs no journal of its own.
    ok = ok && sqlite3_exec(dest, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr,
                            nullptr) == SQLITE_OK;
    if (ok) {
        sqlite3_backup* copy = sqlite3_backup_init(dest, "main", source, "main");
        if (!copy) {
            ok = false;
        } else {
            // With -1 all pages go in a single step, so the copy shows one state of the source.
            // Only SQLITE_DONE means that every page arrived.
            int rc = sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
            ok = rc == SQLITE_DONE;
        }
    }
    if (!ok) error = "copy: " + PreferenceRows::Describe(dest);
    sqlite3_close_v2(dest);
    PreferenceRows::Map rows;
    if (ok && !ReadCopy(temp, rows, error)) {
        error = "the new copy does not check: " + error;
        ok = false;
    }
    // With fewestRows 120, a copy of 118 rows is refused and the old one stays; 0 turns this test
    // off.
    if (ok && rows.size() < fewestRows) {
        error = "the store holds " + std::to_string(rows.size()) + " values, fewer than the " +
                std::to_string(fewestRows) + " of the copy, and none was removed";
        ok = false;
    }
    // The contents must be on disk before the rename, or a power loss could leave the final name
    // on an incomplete file.
    if (ok && !SyncPath(temp, false)) {
        error = "sync of the new copy failed";
        ok = false;
    }
    if (ok) {
        fs::rename(temp, backupPath, ec);
        if (ec) {
            error = "cannot put the new copy in place: " + ec.message();
            ok = false;
        } else {
            fs::path folder = fs::path(backupPath).parent_path();
            // Makes the rename itself durable; a bare file name has no parent, so the current
            // folder is synced.
            SyncPath(folder.empty() ? "." : folder.string(), true);
        }
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}

// Counts without the checks of ReadCopy, so a number here does not mean that the copy is sound.
long long StoreBackup::CountRows(const std::string& backupPath) {
    std::string error, count;
    sqlite3* db = OpenCopy(backupPath, error);
    if (!db) return -1;
    bool ok = PreferenceRows::QueryText(db, "SELECT count(*) FROM preferences", count);
    sqlite3_close_v2(db);
    return ok ? std::stoll(count) : -1;
}

bool StoreBackup::Check(const std::string& backupPath, std::string& error) {
    PreferenceRows::Map rows;
    return ReadCopy(backupPath, rows, error);
}

bool StoreBackup::Load(const std::string& backupPath, PreferenceRows::Map& rows, std::string& error) {
    return ReadCopy(backupPath, rows, error);
}

}  // namespace engine
