/*
 * Assembles the platformer scene in code, with no scene asset involved. Sprites and maps are
 * registered first, then the objects are created inside one activation batch and tied together
 * through a single PlatformLevelManager, which ends up holding the level lists, theme, sounds,
 * in-level bar and popups. The order follows the data: the theme exists before the camera that
 * takes it, the bar before the chicken that takes it, and the chicken before the camera target.
 * Screens come last, on their own sub-canvas.
 */
#include "minigames/scream_chicken/platformer/ScreamChickenSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/core/Engine.h"
#include "minigames/scream_chicken/common/MiniShopBuilder.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/CameraFollow.h"
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/D_DataLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/LobbyScreamChicken.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"
#include "minigames/scream_chicken/platformer/ScreamChickenScreens.h"
#include "minigames/scream_chicken/platformer/ScreamChickenWorld.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"
#include "minigames/scream_chicken/platformer/UiRevive.h"

namespace Quillo::Minigame::HoriEndless {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
namespace Content = ScreamChickenContent;

}  // namespace

// Screens and themes look these sprites up by name, so a renamed key here has to be renamed
// wherever the string is used, for example "SC_TabOn" in the event popup. Theme keys end in
// ToString of the theme, which must therefore stay distinct for each entry of the list.
void ScreamChickenSceneBuilder::RegisterSprites(engine::Engine& engine) {
    MiniShopBuilder::RegisterSprites(engine);
    const TypeTheme all[] = {TypeTheme::NORMAL,    TypeTheme::HALLOWEEN,     TypeTheme::RIVER,
                             TypeTheme::MOUNTAINS, TypeTheme::XMAS,          TypeTheme::VOLCANO,
                             TypeTheme::WINTER,    TypeTheme::SUMMER_ISLAND, TypeTheme::HALLOWEEN_V2};
    for (TypeTheme t : all) {
        std::string n(ToString(t));
        // The enum value picks the hue, so reordering TypeTheme changes the sky colours. The
        // offset of 40 shifts the index that is passed to Hue.
        Color sky = MiniShopBuilder::Hue(static_cast<int>(t) + 40);
        // Scaling and lifting the channels keeps the sky pale: a channel of 0 gives 0.35 and one
        // of 1 gives 0.95, while blue runs from 0.5 to 1.
        SceneKit::UnitSprite(engine, "SC_Bg_" + n, {13.0f, 15.0f},
                             {sky.r * 0.6f + 0.35f, sky.g * 0.6f + 0.35f, sky.b * 0.5f + 0.5f, 1});
        // Three clouds per theme shrink in width with the index: 1.8, 1.4 and 1.0.
        for (int c = 1; c <= 3; ++c)
            SceneKit::UnitSprite(engine, "SC_Cloud" + std::to_string(c) + "_" + n,
                                 {2.2f - 0.4f * static_cast<float>(c), 0.8f}, {1, 1, 1, 0.85f});
    }
    SceneKit::UnitSprite(engine, "SC_Water", {1, 1}, {0.2f, 0.45f, 0.85f, 0.75f});
    SceneKit::UnitSprite(engine, "SC_Swim", {1, 0.4f}, {0.85f, 0.95f, 1.0f, 0.9f});
    SceneKit::UnitSprite(engine, "SC_SwimHalloween", {1, 0.4f}, {0.55f, 0.85f, 0.55f, 0.9f});
    SceneKit::UnitSprite(engine, "SC_Bubble", {1.2f, 1.2f}, {0.6f, 0.85f, 1.0f, 0.45f});
    SceneKit::UnitSprite(engine, "SC_Buoy", {1.1f, 0.4f}, {1.0f, 0.3f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "SC_Helicap", {0.7f, 0.35f}, {0.95f, 0.85f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "SC_WitchHat", {0.6f, 0.5f}, {0.3f, 0.15f, 0.4f, 1});
    SceneKit::UnitSprite(engine, "SC_Carrot", {0.6f, 0.6f}, {1.0f, 0.5f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "SC_Egg", {0.6f, 0.6f}, {0.95f, 0.9f, 0.75f, 1});
    SceneKit::UnitSprite(engine, "SC_Snowflake", {0.6f, 0.6f}, {0.8f, 0.9f, 1.0f, 1});
    SceneKit::UnitSprite(engine, "SC_EventIcon", {2.0f, 1.5f}, {0.55f, 0.8f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "SC_TabOn", {3, 1}, {0.95f, 0.75f, 0.25f, 1});
    SceneKit::UnitSprite(engine, "SC_TabOff", {3, 1}, {0.5f, 0.45f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "SC_ClaimOn", {1.7f, 1}, {0.3f, 0.75f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "SC_ClaimVideoOn", {1.7f, 1}, {0.95f, 0.6f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "SC_ClaimOff", {1.7f, 1}, {0.45f, 0.45f, 0.5f, 1});
    SceneKit::UnitSprite(engine, "SC_BorderA", {9, 1.8f}, {0.25f, 0.2f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "SC_BorderB", {9, 1.8f}, {0.32f, 0.25f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "SC_ShopLocked", {2.4f, 1.8f}, {0.35f, 0.35f, 0.42f, 1});
    SceneKit::UnitSprite(engine, "SC_ShopOwned", {2.4f, 1.8f}, {0.45f, 0.6f, 0.85f, 1});
    SceneKit::UnitSprite(engine, "SC_ShopWorn", {2.4f, 1.8f}, {0.95f, 0.8f, 0.3f, 1});
}

void ScreamChickenSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    Content::RegisterMaps(engine);
    // The batch stays open while the manager's fields are filled in, down to the last popup. An
    // early return added in between would leave it open, so every path must reach
    // EndActivationBatch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<LobbyScreamChicken>();
    auto* m = scene.CreateObject("PlatformLevelManager")->AddComponent<PlatformLevelManager>();
    // The two address lists and the current-level data are held through shared pointers, so the
    // manager keeps them alive after this function returns.
    m->dataLevelsTap = std::make_shared<D_DataAddressLevelScreamChicken>();
    m->dataLevelsTap->listMaps = Content::MapPaths(SC_TypeLevel::TAP);
    m->dataLevelsVoice = std::make_shared<D_DataAddressLevelScreamChicken>();
    m->dataLevelsVoice->listMaps = Content::MapPaths(SC_TypeLevel::VOICE);
    m->dataCurrentLevel = std::make_shared<D_DataLevelScreamChicken>();
    // Both modes get an entry up front, so a lookup in dictLevels by either mode finds its list of
    // map paths.
    for (SC_TypeLevel mode : {SC_TypeLevel::VOICE, SC_TypeLevel::TAP})
        m->dataCurrentLevel->dictLevels[mode] = Content::MapPaths(mode);
    // Theme and manager point at each other. Both links are set before the batch ends, with the
    // themes filled in before the camera builder receives the controller.
    auto* theme = scene.CreateObject("ThemeController")->AddComponent<ThemeController>();
    theme->levelManager = m;
    ScreamChickenScene::BuildThemes(theme);
    m->themeController = theme;
    engine::Camera* camera = ScreamChickenScene::BuildCamera(scene, m, theme);
    (void)camera;
    m->soundController = ScreamChickenScene::BuildSounds(scene);
    ScreamChickenScene::BuildWater(scene, m);
    ScreamChickenScene::BuildLiveOps(scene, m);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ScreamChickenCanvas", -1);
    UiIngame* bar = ScreamChickenScene::BuildHud(canvas, m);
    PlayerController* player = ScreamChickenScene::BuildChicken(scene, m, bar);
    // This dereferences m->cameraFollow, so BuildCamera has to run earlier, and the target can
    // only be set once the chicken exists.
    m->cameraFollow->target = player->transform();
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    ScreamChickenScene::BuildChooser(screens, m);
    ScreamChickenScene::BuildSkinChooser(screens, m);
    ScreamChickenScene::BuildSkinShop(screens, m);
    ScreamChickenScene::BuildEventPopup(screens, m);
    m->uiRevive = Pelican::BuildUiRevive(screens);
    // The platformer-bound variant stands ready beside the shared popup the flow opens.
    auto* own = static_cast<UiRevive*>(Pelican::BuildUiRevive(
        screens, [](SceneObject* root) -> ToiletPicking::UiRevive* { return root->AddComponent<UiRevive>(); },
        "UiReviveScreamChicken"));
    // Init gives this variant the manager, but m->uiRevive still points at the shared popup built
    // above.
    own->Init(m);
    m->UiWin = Pelican::BuildUIGameWin(screens);
    m->UiLose = Pelican::BuildUILoseNormal(screens);
    engine.EndActivationBatch();
}

}  // namespace Quillo::Minigame::HoriEndless
