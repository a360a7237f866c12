/*
 * Assembles the whole spinner scene in code: Build registers plain coloured sprites, creates the
 * game, the controller and the canvas, and wires them together through public fields.
 * SpinnerController does not know how a design looks; it receives MakeDesign as a function
 * together with the number of designs. The design table also feeds the sprite names and the
 * picker's icons, so one index means the same design throughout. Sprites must be registered first,
 * because the later steps refer to them by name.
 */
#include "minigames/challenge/spinner/SpinnerSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/SidePickerKit.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/spinner/SpinnerController.h"

namespace Challenge::Spinner {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

struct Design {
    const char* name;
    Color arms;
    Color caps;
};
// The order matters: the index into this table is the n of MakeDesign, and the picker's icons and
// kVideoLocked follow the same order. A new design needs a new entry in kVideoLocked and a higher
// kDesignCount.
const Design kDesigns[] = {
    {"Classic", {0.2f, 0.5f, 0.95f, 1}, {0.85f, 0.85f, 0.9f, 1}},
    {"Fire", {0.95f, 0.35f, 0.15f, 1}, {1.0f, 0.8f, 0.2f, 1}},
    {"Mint", {0.3f, 0.85f, 0.6f, 1}, {0.95f, 0.95f, 0.95f, 1}},
    {"Night", {0.35f, 0.25f, 0.55f, 1}, {0.6f, 0.9f, 1.0f, 1}},
};
constexpr int kDesignCount = 4;
// One flag per design, so here Classic and Fire are false while Mint and Night are true.
const std::vector<bool> kVideoLocked = {false, false, true, true};
constexpr float kCountdownSeconds = 15.0f;
constexpr int kTurnsMin = 8;
constexpr int kTurnsMax = 13;

void RegisterSprites(engine::Engine& engine) {
    for (const Design& d : kDesigns) {
        SceneKit::UnitSprite(engine, std::string("Spinner_Arm").append(d.name), {0.9f, 1.9f}, d.arms);
        SceneKit::UnitSprite(engine, std::string("Spinner_Cap").append(d.name), {1.3f, 1.3f}, d.caps);
        SceneKit::UnitSprite(engine, std::string("Spinner_Icon").append(d.name), {1.6f, 1.6f}, d.arms);
    }
    SceneKit::UnitSprite(engine, "Spinner_Hub", {1.1f, 1.1f}, {0.9f, 0.9f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "Spinner_Fx", {5.6f, 0.25f}, {1.0f, 1.0f, 1.0f, 0.25f});
    SceneKit::UnitSprite(engine, "Spinner_ItemBG", {2, 2}, {0.95f, 0.95f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "Spinner_ItemBGSelected", {2, 2}, {1.0f, 0.8f, 0.2f, 1});
}

// Builds one complete spinner under parent and returns its SpinePart. The arms hang from the
// PointRotate child, not from the root, so turning pointRotate spins the figure while the root
// keeps its own placement. n is not checked and must lie in 0 to kDesignCount - 1.
SpinePart* MakeDesign(SceneObject* parent, int n) {
    const Design& d = kDesigns[n];
    SceneObject* root = parent->CreateChild(std::string("SpinePart_").append(d.name));
    auto* part = root->AddComponent<SpinePart>();
    SceneObject* rotate = root->CreateChild("PointRotate");
    for (int arm = 0; arm < 3; ++arm) {
        SceneObject* pivot = rotate->CreateChild(std::string("Arm").append(std::to_string(arm)));
        // Turning the pivot rather than the sprites lets each arm use the same local offsets: the
        // pivots stand at 0, 120 and 240 degrees. The body is 1.9 long and centred at 0.95, so it
        // runs from the middle out to 1.9, and the cap centred at 1.8 covers its tip.
        pivot->transform()->setLocalEulerAngles({0, 0, 120.0f * static_cast<float>(arm)});
        SceneKit::SpriteAt(pivot, "Body", std::string("Spinner_Arm").append(d.name), {0, 0.95f, 0}, 1);
        SceneKit::SpriteAt(pivot, "Cap", std::string("Spinner_Cap").append(d.name), {0, 1.8f, 0}, 2);
    }
    SceneKit::SpriteAt(rotate, "Hub", "Spinner_Hub", {0, 0, 0}, 3);
    part->pointRotate = rotate;
    return part;
}

}  // namespace

void SpinnerSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The batch stays open until all fields below are set, so that components find their
    // references in place once they are activated.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    ChallengeSceneKit::Camera(scene, 8.0f, {0.14f, 0.16f, 0.22f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Spine";
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    auto* spinner = scene.CreateObject("SpinnerController")->AddComponent<SpinnerController>();
    spinner->game = game;
    // Left of the skin column, whose slide button reaches in from the right.
    spinner->transform()->setPosition({-1.3f, 0, 0});
    spinner->missionCount = TapSceneParts::Counter(canvas, kTurnsMin, kTurnsMax);
    spinner->designCount = kDesignCount;
    spinner->makeDesign = MakeDesign;
    spinner->soundAll = SceneKit::Sounds(scene, "SoundAll", {"Spinner_Loop"});
    spinner->objFxRotate =
        SceneKit::SpriteAt(spinner->gameObject(), "FxRotate", "Spinner_Fx", {0, 0, 0}, 0)->gameObject();
    spinner->objFxRotate->SetActive(false);
    SceneObject* tut =
        UiFactory::AddPanel(canvas, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {900, 110}));
    // The hint lies over the area where the player drags, so neither its background nor its label
    // may catch the touch.
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Drag in a circle to spin", 50)
        ->raycastTarget = false;
    tut->SetActive(false);
    spinner->objTut = tut;
    // SidePickerKit::Build fills this in besides returning the picker, so it can be handed to the
    // controller only after that call.
    UILeftMove* slide = nullptr;
    std::vector<std::string> icons;
    for (const Design& d : kDesigns) icons.push_back(std::string("Spinner_Icon").append(d.name));
    spinner->uIChooseItem = SidePickerKit::Build(canvas, icons, kVideoLocked, "video_spinner_",
                                                 {"Spinner_ItemBG", "Spinner_ItemBGSelected"}, slide);
    spinner->uILeftMove = slide;
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::Spinner
