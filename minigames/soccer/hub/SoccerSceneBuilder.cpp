/*
 * Assembles the soccer scene in code, from the cameras, sounds and boosters to the hub that ties
 * them together. Build first registers sprites and the level scenes, then creates the service
 * objects, then the hub, and last the screens. The static helpers return the component they made
 * so that Build can wire it into the next one or into the hub. The screen builders read the hub's
 * level, config and skins, so those fields have to be set before the first of them runs. Skins and
 * flags are copies of the default catalogues whose pictures are swapped for library sprites of the
 * same name.
 */
#include "minigames/soccer/hub/SoccerSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/DataTextureSkin.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FeedbackPlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/CampaignLevels.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/hub/FeelManager.h"
#include "minigames/soccer/hub/GizmosTest.h"
#include "minigames/soccer/hub/InterAdsController.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/PvpSceneBuilder.h"
#include "minigames/soccer/shop/D_Flag.h"

namespace {

using engine::Color;
using engine::SceneObject;
using namespace Pelican::VintorSoccer;

// Half the visible height in world units, so the view is 11 units tall. The real camera and the
// virtual ones share it, which keeps the zoom the same whichever is in use.
constexpr float kHalfHeight = 5.5f;

// Makes one real camera and, under a separate rig object, one virtual camera per mode. The virtual
// ones start switched off and are filed in dictCam by mode. A new mode needs its row in the table
// here, or a lookup of that mode finds no camera.
CameraControllerNew* BuildCameraRig(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("SoccerCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kHalfHeight;
    camera->backgroundColor = Color(0.45f, 0.7f, 0.9f, 1);
    // With a blend time of zero, a change of virtual camera is a cut and not a glide.
    cam->AddComponent<engine::CameraBrain>()->defaultBlend = 0.0f;

    SceneObject* rigObj = scene.CreateObject("CameraRig");
    auto* rig = rigObj->AddComponent<CameraControllerNew>();
    rig->camera = camera;
    const std::pair<CameraControllerNew::TypeCamera, const char*> kinds[] = {
        {CameraControllerNew::TypeCamera::LOBBY, "VCam_Lobby"},
        {CameraControllerNew::TypeCamera::CAMPAIGN, "VCam_Campaign"},
        {CameraControllerNew::TypeCamera::PVP, "VCam_Pvp"},
    };
    for (const auto& [type, name] : kinds) {
        SceneObject* v = scene.engine().CreateObject(name, rigObj->transform());
        v->transform()->setPosition({0, 0, -10});
        auto* vcam = v->AddComponent<engine::VirtualCamera>();
        vcam->lens.orthographicSize = kHalfHeight;
        v->SetActive(false);
        rig->dictCam[type] = vcam;
    }
    // A bare object without a camera component: only its on/off state and place in the rig exist
    // here.
    SceneObject* mini = scene.engine().CreateObject("MiniMapCam", rigObj->transform());
    mini->SetActive(false);
    rig->minimapCam = mini;
    return rig;
}

// Puts a shake feedback on a child object and aims it at the camera's object. The camera must
// therefore exist already, which is why Build makes the rig first.
FeelManager* BuildFeel(engine::Scene& scene, engine::Camera* camera) {
    SceneObject* obj = scene.CreateObject("FeelManager");
    auto* feel = obj->AddComponent<FeelManager>();
    SceneObject* shakeObj = scene.engine().CreateObject("AimingCameraShake", obj->transform());
    auto* player = shakeObj->AddComponent<engine::FeedbackPlayer>();
    auto* shake = player->AddFeedback<engine::CameraShakeFeedback>();
    shake->target = camera->gameObject();
    shake->amplitude = 0.05f;
    feel->arrFeedbacks.emplace_back(player);
    return feel;
}

// Gives one object four audio sources, so music, two effects and footsteps can sound at once
// without cutting each other off, then registers the clips.
SoundController* BuildSound(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("SoundController");
    auto* sound = obj->AddComponent<SoundController>();
    // Each call adds another source to the same object, so the four fields never share one. None
    // of them plays until told to.
    auto source = [obj]() {
        auto* s = obj->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        return s;
    };
    sound->bgMusic = source();
    sound->fxSound = source();
    sound->fxSound2 = source();
    sound->fxSoundFootStep = source();
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    // The position of a name is its index in the clips array, so reordering this list changes
    // which sound an index plays. It needs exactly kGameSoundCount entries: a shorter list would
    // leave null pointers that append cannot take.
    const char* names[kGameSoundCount] = {
        "biBall",           "biBouncy",       "biGoalpost",     "biGround",
        "biWood",           "enemyImpact",    "scoreGoal",      "goal",
        "ballKick",         "ko_whistle",     "ft_whistle",     "std_loop",
        "std_goal",         "std_notgoal",    "booster_upsize", "booster_shrinksize",
        "booster_dynamite", "pvp_start_game", "warning_timer",  "impact_key",
        "fx_explosion_scan"};
    for (int i = 0; i < kGameSoundCount; ++i) {
        std::string name = std::string("soccer_").append(names[i]);
        // Index 11 is "std_loop", registered as "soccer_std_loop" with 30; the other names get
        // 0.4. Inserting a name before it means moving this index too.
        sound->clips[static_cast<size_t>(i)] = clips.Register(name, i == 11 ? 30.0f : 0.4f);
    }
    return sound;
}

// Both boosters live on the manager's own object. The array has four slots, of which 0 and 1 are
// filled here, so code that walks it has to allow for empty entries.
BoosterManager* BuildBoosters(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("BoosterManager");
    auto* manager = obj->AddComponent<BoosterManager>();
    manager->arrBooster.resize(4);
    manager->arrBooster[0] = obj->AddComponent<DynamiteBooster>();
    manager->arrBooster[1] = obj->AddComponent<RedCardBooster>();
    return manager;
}

}  // namespace

// Works on its own copy of the default catalogue and returns it by value, so the defaults stay as
// they were. Sprites have to be registered first, since a name the library lacks keeps its default
// picture.
Pelican::DataTextureSkin SoccerSceneBuilder::SoccerSkins(engine::Engine& engine) {
    Pelican::DataTextureSkin skins = Pelican::DataTextureSkin::Default();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Takes the entry by reference so the new sprite lands in the catalogue itself. Null entries
    // are skipped before their name is read.
    auto take = [&library](engine::SpriteRef& s) {
        if (s && library.Contains(s->name)) s = library.Get(s->name);
    };
    // The lists are visited through pointers, so the loop edits the lists inside the copy and not
    // further copies of them.
    for (auto* list : {&skins.hairIcons, &skins.ballIcons, &skins.glassesIcons, &skins.flagIcons})
        for (auto& s : *list) take(s);
    for (auto& ball : skins.arrBallVisuals) take(ball.sprite);
    return skins;
}

// The same swap by name as in SoccerSkins, over the three flag lists: null flags and names unknown
// to the library stay as they are.
D_Flag SoccerSceneBuilder::SoccerFlags(engine::Engine& engine) {
    D_Flag flags = D_Flag::Default();
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (auto* list : {&flags.arrFlagVarden, &flags.arrFlagMirso, &flags.arrFlagEuroClubs})
        for (auto& s : *list)
            if (s && library.Contains(s->name)) s = library.Get(s->name);
    return flags;
}

// Registers plain coloured sprites under the names that the scene's code looks up later. The
// general pieces are white so that a renderer's tint shows unchanged. Renaming a sprite here also
// means changing each place that asks for it.
void SoccerSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::Sprite(library, "Soccer_Block", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_Net", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_Dot", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_Fx_Round", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_AimCircle", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_Arrow", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_Enemy", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Soccer_RedCard", {100, 100}, Color::white());
    SceneKit::Sprite(library, "Kicker_Face_Round", {100, 100}, Color(0.96f, 0.8f, 0.65f, 1));
    SceneKit::Sprite(library, "char/char", {100, 100}, Color(0.2f, 0.45f, 0.95f, 1));
    const Pelican::DataTextureSkin& skins = Pelican::DataTextureSkin::Default();
    // The number of icons follows the catalogue, and a rising red part tells them apart: icon 3
    // gets 0.25 + 0.24 = 0.49.
    for (int i = 0; i < static_cast<int>(skins.hairIcons.size()); ++i)
        SceneKit::Sprite(library, std::string("icon_hair_").append(std::to_string(i)), {100, 100},
                         Color(0.25f + 0.08f * static_cast<float>(i), 0.18f, 0.1f, 1));
    for (int i = 0; i < static_cast<int>(skins.glassesIcons.size()); ++i)
        SceneKit::Sprite(library, std::string("icon_glasses_").append(std::to_string(i)), {100, 100},
                         Color(0.1f, 0.1f + 0.12f * static_cast<float>(i), 0.3f, 1));
    // Entries with an empty key are passed over; they would otherwise all register under the bare
    // prefix "hair/".
    for (const auto& hair : skins.arrHairInfo)
        if (!hair.idKey.empty())
            SceneKit::Sprite(library, "hair/" + hair.idKey, {100, 100}, Color(0.3f, 0.2f, 0.1f, 1));
    for (const auto& glasses : skins.arrGlassesInfo)
        if (!glasses.idKey.empty())
            SceneKit::Sprite(library, "glasses/" + glasses.idKey, {100, 100}, Color(0.1f, 0.1f, 0.1f, 1));
    const Color balls[] = {
        {1, 1, 1, 1},           {1, 0.85f, 0.2f, 1},     {0.3f, 0.7f, 1, 1},    {0.95f, 0.35f, 0.3f, 1},
        {0.4f, 0.9f, 0.45f, 1}, {0.75f, 0.4f, 0.95f, 1}, {0.2f, 0.2f, 0.25f, 1}};
    // The bound has to match the colour table above. A ball and its shop icon share one colour, so
    // the icon shows what will be played with.
    for (int i = 0; i < 7; ++i) {
        SceneKit::Sprite(library, std::string("ball_").append(std::to_string(i)), {100, 100}, balls[i]);
        SceneKit::Sprite(library, std::string("icon_ball_").append(std::to_string(i)), {100, 100}, balls[i]);
    }
    const Color flags[] = {{0.9f, 0.2f, 0.2f, 1},  {0.2f, 0.4f, 0.9f, 1},  {0.95f, 0.85f, 0.2f, 1},
                           {0.2f, 0.7f, 0.3f, 1},  {0.95f, 0.5f, 0.1f, 1}, {0.6f, 0.25f, 0.8f, 1},
                           {0.1f, 0.75f, 0.8f, 1}, {0.9f, 0.9f, 0.9f, 1}};
    // The shifted index gives the same number a different colour in each set. For i = 6, Varden
    // uses colour 6, Mirso (6 + 3) % 8 = 1 and Club (6 + 5) % 8 = 3. The remainder keeps the index
    // inside the eight colours.
    for (int i = 0; i < 8; ++i) {
        std::string n = std::to_string(i);
        SceneKit::Sprite(library, "icon_flag_" + n, {150, 100}, flags[i]);
        SceneKit::Sprite(library, "Flag_Varden_" + n, {150, 100}, flags[i]);
        SceneKit::Sprite(library, "Flag_Mirso_" + n, {150, 100}, flags[(i + 3) % 8]);
        SceneKit::Sprite(library, "Flag_Club_" + n, {150, 100}, flags[(i + 5) % 8]);
    }
    const Color skies[] = {{0.55f, 0.8f, 0.98f, 1}, {0.98f, 0.75f, 0.55f, 1}, {0.45f, 0.5f, 0.85f, 1}};
    const Color pitches[] = {{0.3f, 0.65f, 0.3f, 1}, {0.25f, 0.55f, 0.35f, 1}, {0.4f, 0.7f, 0.25f, 1}};
    for (int i = 0; i < 3; ++i) {
        std::string n = std::to_string(i);
        SceneKit::Sprite(library, "Soccer_Sky_" + n, {100, 100}, skies[i]);
        SceneKit::Sprite(library, "Soccer_Platform_" + n, {100, 100}, pitches[i]);
    }
    // BuildSingleInGame fetches these two by name for spent and remaining balls.
    SceneKit::Sprite(library, "Soccer_BallIcon_On_Round", {80, 80}, Color(1.0f, 0.85f, 0.25f, 1));
    SceneKit::Sprite(library, "Soccer_BallIcon_Off_Round", {80, 80}, Color(0.4f, 0.4f, 0.45f, 1));
}

// Runs in a fixed order: registration, services, hub fields, screens. Moving a step up can leave a
// later builder reading a field that is not set yet.
void SoccerSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    SoccerCampaign::RegisterLevelScenes(engine);
    SoccerPvp::RegisterScene(engine);
    // The objects below are created inside one activation batch, closed after the last screen is
    // wired. A return added in between would leave the batch open.
    engine.BeginActivationBatch();

    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    CameraControllerNew* rig = BuildCameraRig(scene);
    FeelManager* feel = BuildFeel(scene, rig->Camera());
    SoundController* sound = BuildSound(scene);
    scene.CreateObject("InterAdsController")->AddComponent<InterAdsController>();
    BuildBoosters(scene);
    scene.CreateObject("GizmosTest")->AddComponent<GizmosTest>();

    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = "Soccer_CampaignLevel";

    SceneObject* hubObj = scene.CreateObject("SimpleLevelMenuManager");
    auto* hub = hubObj->AddComponent<SimpleLevelMenuManager>();
    hub->mainCamera = rig;
    hub->feelManager = feel;
    hub->soundController = sound;
    hub->level = level;
    hub->configer = &D_Config::Shared();
    // The hub owns its catalogue through ownSkins, while DataTextureSkin is a plain pointer into
    // it that BuildChooseTeam hands on. Replacing ownSkins would leave those pointers dangling.
    hub->ownSkins = std::make_shared<Pelican::DataTextureSkin>(SoccerSkins(engine));
    hub->DataTextureSkin = hub->ownSkins.get();
    for (const std::string& name : SoccerCampaign::LevelSceneNames())
        hub->campaignLevelScenes.push_back({name});
    hub->pvpSceneRef = {SoccerPvp::kSceneName};

    // The screens hang under this canvas. Their stacking comes from the order number each passes
    // to CreateSubCanvas, from 0 for the match screen to 8 for the end screens, and not from the
    // sequence of the calls below.
    SceneObject* canvas = engine::UiFactory::CreateCanvas(scene, "SoccerCanvas", -1);
    BuildMainMenu(canvas, hub);
    BuildSingleInGame(canvas, hub);
    BuildPopupGoal(canvas, hub);
    BuildChooseTeam(canvas, hub);
    BuildShop(canvas, hub);
    BuildRewardPanels(canvas, hub);
    BuildPlayPvp(canvas, hub);
    BuildEndScreens(canvas, hub);

    engine.EndActivationBatch();
}
