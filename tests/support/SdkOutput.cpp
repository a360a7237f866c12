/*
 * Reads the simulated SDKs' JSON-lines logs back for a test. The public functions choose the file,
 * the kind and perhaps a name; Records flushes, reads line by line, filters and returns the
 * matches in file order. ExpectOneEvent checks the result of BackendEvents.
 */
#include "tests/support/SdkOutput.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdk/platform/SimulatedAnalyticsBackend.h"
#include "engine/sdk/platform/SimulatedAttributionSdk.h"

namespace testsupport {
namespace {

// A null name accepts records of any name.
std::vector<nlohmann::json> Records(const std::string& path, const std::string& kind,
                                    const std::string* name) {
    std::vector<nlohmann::json> out;
    // Comes before the file is opened, so that pending records are there to read.
    engine::sdk::JsonLinesFile::FlushAll();
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        // The false turns parse exceptions off: a broken line comes back discarded, fails the test
        // and is skipped, and reading goes on.
        nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_discarded()) {
            ADD_FAILURE() << "unreadable line in " << path << ": " << line;
            continue;
        }
        if (record.value("kind", "") != kind) continue;
        if (name && record.value("name", "") != *name) continue;
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

std::vector<nlohmann::json> BackendEvents(const std::string& dataFolder, const std::string& name) {
    return Records(dataFolder + "/" + engine::sdk::SimulatedAnalyticsBackend::kLogFileName, "event", &name);
}

std::vector<nlohmann::json> BackendEvents(const std::string& dataFolder) {
    return Records(dataFolder + "/" + engine::sdk::SimulatedAnalyticsBackend::kLogFileName, "event", nullptr);
}

std::vector<nlohmann::json> AttributionEvents(const std::string& dataFolder, const std::string& name) {
    return Records(dataFolder + "/" + engine::sdk::SimulatedAttributionSdk::kLogFileName, "event", &name);
}

std::vector<nlohmann::json> AttributionRecords(const std::string& dataFolder, const std::string& kind) {
    return Records(dataFolder + "/" + engine::sdk::SimulatedAttributionSdk::kLogFileName, kind, nullptr);
}

void ExpectOneEvent(const std::string& dataFolder, const std::string& name, int level,
                    const std::string& mode) {
    auto events = BackendEvents(dataFolder, name);
    // ASSERT_EQ leaves this function on failure, so events[0] is never reached with an empty list;
    // the caller carries on.
    ASSERT_EQ(events.size(), 1u) << name;
    EXPECT_EQ(events[0]["params"]["level"], level) << name;
    if (!mode.empty()) {
        EXPECT_EQ(events[0]["params"]["mode_play"], mode) << name;
    }
}

}  // namespace testsupport
