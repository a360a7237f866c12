/*
 * Assembles the puzzle's scene in code and wires it to a DrawManager. Build registers the level
 * templates, then creates the camera, stroke, sound, HUD and win screen through the helpers and
 * stores each in the manager's fields. No level is made here: the manager receives only the
 * template paths and instantiates one of them in its Start.
 */
#include "minigames/makeup/drawpuzzle/DrawPuzzleSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/makeup/drawpuzzle/DrawLevels.h"
#include "minigames/makeup/drawpuzzle/DrawManager.h"

namespace TobiRK::Minigame::DrawPuzze {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kInk{0.2f, 0.3f, 0.75f, 1};
const Color kPanel{0.18f, 0.15f, 0.3f, 0.85f};

engine::Camera* BuildCamera(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("DrawPuzzleCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // A starting value that DrawManager::AdjustCamera replaces once the screen's aspect is known;
    // at the default target aspect of 0.5625 the result is the same 9.6.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color(0.55f, 0.75f, 0.92f, 1);
    return camera;
}

engine::Polyline* BuildStroke(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("Stroke");
    auto* line = obj->AddComponent<engine::Polyline>();
    line->Thickness = 0.26f;
    line->color = kInk;
    // Above the level's own drawing, whose highest order is 5 for the marks, so the player's line
    // is not hidden by a wall or ring.
    line->sortingOrder = 8;
    return line;
}

SoundAll* BuildSound(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("SoundAllLoop");
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;  // the drawing sound runs for as long as the finger is down
    auto* sound = obj->AddComponent<SoundAll>();
    sound->fxSound = source;
    sound->audioClips = {engine::AudioClipLibrary::Of(scene.engine()).Get("DrawPuzzleDraw")};
    return sound;
}

// The level label, the line that says what to do, and the hint button, clear of the hub's bar.
void BuildHud(engine::Scene& scene, SceneObject* canvas, DrawManager* manager) {
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The key has to be in place before DrawManager::Start calls Init on this component and reads
    // its levelNow.
    level->LEVEL_KEY = DrawManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        canvas, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {600, 100}), "LEVEL 1", 72);
    level->levelText->raycastTarget = false;
    manager->levelControl = level;
    SceneObject* tip =
        UiFactory::AddImage(canvas, "Tip", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {900, 110}), kPanel)
            ->gameObject();
    // The tip and its text take no pointer hits, so a touch on them is not held back from the
    // puzzle underneath.
    tip->GetComponent<engine::Image>()->raycastTarget = false;
    UiFactory::AddLabel(tip, "Text", UiPlacement::Stretch(10), "One line through every dot!", 46)
        ->raycastTarget = false;
    manager->btnHint =
        UiFactory::AddButton(canvas, "BtnHint", UiPlacement::At({1.0f, 0.0f}, {-150, 160}, {220, 130}),
                             "HINT", {}, Color(0.95f, 0.45f, 0.6f, 1));
    // Hidden until DrawManager::Start has chosen a level; it stays hidden on the first level and
    // when no level could be made.
    manager->btnHint->gameObject()->SetActive(false);
}

}  // namespace

// The manager is wired inside the activation batch because its Start reads drawLevels, m_camera,
// levelControl and btnHint. Moving an assignment behind EndActivationBatch risks Start seeing an
// empty field, and an empty drawLevels ends the round with an error.
void DrawPuzzleSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    std::vector<std::string> levels = RegisterDrawLevels(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = BuildCamera(scene);
    auto* manager = scene.CreateObject("DrawManager")->AddComponent<DrawManager>();
    manager->drawLevels = std::move(levels);
    manager->m_camera = camera;
    manager->polyline = BuildStroke(scene);
    manager->soundAllLoop = BuildSound(scene);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DrawPuzzleCanvas", -1);
    BuildHud(scene, canvas, manager);
    // The win screen gets a sub-canvas with its own order of 5, to lie over the label, tip and
    // hint button on the main canvas.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    manager->uIGameWin = Pelican::BuildUIGameWin(screens);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::DrawPuzze
