#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

// What the analytics backend and attribution substitutes wrote to their JSON-lines files in a data folder:
// the "event" records with this name, oldest first. A missing file reads as no records.
std::vector<nlohmann::json> BackendEvents(const std::string& dataFolder, const std::string& name);
// Every "event" record of the analytics backend, oldest first.
std::vector<nlohmann::json> BackendEvents(const std::string& dataFolder);
std::vector<nlohmann::json> AttributionEvents(const std::string& dataFolder, const std::string& name);
// Every record of one kind ("ad_revenue", "purchase", ...) in the attribution file.
std::vector<nlohmann::json> AttributionRecords(const std::string& dataFolder, const std::string& kind);
// Exactly one analytics event `name` in the data folder, for `level` (and, unless `mode` is empty, of the
// minigame `mode`); a failure of the running test otherwise.
void ExpectOneEvent(const std::string& dataFolder, const std::string& name, int level,
                    const std::string& mode = "");

}  // namespace testsupport
