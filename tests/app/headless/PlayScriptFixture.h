#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/headless/PlayScript.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace headlesstest {

// The app started to its hub, with play scripts run against it; a script's restart starts the app again on
// the same data folder.
class PlayScriptTest : public testsupport::MasterSceneTest {
protected:
    void SetUp() override {
        MasterSceneTest::SetUp();
        StartApp();
    }
    // Runs the script text; the trace lines land in trace_.
    bool Play(const std::string& text) {
        trace_.clear();
        app::PlayScript script(
            E(), [this](const std::string& line) { trace_.push_back(line); }, kFrame,
            [this]() -> engine::Engine& {
                RestartApp();
                return E();
            });
        std::istringstream in(text);
        return script.Run(in);
    }
    std::string Last() const { return trace_.empty() ? "" : trace_.back(); }
    bool Traced(const std::string& fragment) const {
        for (const std::string& l : trace_)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::string Trace() const {
        std::string all;
        for (const std::string& l : trace_) all += l + "\n";
        return all;
    }
    std::vector<std::string> trace_;
};

}  // namespace headlesstest
