#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/desktop/DesktopApp.h"

namespace engine {
class Engine;
}

namespace testsupport {

// The desktop front end without a window, on a fresh saved game in a folder of its own, run frame by frame
// until the hub takes clicks; minigames opened the way their hub tile launches them.
class DesktopGame {
public:
    explicit DesktopGame(const std::string& folderName);
    ~DesktopGame();

    desktop::DesktopApp& app() { return *app_; }
    engine::Engine& E() { return *app_->engine(); }
    bool started() const { return started_; }

    bool RunUntil(const std::function<bool()>& done, double seconds);
    void Run(double seconds);
    // Opens the scene-list entry `level` (its scene `scene`) as its hub tile does; false when it does not
    // open.
    bool Open(int level, const std::string& scene);
    // The same by the scene's name; false when the scene list has no such minigame.
    bool Open(const std::string& scene);
    // Back to the hub; false when the minigame's scene does not go.
    bool Home(const std::string& scene);
    // Invokes the click of the button at the path; false when there is none.
    bool Click(const std::string& path);
    // Presses and releases the primary mouse button at a logical point, through the window's events.
    void Tap(engine::Vector2 logical);

private:
    std::filesystem::path folder_;
    std::unique_ptr<desktop::DesktopApp> app_;
    bool started_ = false;
};

}  // namespace testsupport
