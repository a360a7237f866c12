/*
 * Takes a slash-separated path apart and rebuilds a folder and a file name from its first three
 * parts; further parts are ignored.
 */
#include "core/utilities/input/JE_LoadedData2.h"

#include <vector>

namespace Parvand::Editor {

namespace {
// Keeps empty parts and returns at least one, so parts[0] exists even for empty content.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t slash = text.find('/', start);
        parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}
}  // namespace

std::string JE_LoadedData2::GetFolder() const {
    auto parts = Split(content);
    return parts.size() > 2 ? parts[0] + "/" + parts[1] : parts[0];
}

std::string JE_LoadedData2::GetFileName() const {
    auto parts = Split(content);
    // "audio/ui/click" gives "ui_click" here and "audio/ui" as the folder; "audio/click" gives
    // "click" and "audio".
    if (parts.size() > 2) return parts[1] + "_" + parts[2];
    return parts.size() > 1 ? parts[1] : std::string();
}

}  // namespace Parvand::Editor
