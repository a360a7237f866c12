/*
 * Builds the petal game's scene entirely in code: it registers flat-coloured sprites, then creates
 * the camera, canvas, game object and FlowerManager and wires them together. The flower itself is
 * not built here; BuildFlower and PlayFxTouch are handed to the manager as callbacks, so the
 * manager can make flowers and touch effects without knowing the colour table. A flower's number
 * is its index in kFlowers, and the picker icons and video locks follow that same order.
 */
#include "minigames/challenge/flower/FlowerSceneBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/flower/FlowerFall.h"
#include "minigames/challenge/flower/FlowerManager.h"
#include "minigames/challenge/flower/FlowerPart.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Flower {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

struct Kind {
    const char* name;
    Color petal;
    Color heart;
    int petals;
};
// The flowers in picker order; the last waits behind a rewarded video.
const Kind kFlowers[] = {
    {"Daisy", {0.97f, 0.97f, 0.97f, 1}, {1.0f, 0.8f, 0.15f, 1}, 5},
    {"Rose", {0.92f, 0.25f, 0.35f, 1}, {0.55f, 0.1f, 0.15f, 1}, 6},
    {"Violet", {0.6f, 0.4f, 0.9f, 1}, {1.0f, 0.95f, 0.6f, 1}, 7},
    {"Sun", {1.0f, 0.75f, 0.1f, 1}, {0.45f, 0.28f, 0.12f, 1}, 9},
};
// Kept by hand: it has to equal the length of both kFlowers and kVideoLocked, because the manager
// and the game take their number of flowers from it.
constexpr int kFlowerCount = 4;
const std::vector<bool> kVideoLocked = {false, false, false, true};
constexpr float kCountdownSeconds = 15.0f;
constexpr float kPetalReach = 1.4f;  // petal centre from the flower's heart, world units

// Sprite names are a fixed prefix plus the Kind name, such as Flower_PetalDaisy. BuildFlower,
// PlayFxTouch and the picker look sprites up by these strings, so a renamed prefix must change in
// both places.
void RegisterSprites(engine::Engine& engine) {
    for (const Kind& k : kFlowers) {
        SceneKit::UnitSprite(engine, std::string("Flower_Petal").append(k.name), {0.85f, 1.8f}, k.petal);
        SceneKit::UnitSprite(engine, std::string("Flower_Heart").append(k.name), {1.3f, 1.3f}, k.heart);
        SceneKit::UnitSprite(engine, std::string("Flower_Icon").append(k.name), {1.6f, 1.6f}, k.petal);
    }
    SceneKit::UnitSprite(engine, "Flower_Stem", {0.3f, 5.0f}, {0.25f, 0.6f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "Flower_Fx", {0.6f, 0.6f}, {1.0f, 1.0f, 0.7f, 0.8f});
    SceneKit::UnitSprite(engine, "Flower_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Flower_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

// n indexes kFlowers unchecked, so it must be 0 to 3. Each call adds a new root under parent and
// leaves earlier flowers alone; replacing one is up to the caller.
FlowerPart* BuildFlower(SceneObject* parent, int n) {
    const Kind& k = kFlowers[n];
    SceneObject* root = parent->CreateChild(std::string("FlowerPart_").append(k.name));
    root->transform()->setLocalPosition({0, 1.5f, 0});
    auto* part = root->AddComponent<FlowerPart>();
    SceneKit::SpriteAt(root, "Stem", "Flower_Stem", {0, -3.0f, 0}, 0);
    SceneKit::SpriteAt(root, "Heart", std::string("Flower_Heart").append(k.name), {0, 0, 0}, 3);
    for (int i = 0; i < k.petals; ++i) {
        // Petals are spread evenly, the first straight up. The negative sine makes the position
        // turn the same way as the rotation, so each petal's long side points away from the heart.
        // For Daisy, i = 1 gives 72 degrees and a position of about (-1.33, 0.43).
        float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(k.petals);
        float rad = degrees * 3.14159265f / 180.0f;
        SceneObject* petal = root->CreateChild(std::string("Petal").append(std::to_string(i)));
        petal->transform()->setLocalPosition({-kPetalReach * std::sin(rad), kPetalReach * std::cos(rad), 0});
        petal->transform()->setLocalEulerAngles({0, 0, degrees});
        // Sorting order alternates 1, 2, 1 by index so that overlapping petals layer, between the
        // stem at 0 and the heart at 3.
        SceneKit::SpriteAt(petal, "Sprite", std::string("Flower_Petal").append(k.name), {0, 0, 0},
                           1 + (i % 2));
        auto* body = petal->AddComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::RigidbodyType2D::Kinematic);
        auto* collider = petal->AddComponent<engine::CircleCollider2D>();
        // Nine petals at reach 1.4 have centres about 0.96 apart, less than the circle's 1.1
        // diameter, so neighbouring circles overlap on that flower.
        collider->setRadius(0.55f);
        collider->setIsTrigger(true);  // for presses only: a falling petal passes the others
        auto* fall = petal->AddComponent<FlowerFall>();
        fall->rb = body;
        // AllFallen checks just this list, so a petal missing from it would not hold back the win.
        part->flowerFalls.push_back(fall);
    }
    return part;
}

// The point is in world space, hence setPosition after parenting. Order 6 draws the spark above
// the petals and heart, and the delayed Destroy removes it after 0.4 seconds, so repeated presses
// don't pile up objects.
void PlayFxTouch(SceneObject* parent, engine::Vector3 at) {
    SceneObject* fx = parent->CreateChild("FxTouch");
    fx->transform()->setPosition(at);
    auto* renderer = fx->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Load("Flower_Fx");
    renderer->sortingOrder = 6;
    parent->engine().Destroy(fx, FlowerManager::kFxSeconds);
}

}  // namespace

void FlowerSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 8.0f, {0.55f, 0.8f, 0.95f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Flower";
    game->indexKey = "index_flower";
    game->variantCount = kFlowerCount;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);

    auto* manager = scene.CreateObject("FlowerManager")->AddComponent<FlowerManager>();
    manager->game = game;
    manager->transform()->setPosition({-1.3f, 0, 0});
    manager->flowerCount = kFlowerCount;
    manager->buildFlower = BuildFlower;
    manager->playFxTouch = PlayFxTouch;
    manager->mainCamera = camera;
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Flower_Petal"});
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {900, 110}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Tap every petal off the flower", 50)
        ->raycastTarget = false;
    tut->SetActive(false);
    manager->objTut = tut;
    UILeftMove* slide = nullptr;
    std::vector<std::string> icons;
    for (const Kind& k : kFlowers) icons.push_back(std::string("Flower_Icon").append(k.name));
    // Icons were collected in kFlowers order to line up with kVideoLocked. slide goes in null and
    // is read back after the call, so the assignment to uILeftMove has to stay below it.
    manager->uIChooseItem = SidePickerKit::Build(canvas, icons, kVideoLocked, "video_flower_",
                                                 {"Flower_ItemBG", "Flower_ItemBGSelected"}, slide);
    manager->uILeftMove = slide;
    // Climbs two levels from the chooser to reach the panel object. This relies on the nesting
    // made by SidePickerKit::Build and must change with it.
    game->pickerPanel = manager->uIChooseItem->transform()->parent()->parent()->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Flower
