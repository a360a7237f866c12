/*
 * Fills one static set of tables lazily from two JSON files. Get opens each file through ReadFile,
 * copies its lists out with ReadList and keeps a loaded mark per file, so a failure in one is
 * retried on the next call without rereading the other.
 */
#include "core/utilities/TextTables.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace Pelican::Utilities {

namespace {

bool ReadList(const engine::Json& doc, const char* member, const char* file, std::vector<std::string>& out) {
    auto it = doc.find(member);
    if (it == doc.end() || !it->is_array()) {
        engine::Log::Error(std::string(file) + " has no list '" + member + "'.");
        return false;
    }
    // Collected apart and moved in whole, so a retry replaces the list instead of appending to it.
    // Entries that are not strings are skipped.
    std::vector<std::string> list;
    for (const auto& v : *it)
        if (v.is_string()) list.push_back(v.get<std::string>());
    out = std::move(list);
    return true;
}

std::optional<engine::Json> ReadFile(const char* file) {
    engine::Engine* e = engine::Engine::Current();
    // Without an engine there are no resources to read; nothing is logged and the next Get tries
    // again.
    if (!e) return std::nullopt;
    auto text = e->resources().ReadText(file);
    if (!text) {
        engine::Log::Error(std::string("The text table ") + file + " is missing from the packed resources.");
        return std::nullopt;
    }
    auto doc = engine::ParseJson(*text, file);
    if (doc && !doc->is_object()) {
        engine::Log::Error(std::string(file) + " is not a JSON object.");
        return std::nullopt;
    }
    return doc;
}

}  // namespace

const TextTables& TextTables::Get() {
    static TextTables tables;
    static bool namesLoaded = false;
    static bool commentsLoaded = false;
    if (!namesLoaded) {
        if (auto doc = ReadFile(kNamesFile)) {
            bool ok = ReadList(*doc, "enemyNames", kNamesFile, tables.enemyNames);
            // ReadList stands before "&& ok" so that it runs even after an earlier list failed;
            // the other way round, short-circuiting would skip the remaining lists.
            ok = ReadList(*doc, "names", kNamesFile, tables.names) && ok;
            ok = ReadList(*doc, "femaleNames", kNamesFile, tables.femaleNames) && ok;
            ok = ReadList(*doc, "maleNames", kNamesFile, tables.maleNames) && ok;
            namesLoaded = ok;
        }
    }
    if (!commentsLoaded) {
        if (auto doc = ReadFile(kCommentsFile))
            commentsLoaded = ReadList(*doc, "fashionComments", kCommentsFile, tables.fashionComments);
    }
    return tables;
}

}  // namespace Pelican::Utilities
