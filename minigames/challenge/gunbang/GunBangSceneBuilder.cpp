/*
 * Builds the gun toy's scene from code. Sprites are registered under names first, because the
 * guns, casings and picker look them up by those names later. The GunBangManager then receives
 * everything it works with: game, shot counter, sounds, camera shake, hint, picker, and the two
 * functions it can call for further guns and casings. One index ties the gun table, the picker
 * icons and the video locks together, so a gun added to one has to be added to all.
 */
#include "minigames/challenge/gunbang/GunBangSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/CameraShake.h"
#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/gunbang/GunAnim.h"
#include "minigames/challenge/gunbang/GunBangManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::GunBang {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// One row of the gun table. The color tints both the body and the picker icon, and the interval is
// 0 for the guns marked as pistols.
struct Gun {
    const char* name;
    bool pistol;
    int magazine;
    float interval;
    engine::Vector2 body;  // width, height of the body
    Color color;
};
// The row number is the gun's number in MakeGun, in the icon list and in kVideoLocked, so
// reordering rows also moves the locks.
const Gun kGuns[] = {
    {"Pistol", true, 7, 0.0f, {2.6f, 0.9f}, {0.35f, 0.36f, 0.4f, 1}},
    {"Smg", false, 20, 0.08f, {3.4f, 0.8f}, {0.25f, 0.3f, 0.25f, 1}},
    {"Rifle", false, 30, 0.12f, {4.6f, 0.7f}, {0.45f, 0.32f, 0.2f, 1}},
    {"Revolver", true, 6, 0.0f, {3.0f, 0.8f}, {0.7f, 0.7f, 0.75f, 1}},
};
// Written by hand, so it has to follow the number of rows in kGuns; MakeGun indexes the table
// without a range check.
constexpr int kGunCount = 4;
const std::vector<bool> kVideoLocked = {false, false, true, true};
constexpr float kCountdownSeconds = 12.0f;
constexpr int kShotsMin = 15;
constexpr int kShotsMax = 25;

// The gun's name is appended to a fixed prefix, and MakeGun and Build compose the same strings to
// find the sprites again. Renaming a prefix here means renaming it there too.
void RegisterSprites(engine::Engine& engine) {
    for (const Gun& g : kGuns) {
        SceneKit::UnitSprite(engine, std::string("Gun_Body").append(g.name), g.body, g.color);
        SceneKit::UnitSprite(engine, std::string("Gun_Icon").append(g.name), {1.6f, 1.6f}, g.color);
    }
    SceneKit::UnitSprite(engine, "Gun_Grip", {0.7f, 1.4f}, {0.2f, 0.18f, 0.18f, 1});
    SceneKit::UnitSprite(engine, "Gun_Casing", {0.18f, 0.4f}, {0.95f, 0.75f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Gun_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Gun_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

// Creates a new gun under the parent from row n, which must be 0 to 3. The manager link is left
// unset.
GunAnim* MakeGun(SceneObject* parent, int n) {
    const Gun& g = kGuns[n];
    SceneObject* root = parent->CreateChild(std::string("GunAnim_").append(g.name));
    root->transform()->setLocalPosition({-0.6f, 0.6f, 0});
    auto* gun = root->AddComponent<GunAnim>();
    gun->isPistol = g.pistol;
    gun->numBullet = g.magazine;
    gun->fireInterval = g.interval;
    SceneObject* body = root->CreateChild("Body");
    SceneKit::SpriteAt(body, "Barrel", std::string("Gun_Body").append(g.name), {0, 0, 0}, 2);
    // Half a unit in from the rear end whatever the body's length: -0.8 for the pistol (width
    // 2.6), -1.8 for the rifle (width 4.6).
    SceneKit::SpriteAt(body, "Grip", "Gun_Grip", {-g.body.x / 2.0f + 0.5f, -0.9f, 0}, 1);
    gun->body = body;
    SceneObject* port = body->CreateChild("PointBullet");
    // On the top edge of the body, at y 0.45 for the pistol's height of 0.9. Being a child of the
    // body, the point follows whatever motion the body makes.
    port->transform()->setLocalPosition({-0.2f, g.body.y / 2.0f, 0});
    gun->pointBullet = port;
    gun->fxSmoke = TapSceneParts::Burst(body, "FxSmoke", {0.8f, 0.8f, 0.85f, 0.7f});
    // Just past the front end: x is 1.5 for the pistol and 2.5 for the rifle.
    gun->fxSmoke->transform()->setLocalPosition({g.body.x / 2.0f + 0.2f, 0, 0});
    gun->fxSmoke->startSpeed = 1.0f;
    return gun;
}

void MakeCasing(SceneObject* parent) {
    SceneObject* obj = parent->CreateChild("ButtletForce");
    auto* casing = obj->AddComponent<ButtletForce>();
    casing->rbBullet = obj->AddComponent<engine::Rigidbody2D>();
    casing->rbBullet->setMass(1.0f);
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("Gun_Casing");
    // Higher than the body's 2 and the grip's 1, so casings are drawn in front of the gun.
    r->sortingOrder = 6;
}

}  // namespace

void GunBangSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 8.0f, {0.62f, 0.66f, 0.7f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Gun";
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    auto* manager = scene.CreateObject("GunBangManager")->AddComponent<GunBangManager>();
    manager->game = game;
    manager->gunCount = kGunCount;
    manager->makeGun = MakeGun;
    manager->makeCasing = MakeCasing;
    manager->missionCount = TapSceneParts::Counter(canvas, kShotsMin, kShotsMax);
    manager->soundAll =
        SceneKit::Sounds(scene, "SoundAll", {"Gun_Auto", "Gun_Reload", "Gun_MagOut", "Gun_Pistol"});
    manager->cameraShake = camera->gameObject()->AddComponent<CameraShake>();
    // The gun placed in the scene: the first of the list.
    manager->gunAnim = MakeGun(manager->gameObject(), 0);
    // MakeGun does not set this link, so the scene's own gun gets it here.
    manager->gunAnim->manager = manager;
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {900, 110}));
    // Neither the panel's image nor its label takes raycasts, so the hint does not catch the taps
    // it asks for.
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Tap to fire", 50)->raycastTarget = false;
    tut->SetActive(false);
    manager->objTut = tut;
    std::vector<std::string> icons;
    // Follows the table's order, so icon i, lock i and gun i belong together.
    for (const Gun& g : kGuns) icons.push_back(std::string("Gun_Icon").append(g.name));
    // Filled in by the picker's Build through its last argument, so it can be read only after that
    // call.
    UILeftMove* slide = nullptr;
    manager->uIChooseItem = SidePickerKit::Build(canvas, icons, kVideoLocked, "video_gun_",
                                                 {"Gun_ItemBG", "Gun_ItemBGSelected"}, slide);
    manager->uILeftMove = slide;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::GunBang
