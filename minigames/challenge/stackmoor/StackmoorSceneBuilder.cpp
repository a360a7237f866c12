/*
 * Builds the block-stacking scene from generated sprites and hands each piece to the component
 * that drives it. The stage holds ledges, blocks, animal and finish line under one object, so the
 * controller can hide them together while the chooser is open. Skins, their colours, push clips
 * and chooser pictures all follow the order of kSkins, which lets a single skin number select from
 * each of them. BuildStage has to run before BuildSheep, which looks up the start ledge by name.
 * The heights given here are only starting values; the controller's Start moves the line and the
 * ledges.
 */
#include "minigames/challenge/stackmoor/StackmoorSceneBuilder.h"

#include <string>
#include <vector>

#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/stackmoor/Cube.h"
#include "minigames/challenge/stackmoor/Sheep.h"
#include "minigames/challenge/stackmoor/StackmoorLevelController.h"
#include "minigames/challenge/stackmoor/StackmoorSkins.h"
#include "minigames/challenge/stackmoor/StackmoorSound.h"
#include "minigames/challenge/stackmoor/UIChooseSkinStackmoor.h"

namespace Challenge::Stackmoor {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;

constexpr float kCountdownSeconds = 20.0f;
constexpr int kCubes = 5;
constexpr float kCubeWidth = 1.6f;
// Slightly more than the block width, which leaves a gap of 0.05 so that neighbours can slide past
// each other without touching.
constexpr float kCubeStep = 1.65f;
constexpr float kLedgeWidth = 1.5f;
constexpr float kLedgeX = 4.85f;
constexpr float kPillarHeight = 12.0f;
constexpr float kSheepRadius = 0.45f;
// The controller's kFirstSkin is an index into this list: 7 is the last entry, Sheep. Reordering
// the list changes the first look, and kSkinColors needs one colour per name in the same order.
const std::vector<std::string> kSkins = {"Panda", "Fox", "Pig", "Cow", "Frog", "Bear", "Cat", "Sheep"};
const Color kSkinColors[] = {{0.9f, 0.9f, 0.9f, 1},  {0.95f, 0.5f, 0.15f, 1}, {0.98f, 0.7f, 0.75f, 1},
                             {0.4f, 0.3f, 0.25f, 1}, {0.4f, 0.8f, 0.3f, 1},   {0.55f, 0.35f, 0.2f, 1},
                             {0.95f, 0.8f, 0.4f, 1}, {1.0f, 1.0f, 0.97f, 1}};
// Goes with kSkies and kClouds by index, and the loops below count to 4 by hand. The controller's
// kFirstBackground, 2, picks Meadow.
const char* kBackgrounds[] = {"Dawn", "Day", "Meadow", "Dusk"};
const Color kSkies[] = {
    {0.98f, 0.75f, 0.6f, 1}, {0.55f, 0.8f, 1.0f, 1}, {0.6f, 0.88f, 0.75f, 1}, {0.45f, 0.35f, 0.6f, 1}};
const Color kClouds[] = {{1, 0.92f, 0.88f, 1}, {1, 1, 1, 1}, {0.95f, 1, 0.95f, 1}, {0.8f, 0.7f, 0.9f, 1}};

void RegisterSprites(engine::Engine& engine) {
    auto sprite = [&engine](const std::string& name, Vector2 units, Color color) {
        SceneKit::UnitSprite(engine, name, units, color);
    };
    for (size_t i = 0; i < kSkins.size(); ++i) {
        // The ball's sprite is as wide as its collider, twice the radius; the larger SM_LookBall_
        // sprites are for the chooser.
        sprite("SM_Ball_" + kSkins[i], {2 * kSheepRadius, 2 * kSheepRadius}, kSkinColors[i]);
        sprite("SM_LookBall_" + kSkins[i], {2.6f, 2.6f}, kSkinColors[i]);
    }
    for (int i = 0; i < 4; ++i) sprite(std::string("SM_Sky_") + kBackgrounds[i], {11.4f, 20.2f}, kSkies[i]);
    sprite("SM_Cloud", {2.6f, 0.9f}, {1, 1, 1, 1});
    sprite("SM_Pillar", {kCubeWidth, kPillarHeight}, {0.6f, 0.4f, 0.25f, 1});
    sprite("SM_Ledge", {kLedgeWidth, kPillarHeight}, {0.35f, 0.6f, 0.3f, 1});
    sprite("SM_FinishLine", {11.4f, 0.08f}, {0.9f, 0.1f, 0.15f, 1});
}

// A pillar whose top is the object's position: its sprite and collider hang below it.
engine::SpriteRenderer* Pillar(SceneObject* obj, const std::string& sprite, float width) {
    // Sheep compares this tag to decide whether a contact makes a sound.
    obj->setTag("Wall");
    auto* renderer = SceneKit::SpriteAt(obj, "Body", sprite, {0, -kPillarHeight / 2, 0}, 2);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->setSize({width, kPillarHeight});
    // A collider is centred on its offset, so half the height down makes it reach from 0 to -12.
    // The object's y is thus the height of the surface the animal rolls on, which is what the
    // player lines up with the finish line.
    box->setOffset({0, -kPillarHeight / 2});
    return renderer;
}

void BuildSky(engine::Scene& scene, StackmoorSkins* skins) {
    SceneObject* sky = scene.CreateObject("Sky");
    // Only a first filling; StackmoorSkins swaps this sprite when a background is chosen.
    skins->bgSprite =
        SceneKit::SpriteAt(sky, "SkyFill", std::string("SM_Sky_") + kBackgrounds[0], {0, 0, 0}, -20);
    const Vector3 clouds[] = {{-3.2f, 4.4f, 0}, {2.6f, 3.6f, 0}, {-0.4f, -6.5f, 0}};
    for (int i = 0; i < 3; ++i)
        skins->cloundAlls.push_back(
            SceneKit::SpriteAt(sky, "Cloud" + std::to_string(i), "SM_Cloud", clouds[i], -19));
    // Both lists grow in the same step, so background i keeps cloud colour i.
    for (int i = 0; i < 4; ++i) {
        skins->bgAll.push_back(std::string("SM_Sky_") + kBackgrounds[i]);
        skins->colorClounds.push_back(kClouds[i]);
    }
}

SceneObject* BuildStage(engine::Scene& scene, StackmoorLevelController* level) {
    SceneObject* stage = scene.CreateObject("Stage");
    for (float x : {-kLedgeX, kLedgeX}) {
        SceneObject* ledge = stage->CreateChild(x < 0 ? "LedgeStart" : "LedgeGoal");
        ledge->transform()->setLocalPosition({x, 1.0f, 0});
        Pillar(ledge, "SM_Ledge", kLedgeWidth);
        level->ledges.push_back(ledge);
    }
    // The winning x is the inner edge of the goal ledge, 4.1, so the animal's centre must have
    // left the last block.
    level->posXwin = kLedgeX - kLedgeWidth / 2;
    for (int i = 0; i < kCubes; ++i) {
        SceneObject* obj = stage->CreateChild("Cube" + std::to_string(i));
        // Centres the row on x = 0: with five blocks and a step of 1.65 the positions are -3.3,
        // -1.65, 0, 1.65 and 3.3.
        float x = (static_cast<float>(i) - (kCubes - 1) / 2.0f) * kCubeStep;
        obj->transform()->setLocalPosition({x, 5.0f, 0});
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        // Kinematic, because Cube moves the block through its transform; gravity and the animal's
        // weight must not shift it.
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        auto* cube = obj->AddComponent<Cube>();
        cube->sprRenderer = Pillar(obj, "SM_Pillar", kCubeWidth);
        level->listCubes.push_back(cube);
    }
    SceneObject* floor = stage->CreateChild("Floor");
    // The box is 1 high, so its upper face lies at -10 and stops an animal that falls off the
    // path.
    floor->transform()->setLocalPosition({0, -10.5f, 0});
    floor->AddComponent<engine::BoxCollider2D>()->setSize({30, 1});

    SceneObject* line =
        SceneKit::SpriteAt(stage, "FinishLine", "SM_FinishLine", {0, 1.0f, 0}, 5)->gameObject();
    level->objFinishLine = line;
    // The hint is a child of the line and so follows it to its random height.
    SceneObject* tut2 = line->CreateChild("LineHint");
    tut2->transform()->setLocalPosition({0, 0.5f, -0.1f});
    auto* text = tut2->AddComponent<engine::TextMeshWorld>();
    text->text = "STOP THE BLOCKS AT THE LINE";
    text->fontSize = 40;
    text->color = {0.6f, 0.05f, 0.1f, 1};
    text->sortingOrder = 6;
    level->objTut2 = tut2;
    return stage;
}

Sheep* BuildSheep(SceneObject* stage, StackmoorSkins* skins) {
    SceneObject* obj = stage->CreateChild("Sheep");
    // Set in stage coordinates while the stage is still the parent: the ledge top is at 1.0, so
    // the centre goes one radius higher, to 1.45. Changing the parent afterwards ties it to the
    // ledge.
    obj->transform()->setLocalPosition({-kLedgeX, 1.0f + kSheepRadius, 0});
    // It rides on the start ledge until the push.
    obj->transform()->SetParent(stage->transform()->Find("LedgeStart"), true);
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    // Keeps the animal still on its ledge; Sheep::Push makes the body dynamic.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    obj->AddComponent<engine::CircleCollider2D>()->setRadius(kSheepRadius);
    auto* sheep = obj->AddComponent<Sheep>();
    sheep->rigi = body;
    sheep->force = 3.0f;
    skins->skeletonMecanim = SceneKit::SpriteAt(obj, "Body", "SM_Ball_" + kSkins.back(), {0, 0, 0}, 8);
    skins->skinNames = kSkins;
    skins->skinPrefix = "SM_Ball_";
    return sheep;
}

void BuildSounds(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("StackmoorSound");
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sound = obj->AddComponent<StackmoorSound>();
    sound->audioSource = source;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    // One clip per skin in list order, so the controller can pass its skin number straight to the
    // sound calls.
    for (const std::string& skin : kSkins) sound->audioPush.push_back(clips.Get("SM_Push_" + skin));
    sound->audioTouch = clips.Get("SM_Touch");
}

// Keeps the order of kSkins, because the number the chooser reports goes directly to ChangeSkin.
std::vector<std::string> LookSprites() {
    std::vector<std::string> looks;
    for (const std::string& skin : kSkins) looks.push_back("SM_LookBall_" + skin);
    return looks;
}

}  // namespace

void StackmoorSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // Objects are created and wired within one batch, since the controller's Start goes through
    // the blocks, ledges and chooser that are only filled in further down.
    engine.BeginActivationBatch();
    auto* level = scene.CreateObject("LevelController")->AddComponent<StackmoorLevelController>();
    ChallengeSceneKit::Camera(scene, 10.0f, {0.55f, 0.8f, 1.0f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = kWord;
    // The controller reads and writes the level itself, under its own key.
    game->ownProgress = true;
    game->loseDelay = 0.0f;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    level->game = game;
    level->missionTime = game->missionTime;

    auto* skins = scene.CreateObject("SkinManager")->AddComponent<StackmoorSkins>();
    level->skinManager = skins;
    BuildSky(scene, skins);
    SceneObject* stage = BuildStage(scene, level);
    level->sheep = BuildSheep(stage, skins);
    BuildSounds(scene);
    level->objTxtTut = UiFactory::AddLabel(canvas, "TxtTut", UiPlacement::At({0.5f, 0}, {0, 260}, {1000, 90}),
                                           "TAP TO STOP EACH BLOCK", 56)
                           ->gameObject();
    // Hiding the stage takes the blocks, ledges, line and animal along, while the sky and the
    // canvas stay visible.
    level->listObjInGames = {stage};
    level->uIChooseSkinStackmoor =
        ChallengeSceneKit::ThemeChooser<UIChooseSkinStackmoor>(canvas, LookSprites());
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Stackmoor
