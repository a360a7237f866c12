#include "engine/sdk/platform/JsonLinesFile.h"

#include "engine/sdk/platform/PlatformFiles.h"

namespace engine::sdk {

void JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
    // Invalid UTF-8 in a caller's text is replaced rather than failing the whole record.
    PlatformFiles::AppendLine(path_, record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine::sdk
