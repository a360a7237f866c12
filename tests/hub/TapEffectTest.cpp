#include <gtest/gtest.h>

#include "core/kits/SimplePool.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "hub/HubScreens.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class TapEffectTest : public testsupport::MasterSceneTest {};

TEST_F(TapEffectTest, ATouchOnTheHubBackgroundSpawnsTheEffectWhereTheFingerIs) {
    StartApp();
    engine::UiDriver driver(E());
    // A point where the list's background itself is on top (between and below the tiles).
    engine::SceneObject* background = E().Find("Canvas/UIChooseLevel/Background");
    ASSERT_NE(background, nullptr);
    std::vector<engine::RaycastResult> hits;
    engine::Vector2 point;
    bool found = false;
    for (float y = 50; y < 1900 && !found; y += 25) {
        engine::EventSystem::Of(E()).RaycastAll({540, y}, hits);
        if (!hits.empty() && hits.front().gameObject.get() == background) {
            point = {540, y};
            found = true;
        }
    }
    ASSERT_TRUE(found);
    driver.ClickAt(point);
    RunFrames(2);
    engine::SceneObject* fx = E().Find("TapEffect");
    ASSERT_NE(fx, nullptr);
    EXPECT_NEAR(fx->transform()->position().z, 0.0f, 1e-4f);
    engine::Ref<engine::SceneObject> first = fx;
    RunSeconds(0.6);
    EXPECT_EQ(E().Find("TapEffect"), nullptr);  // back in the pool after its short life
    EXPECT_EQ(SimplePool::GetStackCount(Pelican::kTapEffectTemplate), 1);

    // The next tap shows the same effect again rather than making another.
    driver.ClickAt(point);
    RunFrames(2);
    EXPECT_EQ(E().Find("TapEffect"), first.get());
    EXPECT_EQ(SimplePool::GetStackCount(Pelican::kTapEffectTemplate), 0);
}

}  // namespace
