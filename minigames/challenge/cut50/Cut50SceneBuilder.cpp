/*
 * Builds the two scenes of the cutting game, BuildHalf for halving an item and BuildMeat for
 * cutting off a weight of meat. Both register the placeholder sprites first, then let BuildCommon
 * create the camera, canvas, countdown and Cut50Manager, and finally add their own props, knife
 * and mover. The manager is the meeting point: the builders hand it the objects, the knife's
 * stroke as a callback and either ready meat or a list of item factories. The CUT button calls the
 * manager's StartCut.
 */
#include "minigames/challenge/cut50/Cut50SceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/destruct/SpriteCutter.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/cut50/Cut50Manager.h"
#include "minigames/challenge/cut50/KnifeMoveLeftRight.h"
#include "minigames/challenge/cut50/KnifeMoveUpDown.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::Cut50 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

// The outline is in units around the item's own origin and is convex for each entry. Its area
// decides where the half lies: the cheese, a right triangle 4.4 wide with its tall side at the
// left, splits evenly at x of about -0.91 rather than at 0.
struct Item {
    const char* name;
    Color color;
    std::vector<Vector2> outline;
};
// The items of the half cut, each a shape whose half is not simply its middle.
const std::vector<Item>& Items() {
    // The position in this list is the item's index everywhere: BuildHalf pushes the factories and
    // the icons in this order, and kVideoLocked is matched to it by position. An item added,
    // removed or moved here needs the same change there.
    static const std::vector<Item> items = {
        {"Bread", {0.85f, 0.62f, 0.35f, 1}, {{-2.0f, -0.9f}, {2.0f, -0.9f}, {2.0f, 0.9f}, {-2.0f, 0.9f}}},
        {"Cheese", {1.0f, 0.85f, 0.3f, 1}, {{-2.2f, -1.0f}, {2.2f, -1.0f}, {-2.2f, 1.3f}}},
        {"Fish",
         {0.45f, 0.65f, 0.85f, 1},
         {{-2.4f, 0.0f},
          {-1.0f, -1.0f},
          {1.2f, -0.8f},
          {2.4f, -0.2f},
          {2.4f, 0.4f},
          {1.2f, 0.9f},
          {-1.0f, 1.0f}}},
        {"Cake",
         {0.95f, 0.6f, 0.7f, 1},
         {{-2.0f, -1.0f}, {2.0f, -1.0f}, {2.0f, 0.3f}, {0.0f, 1.2f}, {-2.0f, 1.2f}}},
        {"Carrot", {1.0f, 0.55f, 0.15f, 1}, {{-2.5f, 0.45f}, {-2.5f, -0.45f}, {2.5f, -0.05f}, {2.5f, 0.05f}}},
    };
    return items;
}
// One flag per entry of Items(), in the same order, so only the last one, the carrot, is marked as
// locked.
const std::vector<bool> kVideoLocked = {false, false, false, false, true};
// Relative to the meat's centre, from 3.0 at the top to -4.0 at the bottom. With kMeatY added, the
// piece spans 2.6 down to -4.4 in the scene, and the knife's limits in BuildMeat are chosen from
// that span.
const std::vector<Vector2> kMeat = {{-1.2f, 3.0f}, {1.2f, 3.0f},   {2.0f, 1.0f},   {2.2f, -2.0f},
                                    {1.2f, -4.0f}, {-1.2f, -4.0f}, {-2.2f, -2.0f}, {-2.0f, 1.0f}};
constexpr float kMeatY = -0.4f;
// Where the knives wait: off the winning cut for every item (the half cut's left share stays under a third;
// the meat piece below the top cut weighs more than the heaviest target), so the player has to move them.
constexpr float kHalfKnifeX = -1.6f;
// This is 2.1 in the scene, half a unit under the meat's top edge. A cut there leaves 1.3 of the
// outline's 25.8 square units above the knife, about 5%, and the rest below.
constexpr float kMeatKnifeY = kMeatY + 2.5f;

// Must run before objects are built, since SpriteAt and the picker refer to these sprites by name.
// The names for items are composed here and again in BuildHalf, so the two prefixes have to stay
// equal.
void RegisterSprites(engine::Engine& engine) {
    for (const Item& item : Items()) {
        // The size holds every item outline: the carrot uses the full 5.0 of width, and the cheese
        // reaches 1.3 up, half of 2.6.
        SceneKit::UnitSprite(engine, std::string("Cut50_").append(item.name), {5.0f, 2.6f}, item.color);
        SceneKit::UnitSprite(engine, std::string("Cut50_Icon").append(item.name), {1.5f, 1.0f}, item.color);
    }
    SceneKit::UnitSprite(engine, "Cut50_Meat", {4.4f, 7.0f}, {0.85f, 0.3f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Blade", {0.22f, 2.2f}, {0.82f, 0.84f, 0.88f, 1});
    SceneKit::UnitSprite(engine, "Cut50_BladeFlat", {1.6f, 0.22f}, {0.82f, 0.84f, 0.88f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Handle", {0.34f, 1.0f}, {0.35f, 0.2f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "Cut50_HandleFlat", {1.0f, 0.34f}, {0.35f, 0.2f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Dash", {0.05f, 1.0f}, {0.2f, 0.2f, 0.25f, 0.6f});
    SceneKit::UnitSprite(engine, "Cut50_Board", {9.0f, 0.4f}, {0.6f, 0.42f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Hook", {0.2f, 2.5f}, {0.4f, 0.4f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Scale", {4.5f, 0.5f}, {0.55f, 0.58f, 0.62f, 1});
    SceneKit::UnitSprite(engine, "Cut50_ScaleFoot", {2.6f, 1.3f}, {0.3f, 0.32f, 0.36f, 1});
    SceneKit::UnitSprite(engine, "Cut50_Butcher", {1.6f, 3.2f}, {0.95f, 0.95f, 0.95f, 1});
}

// An item to cut: a polygon piece of its sprite with a weightless body of the given mass.
SceneObject* MakeItem(SceneObject* parent, const std::string& name, const std::string& sprite,
                      const std::vector<Vector2>& outline, float mass, engine::Vector3 at) {
    // A temporary object that only carries the sprite and body settings for the cutter. What the
    // caller gets is the piece made from it.
    SceneObject* source = parent->CreateChild(name);
    source->transform()->setPosition(at);
    SceneKit::SpriteAt(source, "Sprite", sprite, {0, 0, 0}, 3);
    // Looked up before source gets a renderer of its own, so the one found can only be the child
    // made by SpriteAt. Its sprite is then put on source itself, which is the object handed to the
    // cutter.
    auto* sr = source->GetComponentInChildren<engine::SpriteRenderer>();
    source->AddComponent<engine::SpriteRenderer>()->sprite = sr->sprite;
    source->GetComponent<engine::SpriteRenderer>()->sortingOrder = 3;
    source->AddComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
    SceneObject* item = engine::SpriteCutter::MakePiece(source, outline, mass, "");
    // The uncut source sits at the same place as the piece, so it is removed at once instead of
    // staying behind it. Nothing may use source or sr after this.
    parent->engine().DestroyImmediate(source);
    return item;
}

// The order of 20 is above the 8 used for the knives, so a weight or share stays readable over the
// other sprites.
engine::TextMeshWorld* Label(engine::Scene& scene, const std::string& name, engine::Vector3 at) {
    SceneObject* obj = scene.CreateObject(name);
    obj->transform()->setPosition(at);
    auto* text = obj->AddComponent<engine::TextMeshWorld>();
    text->fontSize = 60;
    text->color = Color(0.1f, 0.1f, 0.15f, 1);
    text->sortingOrder = 20;
    return text;
}

// The shared parts: camera, canvas, countdown, sounds, the cut button and the hint.
Cut50Manager* BuildCommon(engine::Scene& scene, bool meat, engine::Camera*& camera, SceneObject*& canvas) {
    // The camera and canvas come back through the reference parameters, because the callers still
    // attach the mover and their own widgets to them. The meat scene asks for a larger camera
    // size, 10 against 8, to fit the hanging piece and the scale under it.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    camera = ChallengeSceneKit::Camera(scene, meat ? 10.0f : 8.0f, {0.93f, 0.9f, 0.85f, 1});
    canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = meat ? "CutMeat" : "Cut50";
    game->ownProgress = true;  // the game keeps its levels under keys of its own
    game->loseDelay = 0.5f;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, Cut50SceneBuilder::kCountdownSeconds);
    auto* manager = scene.CreateObject("Cut50Manager")->AddComponent<Cut50Manager>();
    manager->game = game;
    manager->isCutMeat = meat;
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Cut50_Cut"});
    // The button keeps a Ref and not a raw pointer, so a press after the manager is destroyed does
    // nothing.
    engine::Ref<Cut50Manager> ref = manager;
    UiFactory::AddButton(
        canvas, "BtnCut",
        meat ? UiPlacement::At({1.0f, 0.0f}, {-160, 900}, {260, 140})
             : UiPlacement::At({0.5f, 0.0f}, {0, 400}, {420, 140}),
        "CUT",
        [ref] {
            if (ref) ref->StartCut();
        },
        Color(0.9f, 0.35f, 0.3f, 1));
    // The meat's hint sits over the target, clear of the knife's rail that runs down from it.
    SceneObject* tut = UiFactory::AddPanel(canvas, "ObjTut",
                                           meat ? UiPlacement::At({0.5f, 1.0f}, {0, -300}, {940, 90})
                                                : UiPlacement::At({0.5f, 0.0f}, {0, 560}, {940, 100}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(
        tut, "Text", UiPlacement::Stretch(8),
        meat ? "Slide the knife to the weight, then CUT" : "Slide the knife to the middle, then CUT", 42)
        ->raycastTarget = false;
    // The hint is built hidden and handed to the manager together with the two labels, which start
    // without text.
    tut->SetActive(false);
    manager->objTut = tut;
    manager->txt1 = Label(scene, "Txt1", {0, 0, -1});
    manager->txt2 = Label(scene, "Txt2", {0, 0, -1});
    ChallengeSceneKit::EndScreens(canvas, game);
    return manager;
}

}  // namespace

// Here the item is not created by the builder: the manager receives one factory per item and the
// picker offers the same list as icons.
void Cut50SceneBuilder::BuildHalf(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // AddComponent comes before the fields are assigned, so the batch stays open until the whole
    // scene is wired. Each Begin needs its End on the way out.
    engine.BeginActivationBatch();
    engine::Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
    Cut50Manager* manager = BuildCommon(scene, false, camera, canvas);
    // The board's top edge is at -1.1, just under the lowest outline point of the items at -1.0.
    SceneKit::SpriteAt(scene.CreateObject("Board"), "Sprite", "Cut50_Board", {0, -1.3f, 0}, 1);
    for (const Item& item : Items()) {
        std::string name = std::string("Item_").append(item.name);
        std::string sprite = std::string("Cut50_").append(item.name);
        std::vector<Vector2> outline = item.outline;
        // The name, sprite and outline are captured by value, so the factory stays usable after
        // this loop. Every call makes a new uncut piece at the origin with mass 1, which makes the
        // two masses after a cut read as shares of the whole.
        manager->objCutOrigins.push_back([name, sprite, outline](SceneObject* parent) {
            return MakeItem(parent, name, sprite, outline, 1.0f, {0, 0, 0});
        });
    }
    SceneObject* knife = scene.CreateObject("Knife");
    // The knife's origin is the tip of the blade: the blade is 2.2 long and centred 1.1 above it.
    // The height of 1.8 is the resting height and must match the end of the return tween below.
    knife->transform()->setPosition({kHalfKnifeX, 1.8f, 0});
    SceneKit::SpriteAt(knife, "Blade", "Cut50_Blade", {0, 1.1f, 0}, 8);
    SceneKit::SpriteAt(knife, "Handle", "Cut50_Handle", {0, 2.7f, 0}, 8);
    SceneObject* dash = SceneKit::SpriteAt(knife, "Dash", "Cut50_Dash", {0, -1.8f, 0}, 7)->gameObject();
    // Stretched to 3.6 and centred 1.8 below the tip, the dash runs from 1.8 down to -1.8, across
    // the item's full height.
    dash->transform()->setLocalScale({1, 3.6f, 1});
    manager->objDash = dash;
    manager->pointKnife = knife;
    // The tip drops to -2.0 in 0.3 s, past the board, and done is called at the bottom. The way
    // back waits 0.4 s from the start, so the two tweens on the same y never overlap, and the
    // knife is at rest again after 0.7 s.
    manager->knifeMove = [](SceneObject* k, std::function<void()> done) {
        engine::Tweens::DOMoveY(k->transform(), -2.0f, 0.3f).OnComplete(std::move(done));
        engine::Tweens::DOMoveY(k->transform(), 1.8f, 0.3f).SetDelay(0.4f);
    };
    auto* mover = scene.CreateObject("MoveLeftRight")->AddComponent<KnifeMoveLeftRight>();
    mover->pointMove = knife;
    mover->camera = camera;
    manager->moveLeftRight = mover;
    std::vector<std::string> icons;
    for (const Item& item : Items()) icons.push_back(std::string("Cut50_Icon").append(item.name));
    manager->UIChooseItem = ChallengeSceneKit::Picker(canvas, icons, kVideoLocked, "video_cut50_");
    engine.EndActivationBatch();
}

// There is a single piece of meat, so it is built right away and given to the manager as objCut,
// with no factories and no picker.
void Cut50SceneBuilder::BuildMeat(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    engine::Camera* camera = nullptr;
    SceneObject* canvas = nullptr;
    Cut50Manager* manager = BuildCommon(scene, true, camera, canvas);
    // The same constant is the mass given to MakeItem, so the manager's total and the body's mass
    // agree. Change them together.
    manager->meatMass = kMeatKilograms;
    // The hook reaches from 4.95 down to 2.45 and so overlaps the meat's top edge at 2.6. Its
    // lower order puts it behind the meat.
    SceneKit::SpriteAt(scene.CreateObject("Hook"), "Sprite", "Cut50_Hook", {0, kMeatY + 4.1f, 0}, 1);
    manager->objCut =
        MakeItem(manager->gameObject(), "Meat", "Cut50_Meat", kMeat, kMeatKilograms, {0, kMeatY, 0});
    SceneObject* scale = scene.CreateObject("Scale");
    // The plate is 0.5 high, so its top surface lies exactly at kScaleY, and the foot's top meets
    // the plate's underside at kScaleY - 0.5.
    SceneKit::SpriteAt(scale, "Plate", "Cut50_Scale", {0, Cut50Manager::kScaleY - 0.25f, 0}, 2);
    SceneKit::SpriteAt(scale, "Foot", "Cut50_ScaleFoot", {0, Cut50Manager::kScaleY - 1.15f, 0}, 2);
    // In this scene txt1 serves as the scale's display: it is moved onto the foot, coloured green
    // and starts at 0.
    manager->txt1->transform()->setPosition({0, Cut50Manager::kScaleY - 1.15f, -1});
    manager->txt1->color = Color(0.6f, 1.0f, 0.6f, 1);
    manager->txt1->text = std::to_string(0);
    SceneObject* butcher = scene.CreateObject("Butcher");
    butcher->transform()->setPosition({-4.2f, -6.4f, 0});
    SceneKit::SpriteAt(butcher, "Sprite", "Cut50_Butcher", {0, 0, 0}, 1);
    manager->aniButcher = butcher;

    SceneObject* knife = scene.CreateObject("Knife");
    // The origin is again the blade's tip, here pointing right and resting at x -2.5, just left of
    // the meat's widest point at -2.2.
    knife->transform()->setPosition({-2.5f, kMeatKnifeY, 0});
    SceneKit::SpriteAt(knife, "Blade", "Cut50_BladeFlat", {-0.8f, 0, 0}, 8);
    SceneKit::SpriteAt(knife, "Handle", "Cut50_HandleFlat", {-2.1f, 0, 0}, 8);
    SceneObject* dash = SceneKit::SpriteAt(knife, "Dash", "Cut50_Dash", {2.5f, 0, 0}, 7)->gameObject();
    // The sprite is an upright line, so it is turned to lie flat. At 5.0 long it covers x from
    // -2.5 to 2.5, the meat's whole width.
    dash->transform()->setLocalEulerAngles({0, 0, 90});
    dash->transform()->setLocalScale({1, 5.0f, 1});
    manager->objDash = dash;
    manager->pointKnife = knife;
    // The sideways version of the stroke: done is called when the tip reaches 4.2 after 0.35 s,
    // and the return starts at 0.45 s, once the first tween is over. It ends at the resting x of
    // -2.5, which must match the start position.
    manager->knifeMove = [](SceneObject* k, std::function<void()> done) {
        engine::Tweens::DOMoveX(k->transform(), 4.2f, 0.35f).OnComplete(std::move(done));
        engine::Tweens::DOMoveX(k->transform(), -2.5f, 0.3f).SetDelay(0.45f);
    };
    auto* mover = scene.CreateObject("MoveUpDown")->AddComponent<KnifeMoveUpDown>();
    mover->pointMove = knife;
    mover->camera = camera;
    // The limits work out as -4.2 and 2.4, each 0.2 inside the meat's ends at -4.4 and 2.6, so a
    // cut within them meets the meat.
    mover->limitDown = kMeatY - 3.8f;
    mover->limitUp = kMeatY + 2.8f;
    manager->moveUpDown = mover;

    SceneObject* target =
        UiFactory::AddPanel(canvas, "Target", UiPlacement::At({0.5f, 1.0f}, {0, -460}, {440, 130}));
    UiFactory::AddImage(target, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(target, "Caption", UiPlacement::Center({0, 38}, {400, 46}), "CUT OFF", 34);
    manager->txtTarget =
        UiFactory::AddLabel(target, "TxtTarget", UiPlacement::Center({0, -22}, {400, 76}), "", 60);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Cut50
