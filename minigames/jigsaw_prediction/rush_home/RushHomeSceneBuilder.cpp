/*
 * Builds the whole scene in code: sprites, camera, manager, gameplay, sounds, HUD and screens.
 * Build registers the sprites first, then creates the objects and connects them inside one
 * activation batch. It does not create a level itself but gives the manager a buildLevel callback,
 * which leads to BuildLevel when the manager starts. BuildLevel turns the plain layout data into
 * components and leaves characters and house sprites to LevelManager::UpdateTheme, because they
 * depend on the chosen theme.
 */
#include "minigames/jigsaw_prediction/rush_home/RushHomeSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/jigsaw_prediction/rush_home/Hazards.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeData.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeGameplay.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomeManager.h"
#include "minigames/jigsaw_prediction/rush_home/RushHomePieces.h"

namespace Minigames::TobiRK::RushHome {

namespace {

// The monsters' skeleton: idle, run and scare.
engine::SkeletonDataAsset MonsterSkeleton() {
    // Built on the first call and then shared by all monsters, so changing the asset for one would
    // change it for the rest.
    static const engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("rush_monster");
        d->AddBone("root");
        d->AddAnimation("1-idle", 1.0f);
        d->AddAnimation("2-run", 0.6f);
        d->AddAnimation("3-scare", 0.8f);
        return d;
    }();
    return data;
}

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

SceneObject* Obj(engine::Engine& e, const std::string& name, engine::Transform* parent, Vector2 at) {
    SceneObject* o = e.CreateObject(name, parent);
    // Layout coordinates are positions in the level, not offsets from the parent. That is why a
    // piece can sit under its start point and still be given its own layout position unchanged.
    o->transform()->setPosition({at.x, at.y, 0});
    return o;
}

SceneObject* BoxLook(engine::Engine& e, const std::string& name, engine::Transform* parent,
                     const LevelBox& box, const std::string& sprite, int order) {
    SceneObject* o = Obj(e, name, parent, box.centre);
    // The box size is used directly as the scale, so the sprite should be one unit wide and high
    // for the picture to match the box that the game tests.
    o->transform()->setLocalScale({box.size.x, box.size.y, 1});
    SceneKit::Draw(o, sprite, order);
    return o;
}

std::string Numbered(const char* word, size_t i) {
    std::string name = word;
    name.append(std::to_string(i));
    return name;
}

SoundAll* Sounds(engine::Scene& scene, const std::string& name, const std::vector<std::string>& clips,
                 bool loop) {
    SoundAll* player = SceneKit::Sounds(scene, name, clips);
    // The audio source and the player each hold a loop flag, and the two are set together so that
    // they agree.
    player->fxSound->loop = loop;
    player->isPlayLoop = loop;
    return player;
}

void BuildHud(SceneObject* canvas, RushHomeManager* manager, LevelControl* level) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    engine::Text* label = UiFactory::AddLabel(
        hud, "LevelText", UiPlacement::At({0.5f, 1.0f}, {0, -70}, {600, 100}), "LEVEL 1", 64);
    // The label lets touches through, so it does not block drawing on the board behind it.
    label->raycastTarget = false;
    level->levelText = label;
    // Under the in-game bar's HOME and NEXT, which take the top corners.
    UiFactory::AddLabel(hud, "TxtGuide", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {1000, 70}),
                        "Draw each one home to its own colour", 40)
        ->raycastTarget = false;
    // The button's callback holds a Ref and tests it, so a click does nothing once the manager is
    // gone.
    engine::Ref<RushHomeManager> ref(manager);
    // The button sits in the bottom right corner, 30 units above the band kept for the banner.
    engine::Button* hint = UiFactory::AddButton(
        hud, "BtnHint", UiPlacement::At({1.0f, 0.0f}, {-60, kBannerBandHeight + 30.0f}, {260, 130}), "HINT",
        [ref] {
            if (ref) ref->OnClickBtnHint();
        },
        Color(0.98f, 0.62f, 0.2f, 1));
    UiFactory::AddImage(hint->gameObject(), "icon_video", UiPlacement::At({1, 1}, {10, 10}, {60, 60}),
                        "icon_video")
        ->raycastTarget = false;
    // The manager needs this reference to hide the button once the hint has been shown.
    manager->btnHint = hint;
}

}  // namespace

// Sprites are found by name later, so a name registered here must match letter for letter wherever
// it is asked for. Three themes in four colours with three pictures each give 36 themed sprites,
// followed by the shared ones.
void RushHomeSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    const std::pair<const char*, Color> colours[] = {{"Red", {0.92f, 0.25f, 0.25f, 1}},
                                                     {"Blue", {0.25f, 0.5f, 0.95f, 1}},
                                                     {"Green", {0.25f, 0.8f, 0.35f, 1}},
                                                     {"Yellow", {1.0f, 0.82f, 0.15f, 1}}};
    struct ThemeLook {
        const char* word;
        const char* shape;
        float shade;
    };
    const ThemeLook themes[] = {{"Dog", "_Round", 1.0f}, {"Cat", "_Star", 0.9f}, {"Frog", "_Heart", 0.8f}};
    for (const auto& [theme, shape, shade] : themes)
        for (const auto& [name, c] : colours) {
            // For the Dog theme in red the suffix is "Dog_Red", which gives
            // "Rush_CharDog_Red_Round", "Rush_HouseDog_Red_Home" and "Rush_HouseLitDog_Red_Home".
            std::string suffix = theme;
            suffix.append("_").append(name);
            // The shade darkens the colour but not its alpha: the red part 0.92 becomes 0.92 * 0.8
            // = 0.736 for Frog.
            Color body{c.r * shade, c.g * shade, c.b * shade, 1};
            SceneKit::Sprite(library, "Rush_Char" + suffix + shape, {90, 90}, body);
            SceneKit::Sprite(library, "Rush_House" + suffix + "_Home", {140, 140}, body);
            // The lit house is mixed halfway to white, so a part of 0.25 becomes 0.625. It starts
            // from the unshaded colour and is therefore equally bright in all three themes.
            SceneKit::Sprite(library, "Rush_HouseLit" + suffix + "_Home", {150, 150},
                             Color(0.5f + 0.5f * c.r, 0.5f + 0.5f * c.g, 0.5f + 0.5f * c.b, 1));
        }
    SceneKit::Sprite(library, "Rush_Wall", {100, 100}, Color(0.42f, 0.34f, 0.28f, 1));
    SceneKit::Sprite(library, "Rush_Trap", {100, 100}, Color(0.55f, 0.1f, 0.6f, 0.85f));
    SceneKit::Sprite(library, "Rush_Monster_Round", {100, 100}, Color(0.45f, 0.25f, 0.5f, 1));
    SceneKit::Sprite(library, "Rush_Switch_Round", {90, 90}, Color(0.95f, 0.95f, 0.95f, 1));
    SceneKit::Sprite(library, "Rush_TutDot_Round", {24, 24}, Color(1, 1, 1, 0.85f));
    SceneKit::Sprite(library, "Rush_FxHeart_Heart", {90, 90}, Color(1.0f, 0.45f, 0.6f, 1));
    SceneKit::Sprite(library, "Rush_FxStar_Star", {90, 90}, Color(1.0f, 0.9f, 0.3f, 1));
    SceneKit::Sprite(library, "Rush_FxFight_Star", {160, 160}, Color(1.0f, 0.6f, 0.1f, 1));
    SceneKit::Sprite(library, "Rush_FxPoison_Round", {140, 140}, Color(0.5f, 0.9f, 0.2f, 0.8f));
    SceneKit::Sprite(library, "Rush_FxMonster_Star", {140, 140}, Color(0.8f, 0.3f, 0.9f, 1));
    SceneKit::Sprite(library, "Rush_Ground", {100, 100}, Color(0.55f, 0.78f, 0.45f, 1));
}

LevelManager* RushHomeSceneBuilder::BuildLevel(engine::Engine& e, engine::Transform* parent,
                                               const RushHomeLevel& data) {
    SceneObject* root = e.CreateObject("Level", parent);
    auto* level = root->AddComponent<LevelManager>();
    // The boxes are kept as data for the game, while BoxLook below only draws them; both read the
    // same lists, so picture and rule stay in step.
    level->obstacles = data.obstacles;
    level->traps = data.traps;
    for (size_t i = 0; i < data.obstacles.size(); ++i)
        BoxLook(e, Numbered("VatChan_", i), root->transform(), data.obstacles[i], "Rush_Wall", 2);
    for (size_t i = 0; i < data.traps.size(); ++i)
        BoxLook(e, Numbered("Trap_", i), root->transform(), data.traps[i], "Rush_Trap", 2);
    for (size_t i = 0; i < data.startPoints.size(); ++i) {
        const StartPointLayout& layout = data.startPoints[i];
        SceneObject* house = Obj(e, Numbered("EndPoint_", i), root->transform(), layout.house);
        auto* end = house->AddComponent<EndPoint>();
        end->pointColor = layout.color;
        // A start point stands at its first character; one without characters falls back to the
        // house position, as front() must not be called on an empty list.
        Vector2 first = layout.pieces.empty() ? layout.house : layout.pieces.front();
        SceneObject* pointObj = Obj(e, Numbered("StartPoint_", i), root->transform(), first);
        auto* point = pointObj->AddComponent<StartPoint>();
        point->pointColor = layout.color;
        point->endPoint = end;
        for (size_t k = 0; k < layout.pieces.size(); ++k) {
            SceneObject* pieceObj = Obj(e, Numbered("Piece_", k), pointObj->transform(), layout.pieces[k]);
            auto* piece = pieceObj->AddComponent<Piece>();
            // The rotate180 list may be shorter than the list of pieces; those beyond its end are
            // not turned.
            piece->isRotate180 = k < layout.rotate180.size() && layout.rotate180[k];
            point->pieces.emplace_back(piece);
        }
        // The path line lives in world space under the gameplay.
        SceneObject* lineObj = e.CreateObject("Line", parent);
        auto* line = lineObj->AddComponent<engine::Polyline>();
        line->sortingOrder = 8;
        point->linePolyline = line;
        SceneObject* tut = Obj(e, "TutLine", pointObj->transform(), first);
        // Starts at 1 because each step joins a point to the one before it, so a list of fewer
        // than two points draws no dots.
        for (size_t k = 1; k < layout.tutLine.size(); ++k) {
            Vector2 a = layout.tutLine[k - 1], b = layout.tutLine[k];
            // Spaces the dots about 0.45 units apart: a stretch of 2.0 gives 4 steps of 0.5 and,
            // with both ends drawn, 5 dots. The minimum of 2 also keeps the division below from
            // dividing by zero when two points coincide.
            int dots = std::max(2, static_cast<int>(Vector2::Distance(a, b) / 0.45f));
            for (int d = 0; d <= dots; ++d) {
                float t = static_cast<float>(d) / static_cast<float>(dots);
                SceneKit::Draw(Obj(e, "Dot", tut->transform(), a + (b - a) * t), "Rush_TutDot_Round", 4);
            }
        }
        // The dots stay hidden until StartPoint::ShowHint turns this object on.
        tut->SetActive(false);
        point->tutLine = tut;
        SceneObject* labelObj = Obj(e, "TxtNumMonster", pointObj->transform(), {first.x, first.y - 0.9f});
        auto* label = labelObj->AddComponent<engine::TextMeshWorld>();
        label->fontSize = 40;
        label->color = Color(0.1f, 0.1f, 0.1f, 1);
        label->sortingOrder = 20;
        point->txtNumMonster = label;
        // SetUp reads the line, the label and the number of pieces, so it has to come after all
        // three are in place.
        point->SetUp();
        // Both lists grow together, once per layout entry, which keeps the shared index that
        // UpdateTheme relies on.
        level->allStartPoints.emplace_back(point);
        level->allEndPoints.emplace_back(end);
    }
    for (size_t i = 0; i < data.monsters.size(); ++i) {
        const MonsterLayout& m = data.monsters[i];
        SceneObject* o = Obj(e, Numbered("Monster_", i), root->transform(),
                             m.waypoints.empty() ? Vector2{0, 0} : m.waypoints.front());
        // The event and the patrol refer to each other, so both components are created before the
        // links are completed.
        auto* event = o->AddComponent<MonsterEvent>();
        event->look = SceneKit::Draw(o, "Rush_Monster_Round", 12);
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
        // The skeleton data has to be assigned before Initialize, which builds the skeleton from
        // it.
        skeleton->skeletonDataAsset = MonsterSkeleton();
        skeleton->Initialize(true);
        event->skeletonAnimation = skeleton;
        auto* patrol = o->AddComponent<MonsterPatrol>();
        patrol->waypoints = m.waypoints;
        patrol->monsterEvent = event;
        event->monsterPatrol = patrol;
        level->monsters.emplace_back(event);
    }
    for (size_t i = 0; i < data.switches.size(); ++i) {
        SceneObject* o = Obj(e, Numbered("Switch_", i), root->transform(), data.switches[i]);
        SceneKit::Draw(o, "Rush_Switch_Round", 3);
        auto* sw = o->AddComponent<SwitchEvent>();
        // The switch shrinks away once touched.
        auto* shrink = o->AddComponent<engine::TweenAnimation>();
        shrink->animationType = engine::TweenAnimationType::Scale;
        shrink->endValueV3 = {0, 0, 0};
        shrink->duration = 0.3f;
        // With autoPlay off the switch keeps its size until the tween is started, and with
        // autoKill off the tween is kept after it has finished.
        shrink->autoPlay = false;
        shrink->autoKill = false;
        sw->doScaleSwitchZero = shrink;
        level->switches.emplace_back(sw);
    }
    return level;
}

void RushHomeSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The references that the manager's Start depends on are filled in between this call and
    // EndActivationBatch, so new wiring belongs inside the pair.
    engine.BeginActivationBatch();
    // This object shares only its name with the LevelManager of this namespace, which BuildLevel
    // adds to the object called "Level".
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("RushHomeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->backgroundColor = Color(0.62f, 0.84f, 0.52f, 1);

    SceneObject* managerObj = scene.CreateObject("RushHomeManager");
    auto* levelControl = managerObj->AddComponent<LevelControl>();
    // The key has to be in place before the manager's Start calls Init on the level control.
    levelControl->LEVEL_KEY = RushHomeManager::kLevelKey;
    auto* manager = managerObj->AddComponent<RushHomeManager>();
    manager->levelControl = levelControl;
    auto data = std::make_shared<RushHomeData>();
    data->levelManagers = RushHomeLevels();
    data->characterGroups = RushHomeThemes();
    manager->levelData = data;
    // The callback keeps a plain pointer, so the engine must outlive the manager that stores it.
    engine::Engine* ep = &engine;
    manager->buildLevel = [ep](engine::Transform* parent, const RushHomeLevel& level) {
        return BuildLevel(*ep, parent, level);
    };
    auto* gameplay = scene.CreateObject("RushHomeGameplay")->AddComponent<RushHomeGameplay>();
    gameplay->mainCamera = camera;
    // The built level is parented to this object; without it the manager logs an error and plays
    // no level.
    manager->rushHomeGameplay = gameplay;
    // One-shot and looping clips have separate players, so the manager can pause the drawing and
    // walking sounds at the end of a game without touching the others.
    manager->soundAll = Sounds(
        scene, "SoundAll", {"Rush_Trap", "Rush_Monster", "Rush_Fight", "Rush_Home", "Rush_Switch"}, false);
    manager->soundAllLoop = Sounds(scene, "SoundAllLoop", {"Rush_Draw", "Rush_Walk"}, true);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "RushHomeCanvas", -1);
    BuildHud(canvas, manager, levelControl);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    manager->UIGameWinScreen = Pelican::BuildUIGameWin(screens);
    manager->UIGameLose = Pelican::BuildUILoseNormal(screens);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Pictures are added in group order, so picture 1 shows group 1, matching the number handed to
    // UseGroup. Each group must hold at least one character, because front() on an empty list is
    // undefined.
    for (const CharacterGroup& group : data->characterGroups)
        chooser->spriteSkin.push_back(library.Get(group.characters.front().characterTemplate));
    chooser->textVideo = "video_skin_rush_home";
    manager->UIChooseSkinAllScreen = chooser;
    engine.EndActivationBatch();
}

}  // namespace Minigames::TobiRK::RushHome
