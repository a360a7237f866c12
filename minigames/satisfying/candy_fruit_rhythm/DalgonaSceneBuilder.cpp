#include "minigames/satisfying/candy_fruit_rhythm/DalgonaSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTimeBar.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"
#include "minigames/satisfying/candy_fruit_rhythm/NeedleMovement.h"

namespace Parvand::Game2 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kNeedleColors[] = {
    {0.75f, 0.75f, 0.8f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.35f, 0.55f, 1}, {0.3f, 0.6f, 0.95f, 1}};

void Sprite(engine::Engine& engine, const std::string& name, engine::Vector2 units, Color color) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    if (library.Contains(name)) return;
    engine::Sprite sprite(name, {units.x * 100.0f, units.y * 100.0f});
    sprite.color = color;
    library.Register(sprite);
}

std::string Indexed(const char* prefix, size_t i) {
    return std::string(prefix).append(std::to_string(i));
}

void RegisterSprites(engine::Engine& engine) {
    Sprite(engine, "Dalgona_Table", {9.5f, 17.0f}, {0.2f, 0.45f, 0.42f, 1});
    Sprite(engine, "Dalgona_Tin", {6.8f, 6.8f}, {0.72f, 0.72f, 0.76f, 1});
    Sprite(engine, "Dalgona_Disc", {6.0f, 6.0f}, {0.93f, 0.7f, 0.35f, 1});
    Sprite(engine, "Dalgona_PieceOut", {1.1f, 1.1f}, {0.86f, 0.6f, 0.28f, 1});
    Sprite(engine, "Dalgona_PieceIn", {1.6f, 1.6f}, {0.98f, 0.8f, 0.45f, 1});
    Sprite(engine, "Dalgona_CheckPoint", {0.22f, 0.22f}, {0.4f, 0.25f, 0.1f, 1});
    Sprite(engine, "Dalgona_Danger", {0.4f, 0.4f}, {0.85f, 0.15f, 0.15f, 1});
    Sprite(engine, "Dalgona_LidClosed", {7.0f, 7.0f}, {0.55f, 0.55f, 0.6f, 1});
    Sprite(engine, "Dalgona_LidOpen", {7.0f, 1.0f}, {0.55f, 0.55f, 0.6f, 1});
    for (size_t i = 0; i < std::size(kNeedleColors); ++i)
        Sprite(engine, Indexed("Dalgona_Needle", i), {0.25f, 2.2f}, kNeedleColors[i]);
    for (size_t i = 0; i < CandyShapes().size(); ++i)
        Sprite(engine, std::string("Dalgona_Shape_").append(CandyShapes()[i].name), {2.5f, 2.5f},
               {0.93f, 0.7f, 0.35f, 1});
    Sprite(engine, "Dalgona_TimeFill", {1, 1}, {0.95f, 0.45f, 0.3f, 1});
}

SceneObject* SpriteObject(SceneObject* parent, const std::string& name, const std::string& sprite,
                          engine::Vector3 at, int order) {
    SceneObject* obj = parent->CreateChild(name);
    obj->transform()->setLocalPosition(at);
    auto* r = obj->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Load(sprite);
    r->sortingOrder = order;
    return obj;
}

SoundAll* Sounds(engine::Scene& scene, const std::string& name, const std::vector<std::string>& clips) {
    SceneObject* obj = scene.CreateObject(name);
    auto* sounds = obj->AddComponent<SoundAll>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    sounds->fxSound = source;
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(scene.engine());
    for (const std::string& clip : clips) sounds->audioClips.push_back(library.Get(clip));
    return sounds;
}

// The tin, its lid, the candy holder, the needle and the cut line.
void BuildTable(engine::Scene& scene, DalgonaManager* m, engine::Camera* camera) {
    SceneObject* table = scene.CreateObject("Table");
    SpriteObject(table, "Background", "Dalgona_Table", {0, 0, 0}, -10);
    SpriteObject(table, "Tin", "Dalgona_Tin", {0, -0.5f, 0}, -5);
    SpriteObject(table, "Disc", "Dalgona_Disc", {0, -0.5f, 0}, 0);

    SceneObject* holder = scene.CreateObject("ChangeTheme");
    holder->transform()->setPosition({0, -0.5f, 0});
    auto* theme = holder->AddComponent<ChangeTheme>();
    theme->manager = m;
    for (size_t i = 0; i < CandyShapes().size(); ++i) theme->candyOrigins.push_back(static_cast<int>(i));
    for (size_t i = 0; i < std::size(kNeedleColors); ++i)
        theme->needleSprites.push_back(Indexed("Dalgona_Needle", i));
    m->changeTheme = theme;

    SceneObject* line = scene.CreateObject("DrawLine");
    auto* draw = line->AddComponent<DrawLine>();
    auto* poly = line->AddComponent<engine::Polyline>();
    poly->Thickness = 0.12f;
    poly->color = {0, 1, 0, 1};
    poly->sortingOrder = 6;
    draw->polyline = poly;
    draw->manager = m;
    m->drawLine = draw;

    // The needle's point is its object; the body rises above it.
    SceneObject* needle = scene.CreateObject("Needle");
    needle->transform()->setPosition({0, 1.1f, 0});
    auto* move = needle->AddComponent<NeedleMovement>();
    move->checkLine = m;
    move->mainCamera = camera;
    SceneObject* body = SpriteObject(needle, "Body", "Dalgona_Needle0", {0.35f, 1.0f, 0}, 10);
    body->transform()->setLocalEulerAngles({0, 0, -18.0f});
    theme->renderNeedle = body->GetComponent<engine::SpriteRenderer>();
    draw->needleTransform = needle;
    m->needleMovement = move;

    SceneObject* lid = scene.CreateObject("LidAnim");
    auto* lidAnim = lid->AddComponent<LidAnim>();
    lidAnim->objOpenFirst = SpriteObject(lid, "LidClosed", "Dalgona_LidClosed", {0, -0.5f, 0}, 20);
    lidAnim->objOpenAnim = SpriteObject(lid, "LidOpen", "Dalgona_LidOpen", {0, 3.6f, 0}, -6);
    lidAnim->objOpenAnim->SetActive(false);
    m->lidAnim = lidAnim;
}

void BuildHud(SceneObject* canvas, engine::Scene& scene, DalgonaManager* m) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = DalgonaManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        hud, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {600, 100}), "LEVEL 1", 70);
    m->levelControl = level;

    SceneObject* bar =
        UiFactory::AddPanel(hud, "MissionTimeBar", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {640, 44}));
    UiFactory::AddImage(bar, "Back", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.15f, 0.8f))->raycastTarget =
        false;
    auto* time = bar->AddComponent<MissionTimeBar>();
    time->totalTime = DalgonaSceneBuilder::kMissionSeconds;
    time->fillImage = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(6), "Dalgona_TimeFill");
    time->fillImage->type = engine::Image::Type::Filled;
    time->fillImage->raycastTarget = false;
    m->missionTime = time;

    SceneObject* tut =
        UiFactory::AddPanel(hud, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {960, 110}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Drag the needle along the shape", 48)
        ->raycastTarget = false;
    tut->SetActive(false);
    m->objTut = tut;
}

}  // namespace

void DalgonaSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("DalgonaCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.2f, 0.45f, 0.42f, 1};

    auto* m = scene.CreateObject("DalgonaManager")->AddComponent<DalgonaManager>();
    BuildTable(scene, m, camera);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DalgonaCanvas", -1);
    BuildHud(canvas, scene, m);
    m->soundAll =
        Sounds(scene, "SoundAll", {"Dalgona_Break", "Dalgona_Tap", "Dalgona_LidOpen", "Dalgona_Shatter"});
    m->soundLoopMove = Sounds(scene, "SoundLoopMove", {"Dalgona_Scrape"});

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (const CandyShape& shape : CandyShapes())
        chooser->spriteSkin.push_back(library.Get(std::string("Dalgona_Shape_").append(shape.name)));
    chooser->textVideo = "video_skin_dalgona";
    chooser->textNameLvl = "dalgona";
    m->changeTheme->uIChooseSkinAll = chooser;
    m->uiRevive = Pelican::BuildUiRevive(screens);
    m->uIGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    lose->levelControl = m->levelControl;
    m->uILoseNormal = lose;
    engine.EndActivationBatch();
}

}  // namespace Parvand::Game2
