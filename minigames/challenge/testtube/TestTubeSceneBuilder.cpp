/*
 * Builds the tube scene from plain coloured sprites and wires it together. Build registers the
 * sprites, creates the controller, and then fills its references as the camera, game, sounds,
 * tubes, hand and labels are made. The whole tree is created inside one activation batch, which
 * closes after the last reference is set. The hand's tag, its switched-off box and the tubes'
 * trigger boxes are set up here for Tube and Hand to rely on later.
 */
#include "minigames/challenge/testtube/TestTubeSceneBuilder.h"

#include <string>

#include "core/kits/LabelBackdrop.h"
#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/testtube/Hand.h"
#include "minigames/challenge/testtube/SoundManager.h"
#include "minigames/challenge/testtube/Tube.h"
#include "minigames/challenge/testtube/TubeLevelController.h"

namespace Challenge::TestTube {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr int kTubes = 8;
constexpr float kRackY = 8.0f;
const Color kLiquids[] = {
    {0.95f, 0.3f, 0.3f, 1}, {0.3f, 0.85f, 0.4f, 1}, {0.3f, 0.55f, 0.95f, 1}, {0.95f, 0.8f, 0.2f, 1}};

// The names given here are the ones SpriteAt is passed further down, so the two must match, and
// Build calls this before making an object that uses them.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Tube_Rack", {18.0f, 0.8f}, {0.55f, 0.4f, 0.28f, 1});
    SceneKit::UnitSprite(engine, "Tube_Glass", {1.0f, 3.4f}, {0.85f, 0.92f, 0.97f, 1});
    // The count must equal the number of entries in kLiquids; NewTube's `i % 4` depends on the
    // same four.
    for (int i = 0; i < 4; ++i)
        SceneKit::UnitSprite(engine, std::string("Tube_Liquid").append(std::to_string(i)), {0.8f, 1.6f},
                             kLiquids[i]);
    SceneKit::UnitSprite(engine, "Tube_HandOpen", {3.2f, 2.0f}, {0.98f, 0.78f, 0.62f, 1});
    SceneKit::UnitSprite(engine, "Tube_HandClose", {2.4f, 2.0f}, {0.9f, 0.62f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Tube_Arm", {1.2f, 12.0f}, {0.98f, 0.78f, 0.62f, 1});
}

Tube* NewTube(engine::Scene& scene, int i) {
    // Centres run from -7 for tube 0 to 7 for tube 7. Tubes are one unit wide, which leaves a gap
    // of one unit between neighbours.
    float x = -7.0f + 2.0f * static_cast<float>(i);
    SceneObject* obj = scene.CreateObject(std::string("Tube").append(std::to_string(i)));
    // The centre lies at 6.8, so a glass 3.4 high reaches from 5.1 to 8.5 and overlaps the rack's
    // bar at 8.
    obj->transform()->setPosition({x, kRackY - 1.2f, 0});
    SceneKit::SpriteAt(obj, "Glass", "Tube_Glass", {0, 0, 0}, 1);
    SceneKit::SpriteAt(obj, "Liquid", std::string("Tube_Liquid").append(std::to_string(i % 4)), {0, -0.8f, 0},
                       2);
    auto* tube = obj->AddComponent<Tube>();
    // The body type is not set here; Tube::Setup makes the body kinematic when the controller runs
    // Init.
    tube->rigi = obj->AddComponent<engine::Rigidbody2D>();
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize({1.0f, 3.4f});
    // As a trigger the box reports the overlap that Tube::OnTriggerEnter2D waits for, without
    // pushing the hand or other tubes.
    box->setIsTrigger(true);
    tube->box = box;
    return tube;
}

Hand* BuildHand(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("Hand");
    // Tube compares this tag to tell the hand from other colliders; without it no catch would
    // count.
    obj->setTag(Hand::kTag);
    obj->transform()->setPosition({0, -6.0f, 0});
    auto* hand = obj->AddComponent<Hand>();
    // The arm is 12 high and centred 6.8 below the hand, so its top, at -0.8, tucks under the
    // palm, whose lower edge is at -1. Its lower sorting order keeps it behind.
    SceneKit::SpriteAt(obj, "Arm", "Tube_Arm", {0, -6.8f, 0}, 3);
    hand->objHandOpen = SceneKit::SpriteAt(obj, "Open", "Tube_HandOpen", {0, 0, 0}, 4)->gameObject();
    hand->objHandClose = SceneKit::SpriteAt(obj, "Close", "Tube_HandClose", {0, 0, 0}, 4)->gameObject();
    hand->objHandClose->SetActive(false);
    // Kinematic, because the controller places the hand directly and gravity must not pull it
    // down.
    obj->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize({3.0f, 2.0f});
    // Off until Hand::HandClose switches it on for its short catching time.
    box->setEnabled(false);
    hand->box = box;
    return hand;
}

}  // namespace

void TestTubeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    auto* c = scene.CreateObject("LevelManager")->AddComponent<TubeLevelController>();
    c->mainCamera =
        ChallengeSceneKit::Camera(scene, TubeLevelController::kCameraSize, {0.92f, 0.95f, 0.9f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "TestTube";
    game->ownProgress = true;
    c->game = game;
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audioCatch = sound->Clip("Tube_Catch");
    sound->audioDrop = sound->Clip("Tube_Drop");
    SceneObject* rack = scene.CreateObject("Rack");
    SceneKit::SpriteAt(rack, "Bar", "Tube_Rack", {0, kRackY, 0}, 0);
    for (int i = 0; i < kTubes; ++i) c->listTubes.push_back(NewTube(scene, i));
    c->hand = BuildHand(scene);

    SceneObject* mission =
        UiFactory::AddPanel(canvas, "ObjMission", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {360, 120}));
    // MoveHand ignores a pointer over the UI, so the panel's background is kept out of raycasts.
    UiFactory::AddImage(mission, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    // Left empty here; the controller's UpdateUI writes the first count.
    c->textTarget = UiFactory::AddLabel(mission, "TextTarget", UiPlacement::Stretch(), "", 72);
    c->objMission = mission;
    engine::Text* tut =
        UiFactory::AddLabel(canvas, "ObjTextTut", UiPlacement::At({0.5f, 0.0f}, {0, 200}, {1000, 90}),
                            "HOLD TO MOVE, LET GO TO CATCH", 54);
    LabelBackdrop::Add(tut);
    c->objTextTut = tut->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::TestTube
