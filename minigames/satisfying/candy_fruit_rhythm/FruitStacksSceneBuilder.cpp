/*
 * Assembles the fruit stacking scene in code and connects its parts to the game's LevelManager.
 * Sprites are registered first because the sticks load them by name. The manager is created next,
 * and the helpers then fill its fields with the sticks, sounds, HUD and end screens. The countdown
 * gets its lose screen last, since the HUD is built before that screen exists. Everything after
 * the sprite registration takes place inside one activation batch.
 */
#include "minigames/satisfying/candy_fruit_rhythm/FruitStacksSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/Stick.h"

namespace Parvand::Game9 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// One colour per fruit level; higher levels reuse them.
const Color kFruitColors[] = {{0.95f, 0.3f, 0.3f, 1},  {1.0f, 0.6f, 0.15f, 1}, {0.95f, 0.85f, 0.2f, 1},
                              {0.45f, 0.8f, 0.3f, 1},  {0.2f, 0.7f, 0.75f, 1}, {0.3f, 0.45f, 0.9f, 1},
                              {0.6f, 0.35f, 0.85f, 1}, {0.9f, 0.4f, 0.7f, 1},  {0.55f, 0.35f, 0.2f, 1}};

// Registration and the manager's sprite list both build their names here, so the two cannot drift
// apart; index 3 gives "FruitStacks_Fruit3".
std::string FruitSprite(size_t i) {
    return std::string("FruitStacks_Fruit").append(std::to_string(i));
}

void RegisterSprites(engine::Engine& engine) {
    for (size_t i = 0; i < std::size(kFruitColors); ++i)
        SceneKit::UnitSprite(engine, FruitSprite(i), {1.15f, 1.15f}, kFruitColors[i]);
    SceneKit::UnitSprite(engine, "FruitStacks_Stick", {0.25f, 10.5f}, {0.55f, 0.38f, 0.22f, 1});
    SceneKit::UnitSprite(engine, "FruitStacks_Base", {1.6f, 0.3f}, {0.45f, 0.3f, 0.18f, 1});
}

// The order of the clips matters: FruitGroup asks for sound 1 on a merge and sound 2 for a
// warning, matching their places in this list counted from 0.
SoundAll* Sounds(engine::Scene& scene) {
    return SceneKit::Sounds(scene, "SoundAll",
                            {"FruitStacks_Tap", "FruitStacks_Merge", "FruitStacks_Warning"});
}

// Adds the sticks to listStick from left to right. The manager must already exist, because its
// list is filled and its StickOffset is read here.
void BuildSticks(engine::Scene& scene, LevelManager* m) {
    SceneObject* root = scene.CreateObject("Sticks");
    for (int i = 0; i < FruitStacksSceneBuilder::kSticks; ++i) {
        // Subtracting half of the last index centres the row on x = 0. Five sticks, for instance,
        // would get the factors -2, -1, 0, 1 and 2 before the spacing is applied.
        float x = (static_cast<float>(i) - (FruitStacksSceneBuilder::kSticks - 1) * 0.5f) *
                  FruitStacksSceneBuilder::kStickSpacing;
        SceneObject* obj = root->CreateChild(std::string("Stick").append(std::to_string(i)));
        obj->transform()->setPosition({x, 0, 0});
        SceneObject* pole = obj->CreateChild("Pole");
        // Measured from the sprite centres, the pole of height 10.5 reaches from 0.65 below kBaseY
        // to 9.85 above it. Its foot thus ends behind the base, which has the higher sorting
        // order.
        pole->transform()->setPosition({x, FruitStacksSceneBuilder::kBaseY + 4.6f, 0});
        auto* r = pole->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load("FruitStacks_Stick");
        r->sortingOrder = 1;
        SceneObject* base = obj->CreateChild("Base");
        // The base is 0.3 high, so its top lies 0.6 below kBaseY. A fruit of height 1.15 centred
        // on kBaseY reaches 0.575 down and rests just above it; changing the fruit size means
        // moving the base too.
        base->transform()->setPosition({x, FruitStacksSceneBuilder::kBaseY - 0.75f, 0});
        auto* b = base->AddComponent<engine::SpriteRenderer>();
        b->sprite = engine::SpriteLibrary::Load("FruitStacks_Base");
        b->sortingOrder = 2;
        auto* stick = obj->AddComponent<Stick>();
        stick->firstPoint = {x, FruitStacksSceneBuilder::kBaseY, 0};
        stick->outPoint = {x, FruitStacksSceneBuilder::kOutY, 0};
        // Half the spacing on each side makes neighbouring sticks meet midway, with neither a gap
        // nor an overlap.
        stick->halfWidth = FruitStacksSceneBuilder::kStickSpacing * 0.5f;
        m->listStick.push_back(stick);
    }
    m->fruitRoot = scene.CreateObject("Fruits");
    // This is the left end of a row centred on x = 0 whose entries are StickOffset apart. The
    // sticks use kStickSpacing instead, so the two values must agree for each entry to stand above
    // its stick.
    m->fallPoint = {-(FruitStacksSceneBuilder::kSticks - 1) * 0.5f * m->StickOffset, 8.6f, 0};
}

// Returns the panel and hands its sprite and number back through the two reference parameters.
// Both occupy the same rectangle, so the number sits on the sprite. Raycasts are turned off on
// every element so that the HUD does not catch taps meant for the sticks.
SceneObject* HudGroup(SceneObject* canvas, const char* name, const char* title, engine::Image*& image,
                      engine::Text*& label) {
    SceneObject* group =
        UiFactory::AddPanel(canvas, name, UiPlacement::At({0.5f, 1.0f}, {0, -190}, {520, 150}));
    UiFactory::AddImage(group, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f))
        ->raycastTarget = false;
    UiFactory::AddLabel(group, "Title", UiPlacement::At({0.0f, 0.5f}, {130, 0}, {240, 100}), title, 48)
        ->raycastTarget = false;
    image = UiFactory::AddImage(group, "Sprite", UiPlacement::At({0.5f, 0.5f}, {150, 0}, {110, 110}),
                                Color::white());
    image->raycastTarget = false;
    label = UiFactory::AddLabel(group, "Text", UiPlacement::At({0.5f, 0.5f}, {150, 0}, {110, 110}), "1", 56);
    label->raycastTarget = false;
    return group;
}

SceneObject* Hint(SceneObject* canvas, const char* name, const char* text) {
    // Above the sticks, under the countdown: the lowest fruits sit at the bottom of the screen.
    SceneObject* tut = UiFactory::AddPanel(canvas, name, UiPlacement::At({0.5f, 1.0f}, {0, -480}, {960, 90}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), text, 46)->raycastTarget = false;
    return tut;
}

void BuildHud(SceneObject* canvas, LevelManager* m) {
    // Both HudGroup calls reuse these two pointers, so the results must be stored in the manager
    // before the next call overwrites them.
    engine::Image* image = nullptr;
    engine::Text* label = nullptr;
    m->objHighscore = HudGroup(canvas, "ObjHighscore", "BEST", image, label);
    m->spriteHighscore = image;
    m->txtHighscore = label;
    m->objTarget = HudGroup(canvas, "ObjTarget", "TARGET", image, label);
    m->spriteTarget = image;
    m->textTarget = label;
    // The target panel has the same position as the best score panel, so only one of them may be
    // visible at a time.
    m->objTarget->SetActive(false);
    m->objTut1 = Hint(canvas, "ObjTut1", "Tap a stick to lift its top fruits");
    m->objTut2 = Hint(canvas, "ObjTut2", "Tap another stick to drop them");
    // The second hint also shares its place with the first and stays hidden until the first has
    // done its work.
    m->objTut2->SetActive(false);

    // The offsets -190, -340 and -480 stack the score panel, the countdown and the hint down from
    // the top edge; making one taller means shifting those below it.
    SceneObject* box =
        UiFactory::AddPanel(canvas, "MissionTime", UiPlacement::At({0.5f, 1.0f}, {0, -340}, {360, 110}));
    UiFactory::AddImage(box, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* time = box->AddComponent<MissionTime>();
    time->numTime = FruitStacksSceneBuilder::kChallengeSeconds;
    time->txtTime = UiFactory::AddLabel(box, "TxtTime", UiPlacement::Stretch(), "00:00", 68);
    time->txtTime->raycastTarget = false;
    m->missionTime = time;
}

}  // namespace

void FruitStacksSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    // The object named "LevelManager" carries the shared LobbyManager, while this game's own
    // LevelManager class sits on "FruitStacksManager" below. Check which one is meant before
    // looking either up by name.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("FruitStacksCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 1, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 10.0f;
    camera->backgroundColor = {0.98f, 0.9f, 0.78f, 1};

    auto* m = scene.CreateObject("FruitStacksManager")->AddComponent<LevelManager>();
    m->mainCamera = camera;
    // The position in this list is the fruit level counted from 0, so its order has to follow
    // kFruitColors.
    for (size_t i = 0; i < std::size(kFruitColors); ++i) m->levelSprite.push_back(FruitSprite(i));
    BuildSticks(scene, m);
    m->soundAll = Sounds(scene);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ChallengeCanvas");
    BuildHud(canvas, m);
    SceneObject* screens = canvas;
    m->uIGameWin = Pelican::BuildUIGameWin(screens);
    m->uIGameLose = Pelican::BuildUIGameLose(screens);
    m->uILoseNormal = Pelican::BuildUILoseNormal(screens);
    // This needs both earlier steps: BuildHud has set missionTime, and BuildUIGameLose has
    // supplied the screen.
    m->missionTime->uIGameLose = m->uIGameLose;
    engine.EndActivationBatch();
}

}  // namespace Parvand::Game9
