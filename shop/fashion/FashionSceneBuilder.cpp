/*
 * Puts the whole fashion scene together in one call: first the data, sound and manager objects,
 * then the canvas with its screens, and last the links between them. The local Built record
 * carries pointers from step to step: BuildData stores the fashion and battle managers in it,
 * BuildMain the main panel, and the screen builders receive the same record. The order therefore
 * matters, as the closing steps use what the earlier ones stored. An activation batch is open
 * around all of it.
 */
#include "shop/fashion/FashionSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionBattleScreens.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/FashionSceneParts.h"
#include "shop/fashion/FashionShowScreens.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UILobbyLOR.h"
#include "shop/fashion/wardrobe/WardrobeSceneBuilder.h"

namespace Pelican {

namespace FashionScene {
namespace {

using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace LeftOrRight;

// Makes three scene objects: the root with the saved data and the fashion manager, the sound
// player and the battle manager. The managers' content is assigned right after each component is
// added, while the activation batch of Build is still open.
void BuildData(engine::Scene& scene, Built& built) {
    SceneObject* root = scene.CreateObject("FashionMagic");
    auto* data = root->AddComponent<PlayerDataManagerFashion>();
    data->defaultFemaleSkin = FashionContent::MakeDefaultOutfit(Gender::Female);
    data->defaultMaleSkin = FashionContent::MakeDefaultOutfit(Gender::Male);
    data->defaultColor = {1.0f, 0.9f, 0.82f, 1};
    data->Avatars = {FashionContent::Icon("fashion_avatar_0", kPink)};

    SceneObject* soundObject = scene.CreateObject("SoundManagerFashion");
    auto* sound = soundObject->AddComponent<SoundManagerFashion>();
    // Each source sits on its own child object and stays silent until it is asked to play. Only
    // the music loops.
    auto source = [&](const char* name, bool loop) {
        auto* s = soundObject->CreateChild(name)->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        return s;
    };
    sound->musicAudioSource = source("Music", true);
    sound->soundAudioSource = source("Fx", false);
    sound->continueSoundAudioSource = source("FxContinue", false);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    SoundDataFashion& d = sound->soundData;
    // Adds the common prefix, so c("Click") asks the library for "Fashion_Click".
    auto c = [&](const char* name) { return clips.Get(std::string("Fashion_") + name); };
    d.AudioClickBtn = c("Click");
    d.AudioClickBtn2 = c("Click2");
    d.AudioPick = c("Pick");
    d.AudioSwing = c("Swing");
    d.winLOR = c("WinLOR");
    d.loseLOR = c("LoseLOR");
    d.leftMaleLOR = c("LeftMale");
    d.leftFemaleLOR = c("LeftFemale");
    d.rightMaleLOR = c("RightMale");
    d.rightFemaleLOR = c("RightFemale");
    d.timerLOR = c("Timer");
    d.searchLOR = c("Search");
    d.newOptionLOR = c("NewOption");
    d.handSelectLOR = c("HandSelect");
    d.chosenLOR = c("Chosen");
    d.cameraLOR = c("Camera");
    d.lobbyMusicLOR = c("LobbyMusicLOR");
    // This field and the two below are lists, so more clips can be added without touching the
    // single-clip fields.
    d.AudioLobbies = {c("Lobby")};
    d.bubbleBreakLOR = {c("Bubble1"), c("Bubble2")};
    d.danceLOR = {c("Dance")};

    // The screens the manager shows in Start are not set here, as none exist yet; its pointer goes
    // into Built for the later steps.
    built.manager = root->AddComponent<FashionManager>();
    // Indexed by skin item id, in the same order as the tone skins of the skeletons.
    built.manager->colorSkins = FashionContent::SkinTones();

    built.lor = scene.CreateObject("LevelManagerLOR")->AddComponent<LevelManagerLOR>();
    built.lor->dataLevelLeftOrRights = FashionContent::MakeLevels();
    built.lor->bundleDatas = FashionContent::MakeBundles();
    built.lor->petDatas = FashionContent::MakePets();
}

// The widgets are handed to the UIMainFashion component as they are made, and the panel itself is
// stored in Built, where the last step of Build needs it.
void BuildMain(SceneObject* canvas, Built& built) {
    auto* main = Screen<UIMainFashion>(canvas, "UIMainFashion");
    SceneObject* root = main->gameObject();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {900, 120}), "FASHION MAGIC",
                        84);
    // Loads the equipped outfit and the gender when enabled, so Character sets no gender for it
    // here.
    main->characterManager = Character(root, "Character", {0, 150}, {520, 900}, LoadSkinType::Equipped, true);
    UiFactory::AddLabel(root, "GenderLabel", UiPlacement::At({0.0f, 1.0f}, {170, -380}, {260, 60}), "GIRL",
                        44);
    // Starts switched on, in line with the "GIRL" label above it.
    main->toggleGender = UiFactory::AddToggle(root, "ToggleGender",
                                              UiPlacement::At({0.0f, 1.0f}, {170, -460}, {110, 110}), true);
    main->btnShopFurniture = Btn(root, "BtnShopFurniture", {400, 380}, {220, 150}, "ROOM", kPink);
    main->btnAlbum = Btn(root, "BtnAlbum", {400, 200}, {220, 150}, "ALBUM", kPink);
    built.main = main;
}

}  // namespace
}  // namespace FashionScene

void FashionSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Must be paired with EndActivationBatch at the bottom. An early return added in between would
    // leave the batch open.
    engine.BeginActivationBatch();
    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<LobbyManager>();
    // Lives only for this call. It is just a way to pass pointers between the steps, so nothing
    // may keep a reference to it.
    FashionScene::Built built;
    FashionScene::BuildData(scene, built);
    engine::SceneObject* canvas = engine::UiFactory::CreateCanvas(scene, "FashionCanvas", -1);
    // The room goes on the canvas ahead of the other panels, and what it returns is held until
    // BuildScreens takes it at the end.
    Shop::WardrobeSceneBuilder::Room room = Shop::WardrobeSceneBuilder::BuildRoom(canvas);
    FashionScene::BuildMain(canvas, built);
    FashionScene::BuildLobby(canvas, built);
    FashionScene::BuildMatchmaking(canvas, built);
    FashionScene::BuildChoice(canvas, built);
    FashionScene::BuildBundle(canvas, built);
    FashionScene::BuildReview(canvas, built);
    FashionScene::BuildPhoto(canvas, built);
    FashionScene::BuildAlbum(canvas, built);
    FashionScene::BuildCurtainAndFx(canvas, built);
    FashionScene::BuildUnlockAndWin(canvas, built);
    FashionScene::BuildLivePanel(canvas);
    FashionScene::BuildTouchEffect(canvas);
    FashionScene::WireBattle(built);
    // Dereferences three pointers of Built, so BuildData and BuildMain must have run and the lobby
    // must be set by now; moving this call up would dereference a null or unset pointer.
    Shop::WardrobeSceneBuilder::BuildScreens(canvas, room, *built.manager, *built.main, *built.lobby);
    engine.EndActivationBatch();
}

}  // namespace Pelican
