/*
 * Builds two index-to-name lists, one from text split at double quotes and one from the loosely
 * typed values in versions. Each loader clears its list before filling it, and the getters search
 * that list by contentIndex.
 */
#include "core/utilities/input/JE_LoadedData0.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Parvand::Editor {

namespace {
// The whole text must be consumed: "12" passes, "12a" and " 12" do not. A number too large for int
// fails as well.
bool ParseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* begin = s.data();
    // from_chars does not accept a leading plus, so it is stepped over.
    if (*begin == '+') ++begin;
    auto [end, ec] = std::from_chars(begin, s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// With duplicate indices the first record wins; the caller gets a copy.
std::optional<JE_LoadedData2> Find(const std::vector<JE_LoadedData2>& list, int index) {
    for (const auto& r : list)
        if (r.contentIndex == index) return r;
    return std::nullopt;
}
}  // namespace

bool JE_LoadedData0::IsContain(const std::string& raw) const {
    for (const auto& c : listContainCondition)
        if (raw.find(c) != std::string::npos) return true;
    return false;
}

void JE_LoadedData0::LoadListValidName(const std::string& fileText) {
    std::vector<std::string> kept;
    size_t start = 0;
    // start equals the size when the text ends in a quote; that last, empty token is dropped and
    // the loop ends.
    while (start <= fileText.size()) {
        size_t quote = fileText.find('"', start);
        std::string token =
            fileText.substr(start, quote == std::string::npos ? std::string::npos : quote - start);
        int ignored = 0;
        if (IsContain(token) || ParseInt(token, ignored)) kept.push_back(token);
        if (quote == std::string::npos) break;
        start = quote + 1;
    }
    listValidName.clear();
    // The separators between quotes were filtered out above, so an index and its name are now
    // neighbours: "7":"audio/a" keeps 7 and audio/a, which gives the record {7, "audio/a"}.
    for (size_t i = 1; i < kept.size(); ++i) {
        int index = 0;
        if (IsContain(kept[i]) && ParseInt(kept[i - 1], index)) listValidName.push_back({index, kept[i]});
    }
}

void JE_LoadedData0::LoadListRawName() {
    listRawName.clear();
    const auto& values = versions.native;
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        engine::Log::Info(JE_LoadedData1::ToText(values[i]) + " " + JE_LoadedData1::ToText(values[i + 1]));
        listRawName.push_back({JE_LoadedData1::ToInt(values[i]), JE_LoadedData1::ToText(values[i + 1])});
    }
}

std::optional<JE_LoadedData2> JE_LoadedData0::GetValidName(int index) const {
    return Find(listValidName, index);
}
std::optional<JE_LoadedData2> JE_LoadedData0::GetRawName(int index) const {
    return Find(listRawName, index);
}

}  // namespace Parvand::Editor
