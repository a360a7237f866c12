/*
 * Gives hub tests shorthands for tapping and looking up UI paths and for reading back the
 * analytics events the app has written, as pairs of name and params.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiDriver.h"
#include "tests/support/SdkOutput.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace hubtest {

// The master scene started as on a device, with the analytics backend's JSON-lines output to read.
class HubRoomTest : public testsupport::MasterSceneTest {
protected:
    struct Event {
        std::string name;
        nlohmann::json params;
    };

    // Reads the output anew on each call, so the result is a snapshot. A record without a name or
    // params yields an empty string or an empty object.
    std::vector<Event> Events() {
        std::vector<Event> out;
        for (const auto& r : testsupport::BackendEvents(dataFolder()))
            out.push_back({r.value("name", ""), r.value("params", nlohmann::json::object())});
        return out;
    }
    // Keeps the order of the output and returns an empty list when nothing matches, so tests can
    // compare its size.
    std::vector<Event> Events(const std::string& name) {
        std::vector<Event> out;
        for (auto& e : Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    bool Click(const std::string& path) { return engine::UiDriver(E()).Click(path); }
    bool Visible(const std::string& path) { return engine::UiDriver(E()).IsVisible(path); }
};

}  // namespace hubtest
