#pragma once

#include <string>

#include "engine/storage/PreferenceRows.h"

struct sqlite3;

namespace engine {

// The last-known-good copy of a preference store: "<file>.backup", taken whole from a committed state of
// the store and checked before it replaces the previous copy, so there is always one copy that reads.
class StoreBackup {
public:
    static std::string PathFor(const std::string& storePath) { return storePath + ".backup"; }

    // Copies what the connection reads into a new copy and puts it in place once it checks and holds at
    // least fewestRows rows; the previous copy stays when anything fails. False with the reason in error.
    static bool Take(sqlite3* source, const std::string& backupPath, std::string& error,
                     size_t fewestRows = 0);
    // The rows of a copy that exists and opens, or -1.
    static long long CountRows(const std::string& backupPath);
    // True when the copy exists, is one of ours and every row reads with its sum.
    static bool Check(const std::string& backupPath, std::string& error);
    // Reads the copy's rows; false (and nothing read) unless the whole copy checks.
    static bool Load(const std::string& backupPath, PreferenceRows::Map& rows, std::string& error);
};

}  // namespace engine
