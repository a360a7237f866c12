/*
 * Assembles the scene in code, starting with the sprites that later steps look up by name. Build
 * creates the objects between BeginActivationBatch and EndActivationBatch. The HUD comes before
 * the level templates, which hang their labels on it, and GameManager comes before the sounds,
 * menu and end screens that are wired to it. GameManager ends up as the hub, holding the
 * templates, the camera, the level control, the sound callback and the popups it is to show.
 */
#include "minigames/board_arcade/taptoshoot/TapToShootSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "core/utilities/menu/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/common/ScenePopup.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"
#include "minigames/board_arcade/taptoshoot/LosePopup.h"
#include "minigames/board_arcade/taptoshoot/SkinButton.h"
#include "minigames/board_arcade/taptoshoot/SkinManager.h"
#include "minigames/board_arcade/taptoshoot/WinPopup.h"

namespace TapToShoot::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using MiniGame::HorseRacing::SoundEffect;

const Color kPanelColor{0.12f, 0.16f, 0.2f, 0.97f};
const Color kButtonColor{0.98f, 0.62f, 0.2f, 1.0f};

using SceneKit::Sprite;

void BuildSound(engine::Scene& scene, GameManager* gm) {
    MiniGame::HorseRacing::SoundManager::Build(scene, {{SoundEffect::PistolShooting, "PistolShooting"},
                                                       {SoundEffect::ScopeShooting, "ScopeShooting"},
                                                       {SoundEffect::Contact, "Contact"}});
    // The shooting styles cast a SoundEffect to int for GameManager, and this callback casts it
    // back, so the numbers passed must come from that enum. A new effect also needs a name in the
    // list above.
    gm->playSound = [](int effect, float volume) {
        MiniGame::HorseRacing::SoundManager::PlaySound(static_cast<SoundEffect>(effect), nullptr, volume);
    };
}

// The start menu with the gun skins; shown by the gun button.
void BuildMenu(SceneObject* canvas, GameManager* gm) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "MenuPopup", 2);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, -60}, {900, 1200}), kPanelColor)
            ->gameObject();
    auto* menu = root->AddComponent<MenuPopup>();
    gm->menuPopup = menu;
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {800, 130}), "TAP TO SHOOT",
                        90);
    UiFactory::AddLabel(panel, "GunsTitle", UiPlacement::Center({0, 360}, {700, 70}), "GUNS", 50);
    SceneObject* grid = UiFactory::AddPanel(panel, "Skins", UiPlacement::Center({0, 60}, {760, 500}));
    auto* manager = grid->AddComponent<SkinManager>();
    // Indexed like the guns: the third one, index 2, opens at level 5. SkinButton offers this
    // number as its threshold and GameManager's fakeLevelCurrent as the progress.
    const int unlockAt[] = {1, 3, 5, 8};
    for (int i = 0; i < 4; ++i) {
        // Fills a grid of two by two, row by row: index 1 lands at (190, 120) and index 2 at
        // (-190, -130).
        Vector2 at{(i % 2 == 0) ? -190.0f : 190.0f, (i < 2) ? 120.0f : -130.0f};
        BoardArcade::SkinButtonCell cell = BoardArcade::BuildSkinButtonCell(
            grid, "Skin_" + std::to_string(i), at, {300, 230}, "Gun_" + std::to_string(i), {200, 100});
        auto* skin = cell.button->gameObject()->AddComponent<SkinButton>();
        skin->activeSkin = cell.activeSkin;
        skin->lockSkin = cell.lock;
        skin->levelUnlockSkin = unlockAt[i];
        skin->textLevelUnlockSkin = cell.label;
        skin->image = cell.icon;
        skin->button = cell.button;
        // The position in this list is what SkinManager stores as gunSkinCurrent, so the buttons
        // must be added in the same order as the sprite names in GunSkin's list.
        manager->skinButtons.emplace_back(skin);
    }
    // The button gets no callback here; the menu receives it through startButton.
    menu->startButton = UiFactory::AddButton(
        panel, "BtnStart", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {520, 170}), "START", {}, kButtonColor);
    menu->isNotSoundBtn = false;
    root->SetActive(false);
}

// The scene's own win and lose popups, hidden: the flow ends on the shared screens.
void BuildPopups(SceneObject* canvas) {
    BoardArcade::ScenePopupParts win = BoardArcade::BuildScenePopup(
        canvas, "WinPopup", "YOU WIN!", {{"BtnNext", "NEXT"}, {"BtnHome", "HOME"}});
    auto* winPopup = win.root->AddComponent<WinPopup>();
    // The buttons are picked by position, so these indices must follow the order of the names in
    // the call above.
    winPopup->nextButton = win.buttons[0];
    winPopup->homeButton = win.buttons[1];
    BoardArcade::ScenePopupParts lose = BoardArcade::BuildScenePopup(
        canvas, "LosePopup", "MISSED!", {{"BtnTryAgain", "TRY AGAIN"}, {"BtnHome", "HOME"}});
    auto* losePopup = lose.root->AddComponent<LosePopup>();
    losePopup->tryAgainButton = lose.buttons[0];
    losePopup->homeButton = lose.buttons[1];
}

}  // namespace

// The names registered here are the keys used by the menu cells and the level templates, so a
// rename has to be made in those places too. For shootable sprites the size matters beyond looks:
// the templates size each box collider from the sprite's world size, so a larger sprite is also
// easier to hit.
void TapToShootSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    Sprite(library, "Crosshair_Round", {70, 70}, Color(1.0f, 0.2f, 0.2f, 0.85f));
    Sprite(library, "BulletHole_Dot", {18, 18}, Color(0.1f, 0.1f, 0.1f, 1));
    Sprite(library, "Shelf", {800, 30}, Color(0.55f, 0.35f, 0.2f, 1));
    Sprite(library, "Bottle", {45, 110}, Color(0.3f, 0.8f, 0.45f, 1));
    Sprite(library, "Can", {60, 80}, Color(0.85f, 0.25f, 0.25f, 1));
    Sprite(library, "Balloon_Round", {80, 80}, Color(0.95f, 0.5f, 0.8f, 1));
    Sprite(library, "Stripe_5", {300, 120}, Color(0.95f, 0.95f, 0.95f, 1));
    Sprite(library, "Stripe_10", {300, 120}, Color(0.95f, 0.3f, 0.3f, 1));
    Sprite(library, "Block_5", {90, 160}, Color(0.95f, 0.95f, 0.95f, 1));
    Sprite(library, "Block_10", {90, 160}, Color(0.95f, 0.3f, 0.3f, 1));
    const Color guns[] = {
        {0.4f, 0.4f, 0.45f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.3f, 0.6f, 0.95f, 1}, {0.6f, 0.3f, 0.8f, 1}};
    // Four guns are assumed in several places. One more needs a colour and a higher loop limit
    // here, an unlock level and a higher limit in BuildMenu, and a name in the list that NewLevel
    // gives to GunSkin.
    for (int i = 0; i < 4; ++i) Sprite(library, "Gun_" + std::to_string(i), {180, 90}, guns[i]);
}

void TapToShootSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    engine.BeginActivationBatch();

    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    auto* camera =
        BoardArcade::CreateMainCamera(scene, "TapToShootCamera", 8.0f, Color(0.45f, 0.7f, 0.85f, 1.0f));

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "TapToShootCanvas", -1);
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");

    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    level->LEVEL_KEY = kLevelKey;

    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* gm = managerObj->AddComponent<GameManager>();
    // The templates are functions that build a level when called. They keep a reference to the
    // HUD, which is why it has to exist by now.
    gm->levels = Templates(engine, hud);
    gm->mainCamera = camera;
    gm->levelControl = level;
    BuildSound(scene, gm);

    gm->textFakeLevel = UiFactory::AddLabel(
        hud, "TextLevel", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {400, 100}), "Level 1", 64);
    // The button's callback holds a Ref and tests it on each press, so a press does nothing once
    // the manager is gone.
    engine::Ref<GameManager> gmRef(gm);
    // In the top fifth, where taps do not fire.
    UiFactory::AddButton(
        hud, "BtnGuns", UiPlacement::At({0.5f, 1.0f}, {0, -190}, {220, 90}), "GUNS",
        [gmRef] {
            if (gmRef) gmRef->Home();
        },
        Color(0.25f, 0.3f, 0.38f, 1));
    gm->loseText =
        UiFactory::AddLabel(hud, "LoseText", UiPlacement::Center({0, 500}, {900, 140}), "MISSED!", 110)
            ->gameObject();
    gm->loseText->SetActive(false);
    engine::Image* hand =
        UiFactory::AddImage(hud, "TutTap", UiPlacement::At({0.5f, 0.0f}, {0, 420}, {120, 120}), "TutHand");
    // The hint must not catch the tap it asks for, so it is taken out of UI hit testing.
    hand->raycastTarget = false;
    gm->tapTut = hand->gameObject();

    BuildMenu(canvas, gm);
    BuildPopups(canvas);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    // GameManager is given the shared screens as its popups; the ones from BuildPopups are not
    // assigned to it.
    gm->winPopup = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    // The lose screen works on the same LevelControl as GameManager, so both refer to one level
    // key.
    lose->levelControl = level;
    // Side by side: with a medium rectangle under them the screen moves both buttons to one height.
    UiFactory::SideBySide(lose->btnKeepGoing.get(), lose->btnNoThanks.get());
    gm->losePopup = lose;

    engine.EndActivationBatch();
}

}  // namespace TapToShoot::SamoLD
