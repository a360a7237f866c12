/*
 * Builds the X-ray scene and wires XRayManager to it. Build registers the sprites, sets up camera,
 * countdown and picker, then the manager, and last the draggable machine with its window.
 * BuildSubject is passed on as a callback and runs when the manager changes subject. The subject's
 * number ties the parts together: it indexes kSubjects, the picker's icons and the video locks, so
 * their order must agree.
 */
#include "minigames/challenge/xray/XRaySceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/utilities/movers/MoveAll.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/xray/XRayManager.h"
#include "minigames/challenge/xray/XRayPart.h"

namespace Challenge::XRay {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

struct Subject {
    const char* name;
    Color outside;
    Color inside;
    // The looks are 6 by 6, so each coordinate must stay within 3 of the centre to lie on the
    // subject.
    Vector2 spot;  // the hidden spot, from the subject's centre
};

// The subjects in picker order; the last two wait behind a rewarded video.
const Subject kSubjects[] = {
    {"Gift", {0.93f, 0.35f, 0.42f, 1}, {0.55f, 0.85f, 1.0f, 1}, {1.2f, 1.0f}},
    {"Suitcase", {0.55f, 0.36f, 0.22f, 1}, {0.6f, 1.0f, 0.75f, 1}, {-1.2f, -1.0f}},
    {"Teddy", {0.8f, 0.6f, 0.35f, 1}, {0.95f, 0.95f, 0.6f, 1}, {0.0f, 1.8f}},
    {"Robot", {0.5f, 0.55f, 0.65f, 1}, {1.0f, 0.7f, 0.95f, 1}, {-0.8f, 0.4f}},
};
// Must match the rows of kSubjects and the flags below; BuildSubject indexes the table without a
// check.
constexpr int kSubjectCount = 4;
const std::vector<bool> kVideoLocked = {false, false, true, true};
constexpr float kCountdownSeconds = 20.0f;

void RegisterSprites(engine::Engine& engine) {
    for (int i = 0; i < kSubjectCount; ++i) {
        const Subject& s = kSubjects[i];
        SceneKit::UnitSprite(engine, std::string("XRay_Out_") + s.name, {6, 6}, s.outside);
        SceneKit::UnitSprite(engine, std::string("XRay_In_") + s.name, {6, 6}, s.inside);
        SceneKit::UnitSprite(engine, std::string("XRay_Icon_") + s.name, {1.6f, 1.6f}, s.outside);
    }
    SceneKit::UnitSprite(engine, "XRay_Spot", {0.6f, 0.6f}, {0.2f, 0.2f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "XRay_Machine", {3.4f, 2.4f}, {0.2f, 0.24f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "XRay_View", {2.8f, 1.8f}, {0.3f, 0.9f, 1.0f, 0.35f});
    // Both bar sprites are 1 by 1, so their scale is also their size; SetFill relies on this when
    // it scales by width.
    SceneKit::UnitSprite(engine, "XRay_BarBack", {1, 1}, {0.1f, 0.1f, 0.15f, 0.8f});
    SceneKit::UnitSprite(engine, "XRay_Bar", {1, 1}, {0.3f, 1.0f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "XRay_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "XRay_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

XRayPart* BuildSubject(SceneObject* parent, int n) {
    const Subject& s = kSubjects[n];
    SceneObject* root = parent->CreateChild(std::string("XRayPart_") + s.name);
    // Raises the subject, so a spot at (1.2, 1.0) ends up at (1.2, 2.5) in the scene while the
    // manager stands at the origin.
    root->transform()->setLocalPosition({0, 1.5f, 0});
    auto* part = root->AddComponent<XRayPart>();
    part->objOut =
        SceneKit::SpriteAt(root, "Out", std::string("XRay_Out_") + s.name, {0, 0, 0}, 0)->gameObject();
    part->spriteXRay = SceneKit::SpriteAt(root, "Inside", std::string("XRay_In_") + s.name, {0, 0, 0}, 1);
    // Partly see-through, so the outside look shows beneath it during the scan; ScanDone makes it
    // solid.
    part->spriteXRay->color.a = 0.6f;
    // This hides the spot as well, which is made its child below; XRayManager still reads the
    // spot's position meanwhile.
    part->spriteXRay->gameObject()->SetActive(false);
    // The spot is part of the inside look: only the scan shows it.
    SceneObject* spot = SceneKit::SpriteAt(part->spriteXRay->gameObject(), "PointCheck", "XRay_Spot",
                                           {s.spot.x, s.spot.y, 0}, 2)
                            ->gameObject();
    part->pointCheck = spot;
    // The bar needs a parent of its own: ScanDone hides the fill's parent, which would be the
    // whole subject if the fill hung on root.
    SceneObject* bar = root->CreateChild("ScanBar");
    auto* back = SceneKit::SpriteAt(bar, "Back", "XRay_BarBack", {0, -3.4f, 0}, 3);
    // A backing of 4.2 by 0.5 behind a fill of at most 4 by 0.35 leaves a thin rim on every side.
    back->transform()->setLocalScale({part->width + 0.2f, 0.5f, 1});
    part->scanBar = SceneKit::SpriteAt(bar, "Fill", "XRay_Bar", {0, -3.4f, 0}, 4)->gameObject();
    // Puts the fill in its empty state; without this it would start as a 1 by 1 square in the
    // middle of the bar.
    part->SetFill(0.0f);
    return part;
}

}  // namespace

void XRaySceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // XRayManager's Start needs the game, picker and builder, which are set only after
    // AddComponent.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = ChallengeSceneKit::Camera(scene, 10.0f, {0.12f, 0.16f, 0.24f, 1});

    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "XRay";
    game->indexKey = "index_xray";
    game->variantCount = kSubjectCount;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    engine::UiFactory::AddLabel(canvas, "Hint", engine::UiPlacement::At({0.5f, 1.0f}, {0, -460}, {900, 90}),
                                "Hold the scanner over the hidden spot", 44);

    std::vector<std::string> icons;
    // Icons follow kSubjects, since the picker's choice is used as the subject number.
    for (const Subject& s : kSubjects) icons.push_back(std::string("XRay_Icon_") + s.name);
    Pelican::UIChooseItem* picker = ChallengeSceneKit::Picker(canvas, icons, kVideoLocked, "video_xray_");
    picker->spriteBG = {"XRay_ItemBG", "XRay_ItemBGSelected"};
    // The game gets the object two levels above the picker component, so this line depends on the
    // hierarchy that Picker builds.
    game->pickerPanel = picker->transform()->parent()->parent()->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);

    SceneObject* managerObj = scene.CreateObject("XRayManager");
    auto* manager = managerObj->AddComponent<XRayManager>();
    manager->game = game;
    manager->uIChooseXRay = picker;
    manager->subjectCount = kSubjectCount;
    manager->buildSubject = BuildSubject;
    manager->soundAll = SceneKit::Sounds(scene, "SoundAll", {"XRay_Scan"});

    SceneObject* machine = scene.CreateObject("MachineScan");
    // It rests, and is dragged, above the item chooser (which sits above the bottom banner).
    machine->transform()->setPosition({0, -4.2f, 0});
    auto* body = machine->AddComponent<engine::SpriteRenderer>();
    body->sprite = engine::SpriteLibrary::Load("XRay_Machine");
    // Order 5, with the window at 6, keeps the machine above the subject's layers 0 to 4.
    body->sortingOrder = 5;
    manager->machineView = SceneKit::SpriteAt(machine, "View", "XRay_View", {0, 0, 0}, 6)->gameObject();
    auto* mover = machine->AddComponent<MoveAll>();
    // The vertical limits take in the rest position at -4.2 and the highest spot, at 1.5 + 1.8 =
    // 3.3.
    mover->limitDown = -4.5f;
    mover->limitUp = 5.5f;
    mover->limitLeftRight = 1.7f;
    mover->MainCamera = camera;
    mover->pointMove = machine;
    manager->machineScan = mover;
    engine.EndActivationBatch();
}

}  // namespace Challenge::XRay
