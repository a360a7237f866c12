/*
 * Checks two widgets inside the running app: one that keeps the master camera off while its scene
 * is loaded, and a label that shows the star balance while enabled. Both tests compare the state
 * before, during and after the widget's active time.
 */
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "hub/ui/kit/widgets/StarDisplay.h"
#include "hub/ui/kit/widgets/TurnOffMainCamera.h"
#include "tests/support/game/MasterSceneFixture.h"

namespace {

class MasterSceneKitTest : public testsupport::MasterSceneTest {};

TEST_F(MasterSceneKitTest, ASceneWithTheCameraSwitchKeepsTheMasterCameraOffUntilItIsUnloaded) {
    StartApp();
    ASSERT_TRUE(GM()->mainCamera);
    engine::SceneObject* camera = GM()->mainCamera->gameObject();
    ASSERT_TRUE(camera->activeSelf());
    E().sceneBuilders().Register("CameraOffScene", [](engine::Scene& scene) {
        scene.CreateObject("NoCamera")->AddComponent<TurnOffMainCamera>();
    });
    // Additive loading leaves the master scene in place, so the same camera pointer can still be
    // checked after the unload.
    E().scenes().LoadSceneImmediate("CameraOffScene", engine::LoadSceneMode::Additive);
    RunFrames(1);
    EXPECT_FALSE(camera->activeSelf());
    E().scenes().UnloadSceneAsync("CameraOffScene");
    RunFrames(3);
    EXPECT_TRUE(camera->activeSelf());
}

TEST_F(MasterSceneKitTest, TheStarLabelFollowsTheBalanceOnlyWhileEnabled) {
    StartApp();
    engine::SceneObject* o = E().CreateObject("Stars");
    auto* label = o->AddComponent<engine::Text>();
    o->SetActive(false);
    auto* display = o->AddComponent<Pelican::StarDisplay>();
    display->txtStar = label;
    Store()->SetStar(12);
    o->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(label->text(), "12");
    // No frame runs before the check, so the label has to change within AddStar itself.
    Store()->AddStar(5, true);
    EXPECT_EQ(label->text(), "17");
    o->SetActive(false);
    Store()->AddStar(5);
    EXPECT_EQ(label->text(), "17");
}

}  // namespace
