/*
 * Builds the egg balance scene in one pass, from sprites to end screens. Build first registers the
 * sprites by name, because the objects, pickers and lists made later refer to them through those
 * names. The controller is created early and BuildSpoon fills its spoon, egg and drag fields;
 * Build then adds the sprite lists, labels and pickers. Eggs and spoons each come from one table
 * of looks, and the picker icons and the controller's sprite lists are made from it in the same
 * order, so one index means the same look everywhere.
 */
#include "minigames/challenge/egg/EggSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UILoseHighscore.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/egg/EggLevelController.h"
#include "minigames/challenge/egg/SpoonDrag.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Egg {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

struct Look {
    const char* name;
    Color color;
};
// The names become parts of sprite names: "White" gives "Egg_EggWhite" and "Egg_IconEggWhite".
// BuildSpoon names the white egg and the steel spoon outright, so renaming either entry means
// changing it there too.
const Look kEggs[] = {
    {"White", {0.98f, 0.96f, 0.9f, 1}}, {"Brown", {0.8f, 0.6f, 0.4f, 1}}, {"Sun", {1.0f, 0.8f, 0.2f, 1}}};
const Look kSpoons[] = {
    {"Steel", {0.7f, 0.72f, 0.78f, 1}}, {"Wood", {0.6f, 0.42f, 0.25f, 1}}, {"Red", {0.85f, 0.25f, 0.25f, 1}}};
// One flag for each entry of kEggs, in the same order; a new egg needs a new flag here.
const std::vector<bool> kEggVideo = {false, false, true};
const std::vector<bool> kSpoonVideo = {false, false, true};
constexpr float kSpoonY = -6.0f;

void RegisterSprites(engine::Engine& engine) {
    for (const Look& l : kEggs) {
        // The 2 by 2 egg matches the collider of radius 1 in BuildSpoon. Change both together, or
        // the egg will seem to float or sink.
        SceneKit::UnitSprite(engine, std::string("Egg_Egg").append(l.name), {2.0f, 2.0f}, l.color);
        SceneKit::UnitSprite(engine, std::string("Egg_IconEgg").append(l.name), {1.6f, 1.6f}, l.color);
    }
    for (const Look& l : kSpoons) {
        SceneKit::UnitSprite(engine, std::string("Egg_Spoon").append(l.name), {5.0f, 0.5f}, l.color);
        SceneKit::UnitSprite(engine, std::string("Egg_IconSpoon").append(l.name), {1.6f, 1.6f}, l.color);
    }
    SceneKit::UnitSprite(engine, "Egg_Rim", {0.4f, 0.3f}, {0.5f, 0.5f, 0.55f, 1});
    SceneKit::UnitSprite(engine, "Egg_Handle", {0.5f, 5.0f}, {0.5f, 0.5f, 0.55f, 1});
    SceneKit::UnitSprite(engine, "Egg_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Egg_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

void BuildSpoon(engine::Scene& scene, EggLevelController* c, engine::Camera* camera) {
    SceneObject* spoon = scene.CreateObject("Spoon");
    spoon->transform()->setPosition({0, kSpoonY, 0});
    c->renderSpoon = SceneKit::SpriteAt(spoon, "Bowl", "Egg_SpoonSteel", {0, 0, 0}, 1);
    // The handle is 5 tall, so centred at -2.75 its top is at -0.25, just at the underside of the
    // 0.5 thick bowl.
    SceneKit::SpriteAt(spoon, "Handle", "Egg_Handle", {0, -2.75f, 0}, 0);
    auto* body = spoon->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so the egg's weight can't push the spoon down; SpoonDrag moves it by setting the
    // velocity of this body.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    spoon->AddComponent<engine::BoxCollider2D>()->setSize({5.0f, 0.5f});
    // A rim is 0.4 wide, so at 2.3 its outer side is at 2.5, flush with the end of the 5 wide
    // bowl. At height 0.4 it reaches from 0.25 to 0.55 and so stands on the bowl's top face as a
    // low stop for the egg.
    for (float x : {-2.3f, 2.3f}) {
        SceneObject* rim = spoon->CreateChild(x < 0 ? "RimLeft" : "RimRight");
        rim->transform()->setLocalPosition({x, 0.4f, 0});
        auto* r = rim->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load("Egg_Rim");
        r->sortingOrder = 1;
        rim->AddComponent<engine::BoxCollider2D>()->setSize({0.4f, 0.3f});
    }
    auto* drag = spoon->AddComponent<SpoonDrag>();
    drag->body = body;
    drag->mainCamera = camera;
    c->objSpoon = spoon;
    c->spoonDrag = drag;

    SceneObject* egg = scene.CreateObject("Egg");
    // The bowl's top is 0.25 above kSpoonY and the egg's radius is 1, so a centre at 1.3 leaves a
    // gap of 0.05. The egg starts without overlapping the spoon, which would otherwise push it off
    // when the physics takes over.
    egg->transform()->setPosition({0, kSpoonY + 1.3f, 0});
    c->renderEgg = SceneKit::SpriteAt(egg, "Sprite", "Egg_EggWhite", {0, 0, 0}, 2);
    auto* eggBody = egg->AddComponent<engine::Rigidbody2D>();
    // The egg hangs still while kinematic; the gravity scale set next counts only once the body is
    // made dynamic.
    eggBody->setBodyType(engine::RigidbodyType2D::Kinematic);
    eggBody->setGravityScale(3.0f);
    egg->AddComponent<engine::CircleCollider2D>()->setRadius(1.0f);
    c->rigEgg = eggBody;
}

}  // namespace

void EggSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 16.0f, {0.7f, 0.88f, 0.8f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = EggLevelController::kHighscoreWord;
    game->ownProgress = true;
    game->loseDelay = 0.0f;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, 10.0f);

    auto* c = scene.CreateObject("EggLevelController")->AddComponent<EggLevelController>();
    c->game = game;
    BuildSpoon(scene, c, camera);
    // The same order as the icons below, so the number picked there finds its sprite here.
    for (const Look& l : kEggs) c->listSprEggs.push_back(std::string("Egg_Egg").append(l.name));
    for (const Look& l : kSpoons) c->listSprSpoons.push_back(std::string("Egg_Spoon").append(l.name));
    c->txtDescription = UiFactory::AddLabel(canvas, "TxtDescription",
                                            UiPlacement::At({0.5f, 1.0f}, {0, -460}, {900, 90}), "", 56);
    // The labels let touches through, so a drag that begins on them isn't caught by the text.
    c->txtDescription->raycastTarget = false;
    c->textTime = UiFactory::AddLabel(canvas, "TextTime",
                                      UiPlacement::At({0.5f, 1.0f}, {0, -560}, {400, 100}), "00:00", 80);
    c->textTime->raycastTarget = false;
    LabelBackdrop::Add(c->txtDescription.get());
    LabelBackdrop::Add(c->textTime.get());

    std::vector<std::string> eggIcons;
    for (const Look& l : kEggs) eggIcons.push_back(std::string("Egg_IconEgg").append(l.name));
    // SidePickerKit::Build hands the slide back through this last argument, so it is read only
    // after the call.
    UILeftMove* slide = nullptr;
    c->uIChooseEgg = SidePickerKit::Build(canvas, eggIcons, kEggVideo, "video_egg_",
                                          {"Egg_ItemBG", "Egg_ItemBGSelected"}, slide);
    c->uiLeftMove = slide;
    std::vector<std::string> spoonIcons;
    for (const Look& l : kSpoons) spoonIcons.push_back(std::string("Egg_IconSpoon").append(l.name));
    c->uIChooseSpoon = ChallengeSceneKit::Picker(canvas, spoonIcons, kSpoonVideo, "video_spoon_");
    c->uIChooseSpoon->spriteBG = {"Egg_ItemBG", "Egg_ItemBGSelected"};
    // The panel is two levels above the picker, so this line depends on the hierarchy that
    // ChallengeSceneKit::Picker builds.
    game->pickerPanel = c->uIChooseSpoon->transform()->parent()->parent()->gameObject();

    ChallengeSceneKit::EndScreens(canvas, game);
    game->uILoseHighscore = Pelican::BuildUILoseHighscore(canvas);
    // The countdown's end is the CHALLENGE win here: it opens no lose screen of its own.
    if (game->missionTime) {
        game->missionTime->uIGameLose = nullptr;
        game->missionTime->uILoseNormal = nullptr;
    }
    engine.EndActivationBatch();
}

}  // namespace Challenge::Egg
