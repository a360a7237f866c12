/*
 * Keeps one headless app alive for a test and moves it between the hub and the minigames. The
 * constructor starts it and waits for a clickable hub tile, and callers check started() before
 * going on. Open and Home then step until the scene change is complete, and Tap steps through a
 * press and a release, all by way of RunUntil. Click steps no frames, so its caller runs them.
 */
#include "tests/app/desktop/DesktopGameFixture.h"

#include <SDL.h>
#include <unistd.h>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "hub/chooser/ItemChooseLevel.h"

namespace testsupport {

namespace fs = std::filesystem;

DesktopGame::DesktopGame(const std::string& folderName) {
    folder_ = fs::temp_directory_path() / (folderName + "_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    desktop::DesktopOptions o;
    o.headless = true;
    o.trace = false;
    o.adCloseSeconds = 0.0;
    // Far longer than any test, so the app does not reach its time limit midway.
    o.runSeconds = 1e9;
    // What these tests look at is drawn when they look (the label checks draw the frame themselves).
    o.drawEachFrame = false;
    o.dataFolder = (folder_ / "data").string();
    app_ = std::make_unique<desktop::DesktopApp>(o);
    // If Start fails, the second half is skipped and no frame is stepped.
    started_ = app_->Start() && RunUntil([this] { return !app_->HubTiles().empty(); }, 20.0);
    // The one-time rate question would open over the fourth end screen.
    if (started_) E().prefs().SetInt("showRate", 1);
}

DesktopGame::~DesktopGame() {
    // The app goes first because its data lies in the folder removed next.
    app_.reset();
    fs::remove_all(folder_);
}

bool DesktopGame::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        // Tested before each step, so a condition that already holds costs no frame.
        if (done()) return true;
        app_->Step(1.0 / 60.0);
    }
    return done();
}

void DesktopGame::Run(double seconds) {
    // The condition never holds, so the full time is used: 0.05 seconds is 3 frames.
    RunUntil([] { return false; }, seconds);
}

bool DesktopGame::Open(int level, const std::string& scene) {
    auto* tile = E().FindObjectOfType<Pelican::ItemChooseLevel>();
    if (!tile) return false;
    // Any tile will do, since its level is overwritten before its callback runs.
    tile->numChoose = level;
    tile->numBtn = 0;
    tile->CallBackChooseLvl(false);
    // The scene can exist while the loading canvas still covers it, so both conditions must hold.
    return RunUntil([&] { return E().scenes().GetSceneByName(scene) && !E().Find("Canvas/LoadingCanvas"); },
                    10.0);
}

bool DesktopGame::Open(const std::string& scene) {
    auto* gm = Pelican::GameManager::Instance();
    if (!gm) return false;
    // A scene's position in listLevels is its level number.
    for (size_t i = 0; i < gm->listLevels.size(); ++i)
        if (gm->listLevels[i] == scene) return Open(static_cast<int>(i), scene);
    return false;
}

bool DesktopGame::Home(const std::string& scene) {
    if (auto* gm = Pelican::GameManager::Instance()) gm->LoadHome();
    return RunUntil([&] { return !E().scenes().GetSceneByName(scene) && !E().Find("Canvas/LoadingCanvas"); },
                    10.0);
}

bool DesktopGame::Click(const std::string& path) {
    engine::SceneObject* o = E().Find(path);
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    if (!b) return false;
    // Calls the handler without a hit test, so it works even when something covers the button.
    b->onClick.Invoke();
    return true;
}

void DesktopGame::Tap(engine::Vector2 logical) {
    engine::Vector2 p = app_->WindowPointOf(logical);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
    // Frames run between press and release, so the app sees the button held down before it is let
    // go.
    Run(0.05);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Run(0.1);
}

}  // namespace testsupport
