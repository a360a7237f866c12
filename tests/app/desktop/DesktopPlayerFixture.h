#pragma once

// The desktop front end without a display, driven as a player drives it: window events for keys and
// taps, the real frame, the placeholders of the ads, and the raycast the window's pointer goes through.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/DesktopApp.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {

class DesktopPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        folder_ = std::filesystem::temp_directory_path() /
                  ("desktop_player_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(folder_);
        desktop::DesktopOptions o;
        o.headless = true;
        o.trace = false;
        o.adCloseSeconds = 0.0;
        o.drawEachFrame = false;  // the checks read draw lists; Shot() draws when it looks
        o.runSeconds = 1e9;       // headless runs end after a while unless told otherwise
        o.dataFolder = (folder_ / "data").string();
        app_ = std::make_unique<desktop::DesktopApp>(o);
        ASSERT_TRUE(app_->Start());
        ASSERT_TRUE(RunUntil([this] { return !app_->HubTiles().empty(); }, 20.0))
            << "no hub tile takes a click";
    }
    void TearDown() override {
        app_.reset();
        std::filesystem::remove_all(folder_);
    }

    engine::Engine& E() { return *app_->engine(); }
    Pelican::GameManager* GM() { return Pelican::GameManager::Instance(); }
    // Runs frames of 1/30 s (the walks over every minigame are long; nothing here needs finer steps).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (done()) return true;
            if (!app_->Step(1.0 / 30.0)) return done();
        }
        return done();
    }
    void Run(double seconds) {
        RunUntil([] { return false; }, seconds);
    }
    // One press of a key through the window's events.
    void PushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
            app_->Step(1.0 / 60.0);
        }
    }
    void Escape() { PushKey(SDLK_ESCAPE); }
    // A left click at a logical screen point (pixels from the bottom-left) through the window's events.
    void TapAt(engine::Vector2 logical) {
        engine::Vector2 p = app_->WindowPointOf(logical);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            SDL_PushEvent(&e);
            app_->Step(1.0 / 60.0);
        }
    }
    // The scene a scene-list entry loads, or "".
    std::string SceneOf(int index) {
        const auto& list = GM()->listLevels;
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : "";
    }
    bool MinigameUp(const std::string& scene) {
        return E().scenes().GetSceneByName(scene) != nullptr && !GM()->IsLevelLoading() &&
               !E().Find("Canvas/LoadingCanvas");
    }
    bool AtHub() { return E().scenes().sceneCount() == 1 && E().Find("Canvas/UIChooseLevel") != nullptr; }
    // Opens a scene-list entry the way the game manager loads it and waits until it has come up.
    bool Open(int index) {
        std::string scene = SceneOf(index);
        if (scene.empty()) return false;
        GM()->LoadAddressbleLevel(index);
        return RunUntil([&] { return MinigameUp(scene); }, 10.0);
    }
    static engine::Rect RectOf(const engine::SceneObject* o) {
        engine::Vector3 c[4];
        o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
        return engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
    }
    // The object a touch at the centre of the rectangle reaches first.
    const engine::SceneObject* TopHitAt(engine::Vector2 point) {
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Of(E()).RaycastAll(point, hits);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
    static bool Within(const engine::SceneObject* o, const engine::SceneObject* ancestor) {
        for (; o; o = o->parentObject())
            if (o == ancestor) return true;
        return false;
    }
    // Whether a tap at the button's centre reaches it: nothing drawn over it takes the touch.
    bool TakesTheTap(const engine::Button* b) {
        engine::Rect r = RectOf(b->gameObject());
        return Within(TopHitAt(r.center()), b->gameObject());
    }
    std::string Path(const engine::SceneObject* o) { return desktop::DesktopApp::ObjectPath(o); }
    // With MG_PLAYER_SHOTS=FOLDER, what the window shows now as FOLDER/NAME.png (to look at a walk).
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("MG_PLAYER_SHOTS")) {
            app_->Draw();
            std::string file = name;
            for (char& c : file)
                if (c == '/' || c == ' ') c = '_';
            app_->SaveScreenshot(std::string(folder) + "/" + file + ".png");
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<desktop::DesktopApp> app_;
};

}  // namespace testsupport
