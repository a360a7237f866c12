#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiFactory.h"
#include "minigames/scream_chicken/platformer/CameraFollow.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/QuilloBrain.h"
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/HubRoadFixture.h"

namespace {

namespace he = Quillo::Minigame::HoriEndless;

// The camera's follow and the scrolling strips, on objects of their own.
class ScreamChickenCameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        camera = E().CreateObject("Camera");
        camera->transform()->setPosition({0, 3, -10});
        follow = camera->AddComponent<he::CameraFollow>();
        follow->offset = {2, 1, 0};
        follow->smoothFactor = 5.0f;
        follow->isFollowing = true;
        chicken = E().CreateObject("Chicken");
        follow->target = chicken->transform();
    }
    engine::Vector3 Camera() const { return camera->transform()->position(); }
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* chicken = nullptr;
    he::CameraFollow* follow = nullptr;
};

TEST_F(ScreamChickenCameraTest, TheCameraTrailsTheChickenBySmoothingAndKeepsItsHeightUnlessItFollowsY) {
    chicken->transform()->setPosition({10, 6, 0});
    // Each physics step moves a tenth of the rest of the way (5 x 0.02); the height and depth stay.
    RunFrames(3);
    double steps = std::log(1.0 - Camera().x / 12.0) / std::log(0.9);
    EXPECT_GE(steps, 0.99);
    EXPECT_NEAR(steps, std::round(steps), 1e-3);
    EXPECT_FLOAT_EQ(Camera().y, 3.0f);
    EXPECT_FLOAT_EQ(Camera().z, -10.0f);
    RunSeconds(3.0);
    EXPECT_NEAR(Camera().x, 12.0f, 0.01f);
    EXPECT_FLOAT_EQ(Camera().y, 3.0f);

    // Following the height too; a smoothing of 50 x 0.02 snaps onto the point each step.
    follow->isFollowY = true;
    follow->smoothFactor = 50.0f;
    chicken->transform()->setPosition({-4, -2, 0});
    RunFrames(2);
    EXPECT_FLOAT_EQ(Camera().x, -2.0f);
    EXPECT_FLOAT_EQ(Camera().y, -1.0f);

    // Switched off, it stays where it is.
    follow->ToggleEnable(false);
    chicken->transform()->setPosition({30, 30, 0});
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Camera().x, -2.0f);
}

TEST_F(ScreamChickenCameraTest, BoundsClampTheCameraAndItsDepthFollowsTheChickensWithinThem) {
    follow->isBound = true;
    follow->minValues = {-5, 1, -12};
    follow->maxValues = {5, 8, -8};
    follow->smoothFactor = 100.0f;
    struct Case {
        bool followY;
        engine::Vector3 chicken, camera;
    } cases[] = {
        {true, {20, 20, -30}, {5, 8, -12}},  // past every upper bound but the depth's lower one
        {true, {-20, -20, 30}, {-5, 1, -8}},
        {true, {1, 3, -9}, {3, 4, -9}},
        {false, {1, 30, -9}, {3, 4, -9}},  // the height stays where the camera was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chicken.x);
        follow->isFollowY = c.followY;
        chicken->transform()->setPosition(c.chicken);
        RunFrames(2);
        EXPECT_FLOAT_EQ(Camera().x, c.camera.x);
        EXPECT_FLOAT_EQ(Camera().y, c.camera.y);
        EXPECT_FLOAT_EQ(Camera().z, c.camera.z);
    }

    // A tweened move heads for the same bounded point and leaves following as it was.
    follow->isFollowing = false;
    bool done = false;
    follow->MoveTo({100, 100, 100}, 1.0f, [&done] { done = true; });
    RunSeconds(0.5);
    EXPECT_NEAR(Camera().x, 4.0f, 0.05f);
    RunSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(Camera().x, 5.0f);
    EXPECT_FLOAT_EQ(Camera().z, -8.0f);
    EXPECT_FALSE(follow->isFollowing);
}

// A strip scrolls left by its speed and jumps from -boundX to +boundX (depth back to 0); scrolling right it
// wraps only when it is marked forward.
TEST_F(ScreamChickenCameraTest, BackgroundStripsWrapAtTheirBound) {
    auto strip = [this](const char* name, float speed, bool forward) {
        engine::SceneObject* o = E().CreateObject(name);
        o->transform()->setLocalPosition({0, 2, 5});
        auto* loop = o->AddComponent<he::BackgroundLooper>();
        loop->scrollSpeed = speed;
        loop->isForward = forward;
        return o;
    };
    engine::SceneObject* left = strip("Left", 1.0f, false);
    engine::SceneObject* right = strip("Right", -1.0f, true);
    engine::SceneObject* stuck = strip("Stuck", -1.0f, false);
    RunSeconds(23.9);
    EXPECT_NEAR(left->transform()->localPosition().x, -23.9f, 0.05f);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().z, 5.0f);
    RunSeconds(0.2);
    EXPECT_NEAR(left->transform()->localPosition().x, 23.9f, 0.05f);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(left->transform()->localPosition().z, 0.0f);
    EXPECT_NEAR(right->transform()->localPosition().x, -23.9f, 0.05f);
    EXPECT_NEAR(stuck->transform()->localPosition().x, 24.1f, 0.05f);
    // The next wrap of the left strip comes 48 s after the first.
    RunSeconds(47.7);
    EXPECT_NEAR(left->transform()->localPosition().x, -23.8f, 0.05f);
    RunSeconds(0.3);
    EXPECT_GT(left->transform()->localPosition().x, 23.0f);
}

// The animated title and the line looper of the event's screens.
TEST_F(ScreamChickenCameraTest, TheTitleCyclesItsPicturesAndTheLooperItsLines) {
    follow->isFollowing = false;
    follow->target = nullptr;
    engine::SpriteRenderer *renderer = nullptr, *oneRenderer = nullptr;
    engine::Text *text = nullptr, *emptyText = nullptr;
    he::StringLoopDisplayer* lines = nullptr;
    LoadScene("Titles", [&](engine::Scene& s) {
        engine::SceneObject* title = s.CreateObject("Title");
        renderer = title->AddComponent<engine::SpriteRenderer>();
        auto* swap = title->AddComponent<he::TitleSwapImage>();
        swap->_images = {"TitleA", "TitleB"};
        swap->_spriteRenderer = renderer;
        engine::SceneObject* one = s.CreateObject("One");
        oneRenderer = one->AddComponent<engine::SpriteRenderer>();
        auto* single = one->AddComponent<he::TitleSwapImage>();
        single->_images = {"Only"};
        single->_spriteRenderer = oneRenderer;

        engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(s, "Canvas");
        text = engine::UiFactory::AddLabel(canvas, "Lines", engine::UiPlacement::Stretch(), "", 40);
        lines = text->gameObject()->AddComponent<he::StringLoopDisplayer>();
        lines->txtDisplay = text;
        lines->arrString = {"one", "two", "three"};
        emptyText = engine::UiFactory::AddLabel(canvas, "NoLines", engine::UiPlacement::Stretch(), "", 40);
        emptyText->gameObject()->AddComponent<he::StringLoopDisplayer>()->txtDisplay = emptyText;
    });

    RunFrames(1);
    EXPECT_EQ(renderer->sprite->name, "TitleA");
    EXPECT_EQ(oneRenderer->sprite->name, "Only");
    EXPECT_EQ(text->text(), "one");
    EXPECT_EQ(emptyText->text(), "");
    RunSeconds(1.0);
    EXPECT_EQ(text->text(), "two");
    EXPECT_EQ(renderer->sprite->name, "TitleA");
    RunSeconds(0.3);
    EXPECT_EQ(renderer->sprite->name, "TitleB");
    RunSeconds(1.2);
    EXPECT_EQ(renderer->sprite->name, "TitleA");
    EXPECT_EQ(oneRenderer->sprite->name, "Only");
    EXPECT_EQ(text->text(), "three");
    RunSeconds(0.9);
    EXPECT_EQ(text->text(), "one");
    EXPECT_EQ(emptyText->text(), "");
    // A frame longer than a second moves on by one line only.
    E().time().timeScale = 4.0f;
    E().RunFrames(1, 0.3);
    E().time().timeScale = 1.0f;
    EXPECT_EQ(text->text(), "two");
    EXPECT_EQ(lines->currentTimer, 0.0f);
}

// The level's theme: every indexPrioritizedTheme-th level of the counter in play (the first included) takes
// a prioritised theme, the others a normal one; the voice counter counts only when the game was launched in
// voice mode.
class ScreamChickenThemeTest : public testsupport::HubRoadTest {
protected:
    he::PlatformLevelManager* Game() { return he::PlatformLevelManager::Instance(); }
    std::string Background() {
        auto& sprite = Game()->themeController.get()->bgRenderer->sprite;
        return sprite ? sprite->name : std::string();
    }
    static bool Among(const std::string& background, const std::vector<he::TypeTheme>& themes) {
        return std::any_of(themes.begin(), themes.end(), [&](he::TypeTheme t) {
            return background == "SC_Bg_" + std::string(he::ToString(t));
        });
    }
};

TEST_F(ScreamChickenThemeTest, EveryFifthLevelTakesAPrioritisedTheme) {
    StartApp();
    engine::UiDriver driver(E());
    E().prefs().SetInt(he::PlatformLevelManager::kTapLevelKey, 0);
    ASSERT_TRUE(ClickHubTile(driver, LEVEL_NAME::LVL_SCREAM_CHICKEN));
    RunSeconds(2.0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_TRUE(driver.Click("ScreamChickenCanvas/Screens/UIChooseControl/BtnTap"));
    RunSeconds(0.5);
    // The first level always plays a prioritised theme.
    EXPECT_TRUE(Among(Background(), he::ScreamChickenContent::PrioritizedThemes())) << Background();
    he::ThemeController* theme = Game()->themeController.get();
    ASSERT_EQ(theme->indexPrioritizedTheme, 5);

    struct Case {
        int launch, tapLevel, voiceLevel;
        bool prioritised;
    } cases[] = {
        {he::LaunchMode::TAP, 5, 3, true},    {he::LaunchMode::TAP, 10, 0, true},
        {he::LaunchMode::TAP, 1, 0, false},   {he::LaunchMode::TAP, 4, 0, false},
        {he::LaunchMode::TAP, 6, 5, false},   {he::LaunchMode::NONE, 5, 3, true},
        {he::LaunchMode::VOICE, 5, 3, false}, {he::LaunchMode::VOICE, 3, 15, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.launch) + " " + std::to_string(c.tapLevel) + " " +
                     std::to_string(c.voiceLevel));
        GM()->MINIGAME_CURRENT_MODE = c.launch;
        E().prefs().SetInt(he::PlatformLevelManager::kTapLevelKey, c.tapLevel);
        E().prefs().SetInt(he::PlatformLevelManager::kVoiceLevelKey, c.voiceLevel);
        // Several draws, so that a normal theme cannot pass by chance.
        for (int i = 0; i < 8; ++i) {
            theme->DecideTheme();
            EXPECT_TRUE(Among(Background(), c.prioritised ? he::ScreamChickenContent::PrioritizedThemes()
                                                          : he::ScreamChickenContent::NormalThemes()))
                << Background();
            EXPECT_TRUE(Among("SC_Bg_" + std::string(he::ToString(theme->themeNow)),
                              c.prioritised ? he::ScreamChickenContent::PrioritizedThemes()
                                            : he::ScreamChickenContent::NormalThemes()));
        }
    }
    // Without a period nothing is prioritised.
    theme->indexPrioritizedTheme = 0;
    E().prefs().SetInt(he::PlatformLevelManager::kTapLevelKey, 0);
    GM()->MINIGAME_CURRENT_MODE = he::LaunchMode::TAP;
    theme->DecideTheme();
    EXPECT_TRUE(Among(Background(), he::ScreamChickenContent::NormalThemes())) << Background();
}

}  // namespace
