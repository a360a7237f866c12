#pragma once

#include <functional>
#include <string>

namespace engine::sdk {

// Identifiers the simulated services hand out: random ones, and stable ones kept in a file so that they
// survive restarts like an install id does.
class PlatformIds {
public:
    // Lower-case hexadecimal text of the given length from a non-deterministic source.
    static std::string RandomHex(size_t length);
    // The id stored in the file; when there is none (or only blank text) a new one from the generator is
    // stored and returned. A failed write is logged and the new id is still used for this run.
    static std::string LoadOrCreate(const std::string& path, const std::function<std::string()>& generate);
};

}  // namespace engine::sdk
