#pragma once

#include "services/analytics/runtime/ISerializer.h"

namespace Corvid::Analytics::Runtime {

// The serializer on the engine's strict JSON reader.
class DefaultJsonSerializer : public ISerializer {
public:
    std::optional<engine::Json> Parse(std::string_view text, std::string& error) override;
};

}  // namespace Corvid::Analytics::Runtime
