/*
 * Follows a JSON-lines file from the moment the object is built and tells whether an event has
 * been recorded since. The constructor notes the file's size; Find goes through Events, which has
 * ReadOn parse whatever was added past offset_ and append it to events_. Writers are flushed
 * before each look, so that records still in memory are seen too.
 */
#include "app/headless/AnalyticsLog.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/headless/ScriptText.h"
#include "engine/sdk/platform/JsonLinesFile.h"

namespace app {

AnalyticsLog::AnalyticsLog(std::string path) : path_(std::move(path)) {
    // What was sent before this point is in the file, so that it does not count.
    engine::sdk::JsonLinesFile::FlushAll();
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // With no file yet, reading starts at 0 and everything written later counts.
    offset_ = ec ? 0 : size;
}

void AnalyticsLog::ReadOn() {
    engine::sdk::JsonLinesFile::FlushAll();
    // Binary mode keeps stream positions equal to the byte counts in offset_.
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;
    in.seekg(0, std::ios::end);
    auto end = static_cast<std::uintmax_t>(in.tellg());
    if (end < offset_) offset_ = 0;  // the file was started afresh
    if (end == offset_) return;
    in.seekg(static_cast<std::streamoff>(offset_));
    std::string chunk(static_cast<size_t>(end - offset_), '\0');
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // Only whole lines: a line being written is read on the next look.
    size_t last = chunk.rfind('\n');
    if (last == std::string::npos) return;
    // For a chunk "a\nb\nc" the offset moves on by 4, so the unfinished "c" is read again next
    // time.
    offset_ += last + 1;
    size_t start = 0;
    // Each line up to last ends in a newline, so the find below cannot fail.
    while (start <= last) {
        size_t nl = chunk.find('\n', start);
        std::string line = chunk.substr(start, nl - start);
        start = nl + 1;
        std::string error;
        std::optional<engine::Json> record = engine::TryParseJson(line, error);
        // Lines that do not parse and records of other kinds are passed over for good, as offset_
        // is already beyond them.
        if (!record || !record->is_object() || record->value("kind", "") != "event") continue;
        Event e;
        e.name = record->value("name", "");
        auto params = record->find("params");
        // Params end up as an object in any case, so Find and ParamsText can search and walk them
        // unchecked.
        e.params = params != record->end() && params->is_object() ? *params : engine::Json::object();
        events_.push_back(std::move(e));
    }
}

// The returned list is the live one: a later call may grow it and invalidate references into it.
const std::vector<AnalyticsLog::Event>& AnalyticsLog::Events() {
    ReadOn();
    return events_;
}

bool AnalyticsLog::ParamMatches(const engine::Json& value, const std::string& want) {
    if (value.is_string()) return value.get<std::string>() == want;
    if (value.is_boolean()) return (value.get<bool>() ? "true" : "false") == want;
    if (value.is_number()) {
        std::optional<double> w = ScriptText::Number(want);
        // The tolerance lets a wanted "3" match 3.0; text that is not a number matches no number.
        return w && std::fabs(value.get<double>() - *w) < 1e-6;
    }
    return engine::DumpJson(value) == want;
}

std::string AnalyticsLog::ParamsText(const engine::Json& params) {
    std::string s;
    for (auto it = params.begin(); it != params.end(); ++it) {
        s += s.empty() ? "" : " ";
        s += it.key() + "=" + (it->is_string() ? it->get<std::string>() : engine::DumpJson(*it));
    }
    return s.empty() ? "no parameters" : s;
}

// Looks for the earliest event with this name whose parameters match all the fields; extra
// parameters do not matter, and with no fields the name is enough. On failure, found explains what
// was seen instead.
bool AnalyticsLog::Find(const std::string& name, const Fields& fields, std::string& found) {
    const Event* closest = nullptr;
    std::vector<std::string> names;
    for (const Event& e : Events()) {
        if (e.name != name) {
            if (std::find(names.begin(), names.end(), e.name) == names.end()) names.push_back(e.name);
            continue;
        }
        bool all = true;
        for (const auto& [field, want] : fields) {
            auto it = e.params.find(field);
            if (it == e.params.end() || !ParamMatches(*it, want)) all = false;
        }
        if (all) {
            found = name + " " + ParamsText(e.params);
            return true;
        }
        // Overwritten on each near miss, so it ends as the latest event of that name.
        closest = &e;
    }
    if (closest) {
        found = "the last " + name + " came with " + ParamsText(closest->params);
        return false;
    }
    std::string list;
    for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
    found =
        "no " + name + " since the script started (" + (list.empty() ? "no events" : "events: " + list) + ")";
    return false;
}

}  // namespace app
