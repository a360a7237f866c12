#include "minigames/brainrot_voice/save_doge/SaveDogeSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/save_doge/DrawLine.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeManager.h"
#include "minigames/brainrot_voice/save_doge/SaveDogeMaps.h"

namespace TobiRK::SaveDoge {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kInk{0.15f, 0.2f, 0.55f, 1};
// The looks of the choosable characters.
const std::vector<Color> kCharacters = {Color(0.95f, 0.75f, 0.45f, 1), Color(1, 1, 1, 1),
                                        Color(0.35f, 0.25f, 0.2f, 1), Color(0.95f, 0.55f, 0.75f, 1),
                                        Color(0.55f, 0.75f, 1, 1)};

SoundAll* Sounds(engine::Scene& scene, const char* name, const std::vector<std::string>& clips) {
    SceneObject* o = scene.CreateObject(name);
    auto* source = o->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* sounds = o->AddComponent<SoundAll>();
    sounds->fxSound = source;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(scene.engine());
    for (const std::string& clip : clips) sounds->audioClips.push_back(library.Get(clip));
    return sounds;
}

engine::Camera* BuildCamera(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("SaveDogeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color(0.62f, 0.85f, 0.98f, 1);
    return camera;
}

SceneObject* Cap(engine::Scene& scene, const char* name) {
    SceneObject* o = scene.CreateObject(name);
    o->transform()->setLocalScale({0.26f, 0.26f, 1});
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load("SaveDoge_CapCircle");
    r->sortingOrder = 9;
    o->SetActive(false);
    return o;
}

DrawLine* BuildLine(engine::Scene& scene, engine::Camera* camera) {
    SceneObject* lineObj = scene.CreateObject("Line");
    auto* polyline = lineObj->AddComponent<engine::Polyline>();
    polyline->Thickness = DrawLine::kThickness;
    polyline->color = kInk;
    polyline->sortingOrder = 8;
    auto* line = scene.CreateObject("DrawLine")->AddComponent<DrawLine>();
    line->polyline = polyline;
    line->currentLine = lineObj;
    line->mainCamera = camera;
    line->obstacleMask = 1 << kObstacleLayer;
    line->objCircleFakeFirst = Cap(scene, "CircleFirst");
    line->objCircleFakeEnd = Cap(scene, "CircleEnd");
    line->soundAllLoop = Sounds(scene, "SoundAllLoop", {"SaveDoge_Draw", "SaveDoge_Buzz"});
    return line;
}

void BuildGameplayUi(engine::Scene& scene, SceneObject* canvas, SaveDogeManager* manager) {
    SceneObject* ui = UiFactory::AddPanel(canvas, "UiGameplay", UiPlacement::Stretch());
    manager->objUiGameplay = ui;
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = SaveDogeManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        ui, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {600, 100}), "LEVEL 1", 72);
    level->levelText->raycastTarget = false;
    manager->levelControl = level;
    SceneObject* bar =
        UiFactory::AddImage(ui, "LengthBar", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {620, 44}),
                            Color(0.1f, 0.1f, 0.2f, 0.6f))
            ->gameObject();
    bar->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Image* fill = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(6), kInk);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    manager->imgDisLine = fill;
    engine::Text* first =
        UiFactory::AddLabel(ui, "ObjLevelFirst", UiPlacement::At({0.5f, 1.0f}, {0, -440}, {1000, 110}),
                            "DRAW ONE LINE TO PROTECT THE DOG!", 50);
    first->raycastTarget = false;
    manager->objLevelFirst = first->gameObject();
    engine::Text* time = UiFactory::AddLabel(ui, "TextTimeSave",
                                             UiPlacement::At({0.5f, 1.0f}, {0, -440}, {300, 150}), "8", 120);
    time->raycastTarget = false;
    time->gameObject()->SetActive(false);
    manager->textTimeSave = time;
    manager->btnTutVideo =
        UiFactory::AddButton(ui, "BtnTutVideo", UiPlacement::At({1.0f, 0.0f}, {-150, 160}, {220, 130}),
                             "HINT", {}, Color(0.95f, 0.45f, 0.6f, 1));
    engine::Ref<SaveDogeManager> self(manager);
    manager->btnTutVideo->onClick.AddListener([self] {
        if (self) self->OnClickBtnTutVideo();
    });
}

}  // namespace

void SaveDogeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (!library.Contains("SaveDoge_CapCircle")) {
        engine::Sprite cap("SaveDoge_CapCircle", {100, 100});
        cap.color = kInk;
        library.Register(cap);
    }
    for (size_t i = 0; i < kCharacters.size(); ++i) {
        std::string name = "SaveDoge_Character";
        name.append(std::to_string(i));
        if (library.Contains(name)) continue;
        engine::Sprite look(name, {100, 100});
        look.color = kCharacters[i];
        library.Register(look);
    }
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::Camera* camera = BuildCamera(scene);
    auto* manager = scene.CreateObject("SaveDogeManager")->AddComponent<SaveDogeManager>();
    manager->buildMap = BuildSaveDogeMap;
    manager->mapCount = static_cast<int>(SaveDogeMaps().size());
    manager->skeletonsCharacter = kCharacters;
    manager->soundAll =
        Sounds(scene, "SoundAll",
               {"SaveDoge_Hurt", "SaveDoge_Lava", "SaveDoge_Poison", "SaveDoge_BeeDie", "SaveDoge_Win"});
    BuildLine(scene, camera);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "SaveDogeCanvas", -1);
    BuildGameplayUi(scene, canvas, manager);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    for (size_t i = 0; i < kCharacters.size(); ++i) {
        std::string name = "SaveDoge_Character";
        chooser->spriteSkin.push_back(library.Get(name.append(std::to_string(i))));
    }
    chooser->textVideo = "video_skin_save_doge";
    chooser->textNameLvl = "save_doge";
    manager->uIChooseSkinAll = chooser;
    manager->uIWin = Pelican::BuildUIGameWin(screens);
    manager->uILose = Pelican::BuildUILoseNormal(screens);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::SaveDoge
