// Screens a player meets in play, as the desktop front end draws them: what a player touches sits above the
// bottom banner, the controls that float over a game leave its things in view, and tutorial hands are hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/BannerPlaceholders.h"
#include "app/desktop/CanvasDrawList.h"
#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "tests/app/desktop/DesktopGameFixture.h"
#include "tests/app/desktop/LabelCheck.h"

namespace {

using desktop::CanvasDrawList;
using desktop::UiDrawCommand;
using engine::Rect;

// Corners 0 and 2 are the lower left and upper right: (10, 20) and (110, 70) give a rectangle at
// (10, 20), 100 wide and 50 high. The object must exist and have a RectTransform, so callers check
// for null first where a path may fail.
Rect RectOf(const engine::SceneObject* o) {
    engine::Vector3 c[4];
    o->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

// One running game serves a whole table of scenes: each case opens its scene, lets it run, checks
// it and goes home before the next one opens.
class ScreensInViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_ = std::make_unique<testsupport::DesktopGame>(
            std::string("in_view_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        ASSERT_TRUE(game_->started()) << "no hub tile takes a click";
    }
    engine::Engine& E() { return game_->E(); }
    // An object of the scene by its path from a root, shown or not.
    engine::SceneObject* InScene(const std::string& scene, const std::string& path) {
        engine::Scene* s = E().scenes().GetSceneByName(scene);
        if (!s) return nullptr;
        // The first part of the path names a root and the rest is searched below it:
        // "ChallengeCanvas/HandTutorial" splits into "ChallengeCanvas" and "HandTutorial". Without
        // a slash the position is npos, substr takes the whole string, and the root itself is
        // returned.
        size_t slash = path.find('/');
        std::string root = path.substr(0, slash);
        for (engine::SceneObject* o : s->GetRootGameObjects())
            if (o->name() == root) {
                if (slash == std::string::npos) return o;
                engine::Transform* t = o->transform()->Find(path.substr(slash + 1));
                // The first root with the right name settles the answer; if the rest of the path
                // is not under it, the result is null and later roots are not tried.
                return t ? t->gameObject() : nullptr;
            }
        return nullptr;
    }
    // The screen rectangles of the world sprites whose path holds `part`, as the scene's own camera draws
    // them (the picture it clears and draws is the one on the screen).
    std::vector<Rect> WorldRects(const std::string& scene, const std::string& part) {
        std::vector<Rect> out;
        for (const engine::CameraView& cam : engine::RenderQueue::BuildFrame(E()).cameras) {
            // Views of cameras from other scenes are left out, so a sprite is measured as the
            // minigame's own camera shows it.
            if (!cam.camera || !cam.camera->gameObject()->scene() ||
                cam.camera->gameObject()->scene()->name() != scene)
                continue;
            for (const engine::DrawItem& item : cam.items) {
                if (!item.source || item.points.size() < 4) continue;
                if (desktop::DesktopApp::ObjectPath(item.source->gameObject()).find(part) ==
                    std::string::npos)
                    continue;
                // The bounds start inside out, so the first point replaces all four of them. The
                // result is the upright box around the projected points, which for a tilted sprite
                // is larger than the sprite itself.
                float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
                for (const engine::Vector3& p : item.points) {
                    engine::Vector2 s = cam.camera->WorldToScreenPoint(p).xy();
                    x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x),
                    y1 = std::max(y1, s.y);
                }
                out.emplace_back(x0, y0, x1 - x0, y1 - y0);
            }
        }
        return out;
    }

    std::unique_ptr<testsupport::DesktopGame> game_;
};

TEST_F(ScreensInViewTest, TheButtonsOfTheseScreensSitAboveTheBottomBanner) {
    struct Case {
        const char* scene;
        std::vector<const char*> controls;  // paths from a root of the scene, on any of its screens
    };
    const Case cases[] = {
        {"Minigame_ONE_LINE", {"OneLineCanvas"}},
        {"Minigame_MUSIC_BOX", {"MusicBoxCanvas"}},
        {"Minigame_LVL_DO_RE_MI", {"DoReMiCanvas"}},
        {"Minigame_LVL_SOCCER_WC", {"SoccerCanvas/UiSingleInGame"}},
        {"Minigame_xray", {"ChallengeCanvas/PickerPanel"}},
        {"Minigame_hydra", {"ChallengeCanvas/ItemPanel"}},
    };
    // The banner's height doubles as the y of its top edge, since the banner starts at the bottom
    // of the screen where y is 0.
    const float banner = desktop::BannerPlaceholders::kBannerHeight;
    for (const Case& k : cases) {
        ASSERT_TRUE(game_->Open(k.scene)) << k.scene;
        game_->Run(1.0);
        // Counts the controls examined, so a canvas without any fails instead of passing an empty
        // loop.
        int seen = 0;
        for (const char* path : k.controls) {
            engine::SceneObject* root = InScene(k.scene, path);
            ASSERT_NE(root, nullptr) << k.scene << " " << path;
            for (engine::Selectable* b : root->GetComponentsInChildren<engine::Selectable>(true)) {
                ++seen;
                // A control whose lower edge lies exactly at the banner's top still passes.
                EXPECT_GE(RectOf(b->gameObject()).yMin(), banner)
                    << k.scene << ": " << desktop::DesktopApp::ObjectPath(b->gameObject())
                    << " is under the banner";
            }
        }
        EXPECT_GT(seen, 0) << k.scene;
        // The press's hint stands above its raised item row.
        if (std::string(k.scene) == "Minigame_hydra") {
            EXPECT_FALSE(RectOf(InScene(k.scene, "ChallengeCanvas/HandTutorial"))
                             .Overlaps(RectOf(InScene(k.scene, "ChallengeCanvas/ItemPanel"))));
        }
        // The scene has to be left before the next case opens; a failure here ends the test, as
        // later cases would start from the wrong screen.
        ASSERT_TRUE(game_->Home(k.scene));
    }
}

TEST_F(ScreensInViewTest, FloatingControlsAndHintsLeaveTheGamesThingsInView) {
    struct Case {
        const char* scene;
        const char* control;  // a path from a scene root
        const char* things;   // what it must leave in view: world sprites whose path holds this
    };
    const Case cases[] = {
        {"Minigame_spinner", "ChallengeCanvas/UILeftMove", "/Arm"},
        {"Minigame_ANIMAL_SOUND", "VoiceRunnerCanvas/BtnBack", "Road/"},
        {"Minigame_fruitstacks", "ChallengeCanvas/ObjTut1", "Fruit"},
        {"Minigame_cutmeat", "ChallengeCanvas/ObjTut", "Hook/"},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(game_->Open(k.scene)) << k.scene;
        // Gives the scene time to place its sprites and show its hint before both are measured.
        game_->Run(1.5);
        engine::SceneObject* control = InScene(k.scene, k.control);
        ASSERT_NE(control, nullptr) << k.scene << " " << k.control;
        Rect box = RectOf(control);
        // The control's rectangle and the projected sprites are both in screen coordinates, which
        // is what allows them to be compared directly.
        std::vector<Rect> things = WorldRects(k.scene, k.things);
        // Without this, a path that matches no sprite would let the overlap loop pass with nothing
        // checked.
        EXPECT_FALSE(things.empty()) << k.scene << ": nothing drawn of " << k.things;
        for (const Rect& r : things)
            EXPECT_FALSE(r.Overlaps(box)) << k.scene << ": " << k.control << " covers " << k.things;
        ASSERT_TRUE(game_->Home(k.scene));
    }
}

TEST_F(ScreensInViewTest, TutorialHandsShowAHand) {
    struct Case {
        const char* scene;
        const char* hand;
    };
    const Case cases[] = {
        {"Minigame_LVL_CHICKEN_ROAD", "ChickenRoadCanvas/TutFinger/Hand"},
        {"Minigame_LVL_TAP_WAKE_UP", "WakeUpCanvas/TutFinger"},
        {"Minigame_LVL_SAVE_CAT", "SaveCatCanvas/Hud/ObjTut/Hand"},
        {"Minigame_LVL_THROWING_BALL", "ThrowingCanvas/Hand"},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(game_->Open(k.scene)) << k.scene;
        game_->Run(1.0);
        engine::SceneObject* hand = InScene(k.scene, k.hand);
        if (!hand) {  // a hand somewhere under the canvas named first
            std::string path = k.hand;
            engine::SceneObject* root = InScene(k.scene, path.substr(0, path.find('/')));
            std::string name = path.substr(path.rfind('/') + 1);
            // Held in a std::function so that the lambda can call itself by name. The walk does
            // not stop at a match, so with several objects of that name the last one visited is
            // kept.
            std::function<void(engine::SceneObject*)> walk = [&](engine::SceneObject* o) {
                if (o->name() == name) hand = o;
                for (auto& child : o->children()) walk(child.get());
            };
            if (root) walk(root);
        }
        ASSERT_NE(hand, nullptr) << k.scene << " " << k.hand;
        // A hand is shown only if its parents are active too, so the whole chain up to the root is
        // switched on. The test is about how the hand looks, not about when the tutorial brings it
        // up.
        for (engine::SceneObject* o = hand; o; o = o->parentObject()) o->SetActive(true);
        game_->Run(0.1);
        bool drawn = false;
        for (const UiDrawCommand& c : CanvasDrawList::Build(E()))
            if (c.source && c.source->gameObject() == hand) {
                drawn = true;
                EXPECT_EQ(c.picture, "👆") << k.scene << ": the hand is a pale square";
            }
        // Fails when the hand produced no command at all, a case in which the picture check above
        // would not have run.
        EXPECT_TRUE(drawn) << k.scene;
        ASSERT_TRUE(game_->Home(k.scene));
    }
}

}  // namespace
