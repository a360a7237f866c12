#include "services/analytics/runtime/DefaultJsonSerializer.h"

namespace Corvid::Analytics::Runtime {

std::optional<engine::Json> DefaultJsonSerializer::Parse(std::string_view text, std::string& error) {
    // The engine's limits without its log line: the caller decides how loudly a bad text is reported
    // (a cached text is a warning, a remote one an error).
    return engine::TryParseJson(text, error);
}

}  // namespace Corvid::Analytics::Runtime
