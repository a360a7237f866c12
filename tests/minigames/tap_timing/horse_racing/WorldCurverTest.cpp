/*
 * Checks that WorldCurver paints its sky on the camera while it lives and gives back the first
 * colour it found when destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/tap_timing/horse_racing/WorldCurver.h"
#include "tests/support/EngineFixture.h"

namespace {

class WorldCurverTest : public testsupport::EngineTest {};

TEST_F(WorldCurverTest, ItsSkyHoldsWhileItLivesAndTheCameraGetsItsOwnBackWhenItGoes) {
    engine::Scene* scene = LoadScene("Sky", [](engine::Scene&) {});
    auto* camera = scene->CreateObject("Camera")->AddComponent<engine::Camera>();
    const engine::Color day{0.5f, 0.7f, 0.9f, 1};
    camera->backgroundColor = day;
    engine::SceneObject* o = scene->CreateObject("WorldCurver");
    // Inactive while it is set up, so that the camera and sky are already assigned when activation
    // enables the component.
    o->SetActive(false);
    auto* curver = o->AddComponent<MiniGame::HorseRacing::WorldCurver>();
    curver->skyCamera = camera;
    curver->customSkybox = {0.9f, 0.4f, 0.2f, 1};
    o->SetActive(true);
    EXPECT_FLOAT_EQ(camera->backgroundColor.r, 0.9f);
    // Enabled again, it keeps the sky it found the first time.
    camera->backgroundColor = {0.1f, 0.1f, 0.1f, 1};
    // The camera now holds 0.1, so capturing the sky again on this second activation would replace
    // the stored 0.5 and fail the check below.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(curver->originalSkybox.r, day.r);
    E().Destroy(o);
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera->backgroundColor.r, day.r);
    EXPECT_FLOAT_EQ(camera->backgroundColor.b, day.b);
}

}  // namespace
