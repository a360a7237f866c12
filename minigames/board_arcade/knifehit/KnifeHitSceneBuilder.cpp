/*
 * Assembles the whole knife game in code: sprites, camera, manager, spawn point, sounds, interface
 * and end screens. Build is the entry point and does its work inside one activation batch, so
 * references are wired before the objects come to life. Boards, thrown knives, apple halves and
 * broken boards are not made up front; they are handed over as factory functions that the game
 * calls during play. The manager is the hub: the helpers fill in its fields, and the skin
 * selectors point straight into its skin data, which therefore has to be filled before the menu is
 * built.
 */
#include "minigames/board_arcade/knifehit/KnifeHitSceneBuilder.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/physics2d/CapsuleCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/PagedSkinSelector.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/common/ScenePopup.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"
#include "minigames/board_arcade/knifehit/AppleController.h"
#include "minigames/board_arcade/knifehit/BoardBreak.h"
#include "minigames/board_arcade/knifehit/BoardController.h"
#include "minigames/board_arcade/knifehit/CountKnifeUI.h"
#include "minigames/board_arcade/knifehit/GameManager.h"
#include "minigames/board_arcade/knifehit/KnifeController.h"
#include "minigames/board_arcade/knifehit/LevelUI.h"
#include "minigames/board_arcade/knifehit/LosePopup.h"
#include "minigames/board_arcade/knifehit/MenuPopup.h"
#include "minigames/board_arcade/knifehit/ScreenShake.h"
#include "minigames/board_arcade/knifehit/SkinButton.h"
#include "minigames/board_arcade/knifehit/SkinManager.h"
#include "minigames/board_arcade/knifehit/SkinSelector.h"
#include "minigames/board_arcade/knifehit/SpawnPoint.h"
#include "minigames/board_arcade/knifehit/WinPopup.h"

namespace KnifeHit::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using MiniGame::HorseRacing::SoundEffect;

constexpr float kPi = 3.14159265f;
const Color kPanelColor{0.12f, 0.1f, 0.22f, 0.97f};
const Color kButtonColor{0.98f, 0.62f, 0.2f, 1.0f};
const Color kArrowColor{0.35f, 0.3f, 0.6f, 1.0f};
// Board and spawn point share the same x, so a knife rising straight from the spawn point meets
// the board at its lowest point, y = 2 - 1.8 = 0.2.
const Vector3 kBoardPos{0.0f, 2.0f, 0.0f};
const Vector3 kSpawnPos{0.0f, -5.0f, 0.0f};
constexpr int kMaxKnifeIcons = 12;
// World units, used for the apple's trigger, its distance from the rim and its sprite size, so the
// three stay in step.
constexpr float kAppleRadius = 0.28f;
// How far each knife's tip sits inside the board.
constexpr float kKnifeDepth = 0.25f;

using SceneKit::Sprite;

// Where slot i sits on the board (local), counted counter-clockwise from the bottom, and the turn (degrees)
// that points a knife there at the board's centre.
Vector3 SlotPoint(int i, float radius) {
    // Slot 0 gives -90 degrees, the point (0, -radius); slot 2 gives 0 degrees, (radius, 0); slot
    // 4 gives 90 degrees, (0, radius). Eight slots of 45 degrees close the circle.
    float a = (-90.0f + 45.0f * static_cast<float>(i)) * kPi / 180.0f;
    return {std::cos(a) * radius, std::sin(a) * radius, 0.0f};
}
float SlotTurn(int i) {
    // An unturned knife points up, which is towards the centre from slot 0. Slot 2, on the right,
    // turns it 90 degrees counter-clockwise so that it points left.
    return 45.0f * static_cast<float>(i);
}

// A knife: its body, its collider along its length, its sprite.
SceneObject* MakeKnife(engine::Engine& engine, engine::Transform* parent, bool stuck) {
    SceneObject* knife = engine.CreateObject("Knife", parent);
    knife->setTag(KnifeController::kTag);
    // Steel is only the starting look: KnifeController replaces it on enable when the manager
    // returns a skin name. That applies to pre-placed knives as well as thrown ones.
    SceneKit::Draw(knife, "Knife_Steel", 2);
    auto* body = knife->AddComponent<engine::Rigidbody2D>();
    body->setGravityScale(0.0f);
    // Continuous detection keeps a fast knife from skipping over a thin target between two physics
    // steps.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    // A static body is not pushed when a thrown knife strikes it.
    if (stuck) body->setBodyType(engine::RigidbodyType2D::Static);
    auto* collider = knife->AddComponent<engine::CapsuleCollider2D>();
    collider->setSize({KnifeHitSceneBuilder::kKnifeWidth, KnifeHitSceneBuilder::kKnifeLength});
    // A knife waiting to be thrown starts with its collider off and touches nothing until it is
    // switched on. A stuck one must be solid from the start to be hit.
    collider->setEnabled(stuck);
    // Added last because its OnEnable looks up the body, collider and sprite renderer on this
    // object and would cache nothing if they were not there yet.
    knife->AddComponent<KnifeController>();
    return knife;
}

// A half has a body but no collider, so it simply falls and cannot knock into knives or the board.
SceneObject* MakeHalf(engine::Engine& engine, engine::Transform* parent, const std::string& name) {
    SceneObject* half = engine.CreateObject(name, parent);
    SceneKit::Draw(half, "AppleHalf_Round", 3);
    half->AddComponent<engine::Rigidbody2D>()->setGravityScale(3.0f);
    return half;
}

// Builds one board with a hidden knife and a hidden apple in each of its eight slots. A stage can
// then be laid out by switching slots on, without creating anything.
BoardController* MakeBoard(engine::Engine& engine, engine::Transform* parent) {
    SceneObject* root = engine.CreateObject("Board", parent);
    auto* board = root->AddComponent<BoardController>();
    board->spriteRenderer = SceneKit::Draw(root, "KnifeBoard_Round_Wood", 1);
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    // A kinematic body moves only as code tells it to, so knife hits do not push the board or
    // change its spin.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = root->AddComponent<engine::CircleCollider2D>();
    circle->setRadius(KnifeHitSceneBuilder::kBoardRadius);
    board->circleCollider2D = circle;
    // The distance from the board's centre to the middle of a knife: 1.8 + 0.65 - 0.25 = 2.2. The
    // tip is half a knife nearer, at 1.55, which is 0.25 inside the rim.
    float knifeCentre =
        KnifeHitSceneBuilder::kBoardRadius + KnifeHitSceneBuilder::kKnifeLength * 0.5f - kKnifeDepth;
    for (int i = 0; i < KnifeHitSceneBuilder::kSlots; ++i) {
        SceneObject* knife = MakeKnife(engine, root->transform(), true);
        knife->setName("SlotKnife_" + std::to_string(i));
        knife->transform()->setLocalPosition(SlotPoint(i, knifeCentre));
        knife->transform()->setLocalEulerAngles({0, 0, SlotTurn(i)});
        knife->SetActive(false);
        // Knife and apple are appended in the same pass, so index i means the same slot in both
        // lists. Keep the two in step.
        board->knifeBoards.emplace_back(knife);

        SceneObject* apple = engine.CreateObject("Apple_" + std::to_string(i), root->transform());
        // The centre sits at 1.8 + 0.28 = 2.08, so the apple just touches the rim from outside.
        apple->transform()->setLocalPosition(SlotPoint(i, KnifeHitSceneBuilder::kBoardRadius + kAppleRadius));
        SceneKit::Draw(apple, "Apple_Round", 2);
        auto* trigger = apple->AddComponent<engine::CircleCollider2D>();
        trigger->setRadius(kAppleRadius);
        // As a trigger the apple reports the contact without deflecting the knife, which carries
        // on towards the board.
        trigger->setIsTrigger(true);
        auto* controller = apple->AddComponent<AppleController>();
        // The factories run long after this function has returned, so they copy the engine pointer
        // instead of capturing the local reference.
        engine::Engine* e = &engine;
        controller->halfLeft = [e](engine::Transform* p) { return MakeHalf(*e, p, "AppleHalfLeft"); };
        controller->halfRight = [e](engine::Transform* p) { return MakeHalf(*e, p, "AppleHalfRight"); };
        apple->SetActive(false);
        board->apple.emplace_back(apple);
    }
    engine::Engine* e = &engine;
    board->boardBreak = [e](int skinIndex, engine::Transform* at) {
        GameManager* gm = GameManager::instance.get();
        // The pieces hang under the manager, not under the board, so they stay when the board
        // itself is destroyed. Without a manager they go to the scene's root.
        SceneObject* broken = e->CreateObject("BoardBreak", gm ? gm->transform() : nullptr);
        // Position and rotation are copied from the board, so the pieces appear where it stood and
        // at the angle it had reached.
        broken->transform()->setPosition(at->position());
        broken->transform()->setRotation(at->rotation());
        auto* pieces = broken->AddComponent<BoardBreak>();
        // The skin is looked up by index at the moment of breaking, so the pieces match the board
        // being broken. Plain wood is used when there is no manager.
        std::string sprite =
            gm ? gm->boardSkinData.GetBoardSkin(skinIndex).boardSkinIcon : "KnifeBoard_Round_Wood";
        for (int i = 0; i < 4; ++i) {
            SceneObject* piece = e->CreateObject("Piece_" + std::to_string(i), broken->transform());
            // The four pieces sit on the diagonals at 45, 135, 225 and 315 degrees. The first
            // lands at about (0.57, 0.57) from the centre.
            float a = (45.0f + 90.0f * static_cast<float>(i)) * kPi / 180.0f;
            piece->transform()->setLocalPosition({std::cos(a) * 0.8f, std::sin(a) * 0.8f, 0});
            // Each piece is the full board sprite shrunk to 0.45, a small disc and not a cut
            // quarter.
            piece->transform()->setLocalScale({0.45f, 0.45f, 1});
            SceneKit::Draw(piece, sprite, 1);
            piece->AddComponent<engine::Rigidbody2D>()->setGravityScale(4.0f);
            pieces->breakPieces.emplace_back(piece);
        }
    };
    return board;
}

void BuildSound(engine::Scene& scene, GameManager* gm) {
    engine::Engine& engine = scene.engine();
    // Contact and break sounds are listed for each of the four board materials (wood, cake,
    // diamond and bottle cap), because the manager switches between them with the board skin.
    MiniGame::HorseRacing::SoundManager::Build(scene, {{SoundEffect::BallTap, "BallTap"},
                                                       {SoundEffect::MentalContact, "MentalContact"},
                                                       {SoundEffect::FruitSlash, "FruitSlash"},
                                                       {SoundEffect::WoodContac, "WoodContac"},
                                                       {SoundEffect::WoodBreak, "WoodBreak"},
                                                       {SoundEffect::CakeImpact, "CakeImpact"},
                                                       {SoundEffect::CakeBreak, "CakeBreak"},
                                                       {SoundEffect::DiamondImpact, "DiamondImpact"},
                                                       {SoundEffect::DiamondBreak, "DiamondBreak"},
                                                       {SoundEffect::BottleCapImpact, "BottleCapImpact"},
                                                       {SoundEffect::BottleCapBreak, "BottleCapBreak"}});
    gm->playSound = [](SoundEffect effect) { MiniGame::HorseRacing::SoundManager::PlaySound(effect); };
    engine::Engine* e = &engine;
    // Vibration needs the engine, which the manager's outlet does not pass, so the pointer is held
    // by the function itself.
    gm->vibrate = [e](int milliseconds) { Pelican::GameManager::Vibrate(*e, milliseconds); };
}

// Makes one skin pager for either boards or knives. The selector keeps the data pointer without
// copying, so the data must outlive it; the callers pass fields of the manager. The key names the
// saved choice, and must differ between the two selectors.
SkinSelector* BuildSelector(SceneObject* panel, const std::string& name, float y, const std::string& title,
                            SkinType type, const BoardSkinData* data, const char* key, Vector2 iconSize) {
    SceneObject* root = UiFactory::AddPanel(panel, name, UiPlacement::Center({0, y}, {860, 360}));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, 0}, {600, 60}), title, 44);
    auto* selector = root->AddComponent<SkinSelector>();
    selector->skinType = type;
    selector->skinData = data;
    selector->skinKey = key;
    // The pager has to be built before the next step, which puts an icon on the adsButton it
    // creates.
    selector->appleUnlockCondition =
        BoardArcade::BuildSkinPager(root, selector, {-20, iconSize, {300, 80}, 36, {260, 110}, kArrowColor});
    // The icon ignores presses so that they reach the button beneath it.
    UiFactory::AddImage(selector->adsButton->gameObject(), "icon_video",
                        UiPlacement::At({1, 1}, {10, 10}, {60, 60}), "icon_video")
        ->raycastTarget = false;
    return selector;
}

// The grid form of skin chooser, hidden on the menu: the pagers are the ones shown.
void BuildSkinGrid(SceneObject* panel) {
    SceneObject* grid = UiFactory::AddPanel(panel, "SkinGrid", UiPlacement::Center({0, -60}, {860, 560}));
    auto* manager = grid->AddComponent<SkinManager>();
    // Prices and sprites are matched by position: cell 2 is Knife_Ruby at 60 apples. A new skin
    // needs an entry in both arrays and a higher loop limit.
    const int apples[] = {0, 20, 60, 150};
    const char* knives[] = {"Knife_Steel", "Knife_Gold", "Knife_Ruby", "Knife_Emerald"};
    for (int i = 0; i < 4; ++i) {
        // Fills a two by two grid row by row: cell 0 at (-200, 135), cell 1 at (200, 135), cells 2
        // and 3 below them. With cells of 360 by 250 this leaves gaps of 40 and 20.
        Vector2 at{(i % 2 == 0) ? -200.0f : 200.0f, (i < 2) ? 135.0f : -135.0f};
        BoardArcade::SkinButtonCell cell = BoardArcade::BuildSkinButtonCell(
            grid, "Skin_" + std::to_string(i), at, {360, 250}, knives[i], {50, 170});
        auto* button = cell.button->gameObject()->AddComponent<SkinButton>();
        button->activeSkin = cell.activeSkin;
        button->lockSkin = cell.lock;
        button->appleUnlockSkin = apples[i];
        manager->skinButtons.emplace_back(button);
    }
    grid->SetActive(false);
}

// The knife game's own lose and win popups, hidden: a lost run ends on the shared high-score screen.
void BuildPopups(SceneObject* canvas) {
    BoardArcade::ScenePopupParts lose = BoardArcade::BuildScenePopup(
        canvas, "LosePopup", "GAME OVER",
        {{"BtnContinues", "CONTINUE"}, {"BtnTryAgain", "TRY AGAIN"}, {"BtnHome", "HOME"}});
    auto* losePopup = lose.root->AddComponent<LosePopup>();
    // Buttons come back in the order of the labels above, so reordering that list means changing
    // these indexes too.
    losePopup->ContinuesButton = lose.buttons[0];
    losePopup->TryAgainButton = lose.buttons[1];
    losePopup->HomeButton = lose.buttons[2];
    BoardArcade::ScenePopupParts win = BoardArcade::BuildScenePopup(canvas, "WinPopup", "YOU WIN!", {});
    win.root->AddComponent<WinPopup>();
}

// Builds the start menu and shares its parts out: the manager gets the menu and the high-score
// label, while the menu gets the play area, its own apple counter and the start button.
void BuildMenu(SceneObject* canvas, GameManager* gm, SceneObject* gamePlay) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "MenuPopup", 2);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, -80}, {940, 1440}), kPanelColor)
            ->gameObject();
    auto* menu = root->AddComponent<MenuPopup>();
    gm->menuPopup = menu;
    menu->gamePlay = gamePlay;
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {800, 130}), "KNIFE HIT",
                        100);
    UiFactory::AddImage(panel, "AppleIcon", UiPlacement::Center({-110, 480}, {70, 70}), "Apple_Round")
        ->raycastTarget = false;
    menu->appleCountText =
        UiFactory::AddLabel(panel, "AppleCount", UiPlacement::Center({40, 480}, {240, 80}), "0000", 56);
    // The label is shown on the menu but belongs to the manager, which updates it.
    gm->textHighScore = UiFactory::AddLabel(panel, "HighScore", UiPlacement::Center({0, 380}, {600, 110}),
                                            "High Score\n0", 40);
    // Both selectors take addresses inside the manager, so its skin data must not be moved
    // elsewhere while the menu exists.
    BuildSelector(panel, "BoardSelector", 130, "BOARD", SkinType::Board, &gm->boardSkinData,
                  GameManager::kBoardSkinKey, {220, 220});
    BuildSelector(panel, "KnifeSelector", -250, "KNIFE", SkinType::Knife, &gm->knifeSkinData,
                  GameManager::kKnifeSkinKey, {70, 260});
    BuildSkinGrid(panel);
    // No press handler is given here; the menu receives the button through startButton.
    menu->startButton = UiFactory::AddButton(
        panel, "BtnStart", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {520, 170}), "START", {}, kButtonColor);
}

void BuildPlayArea(SceneObject* gamePlay, GameManager* gm) {
    // The button's handler holds a Ref and tests it, so a press after the manager is gone does
    // nothing. A raw pointer could not be tested this way.
    engine::Ref<GameManager> gmRef(gm);
    // The top part of the screen, where presses throw nothing.
    engine::Text* score =
        UiFactory::AddLabel(gamePlay, "Score", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {360, 140}), "0", 110);
    // The shared in-game bar holds the top corners; the game's own controls sit under it, still in the top
    // quarter where presses throw nothing.
    SceneObject* apples =
        UiFactory::AddPanel(gamePlay, "Apples", UiPlacement::At({1.0f, 1.0f}, {-40, -380}, {220, 90}));
    UiFactory::AddImage(apples, "AppleIcon", UiPlacement::Center({-60, 0}, {60, 60}), "Apple_Round")
        ->raycastTarget = false;
    // This is a second apple counter, separate from the menu's, so a change in the apple count has
    // to reach both.
    gm->appleCountText =
        UiFactory::AddLabel(apples, "AppleCount", UiPlacement::Center({40, 0}, {120, 80}), "0", 48);
    UiFactory::AddButton(
        gamePlay, "BtnMenu", UiPlacement::At({0.0f, 1.0f}, {40, -380}, {200, 90}), "MENU",
        [gmRef] {
            if (gmRef) gmRef->HomeButton();
        },
        kArrowColor);

    SceneObject* strip =
        UiFactory::AddPanel(gamePlay, "LevelUI", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {600, 140}));
    auto* levels = strip->AddComponent<LevelUI>();
    SceneObject* marks = UiFactory::AddPanel(strip, "Marks", UiPlacement::Center({0, 20}, {460, 40}));
    auto* layout = marks->AddComponent<engine::GridLayoutGroup>();
    // Five marks of 60 with four gaps of 40 make 460, exactly the width of the Marks panel.
    // Changing the size, the spacing or the number of marks means changing the panel as well.
    layout->cellSize = {60, 40};
    layout->spacing = {40, 0};
    layout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    layout->constraintCount = 1;
    levels->gridLayoutGroup = layout;
    // The fifth mark uses the boss sprites and the first four the plain ones. All start in their
    // off look, and each entry keeps both sprite names beside its image so that it can be
    // switched.
    for (int i = 0; i < 5; ++i) {
        engine::Image* mark =
            UiFactory::AddImage(marks, "Mark_" + std::to_string(i), UiPlacement::At({0, 1}, {0, 0}, {60, 40}),
                                i == 4 ? "StageBoss_Off" : "StageMark_Off");
        mark->raycastTarget = false;
        levels->levelImages.push_back(
            {i == 4 ? "StageBoss_On" : "StageMark_On", i == 4 ? "StageBoss_Off" : "StageMark_Off", mark});
    }
    levels->textLevelCurrent =
        UiFactory::AddLabel(strip, "TextLevel", UiPlacement::Center({0, -45}, {500, 60}), "State 1", 40);

    // Starts 20 above the banner band, so an advert at the bottom does not cover the icons.
    SceneObject* counter = UiFactory::AddPanel(
        gamePlay, "CountKnifeUI", UiPlacement::At({0.0f, 0.0f}, {40, kBannerBandHeight + 20.0f}, {80, 900}));
    auto* count = counter->AddComponent<CountKnifeUI>();
    count->onKnife = "KnifeIcon_On";
    count->offKnife = "KnifeIcon_Off";
    // Icons are made once and kept hidden, to be shown as a stage needs them. They stack upwards
    // in steps of 70: the twelfth starts at 770 and ends at 830, inside the 900-high panel.
    for (int i = 0; i < kMaxKnifeIcons; ++i) {
        engine::Image* icon = UiFactory::AddImage(
            counter, "Knife_" + std::to_string(i),
            UiPlacement::At({0.5f, 0.0f}, {0, 70.0f * static_cast<float>(i)}, {30, 60}), "KnifeIcon_On");
        icon->raycastTarget = false;
        icon->gameObject()->SetActive(false);
        count->knifeImages.emplace_back(icon);
    }
    count->textScoreKnife = score;
}

}  // namespace

// Registers the flat-coloured sprites that the rest of the scene asks for by name, so a name
// changed here must also change where it is drawn or listed as a skin.
void KnifeHitSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Sprites use 100 pixels per world unit, so a diameter is the radius times 200: 1.8 gives 360
    // pixels. This keeps the picture the same size as the collider.
    float board = kBoardRadius * 200.0f;
    Sprite(library, "KnifeBoard_Round_Wood", {board, board}, Color(0.72f, 0.48f, 0.26f, 1));
    Sprite(library, "KnifeBoard_Round_Cake", {board, board}, Color(0.98f, 0.7f, 0.8f, 1));
    Sprite(library, "KnifeBoard_Round_Diamond", {board, board}, Color(0.55f, 0.85f, 0.98f, 1));
    Sprite(library, "KnifeBoard_Round_Cap", {board, board}, Color(0.85f, 0.2f, 0.25f, 1));
    // At the same scale a knife is 30 by 130 pixels, matching its 0.3 by 1.3 capsule box.
    Vector2 knife{kKnifeWidth * 100.0f, kKnifeLength * 100.0f};
    Sprite(library, "Knife_Steel", knife, Color(0.85f, 0.88f, 0.92f, 1));
    Sprite(library, "Knife_Gold", knife, Color(1.0f, 0.82f, 0.2f, 1));
    Sprite(library, "Knife_Ruby", knife, Color(0.9f, 0.15f, 0.3f, 1));
    Sprite(library, "Knife_Emerald", knife, Color(0.2f, 0.8f, 0.45f, 1));
    Sprite(library, "Knife_Shadow", knife, Color(0.35f, 0.3f, 0.45f, 1));
    Sprite(library, "Apple_Round", {kAppleRadius * 200.0f, kAppleRadius * 200.0f},
           Color(0.9f, 0.12f, 0.12f, 1));
    // 140 in place of 200 draws a half at 70 percent of the apple's size, about 39 pixels against
    // 56.
    Sprite(library, "AppleHalf_Round", {kAppleRadius * 140.0f, kAppleRadius * 140.0f},
           Color(0.98f, 0.9f, 0.7f, 1));
    Sprite(library, "KnifeIcon_On", {30, 60}, Color(0.95f, 0.95f, 1.0f, 1));
    Sprite(library, "KnifeIcon_Off", {30, 60}, Color(0.3f, 0.3f, 0.35f, 1));
    Sprite(library, "StageMark_On", {60, 40}, Color(1.0f, 0.75f, 0.2f, 1));
    Sprite(library, "StageMark_Off", {60, 40}, Color(0.4f, 0.4f, 0.45f, 1));
    Sprite(library, "StageBoss_On", {60, 40}, Color(1.0f, 0.2f, 0.2f, 1));
    Sprite(library, "StageBoss_Off", {60, 40}, Color(0.5f, 0.25f, 0.25f, 1));
}

void KnifeHitSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Comes first because the objects built below refer to sprites by name.
    RegisterSprites(engine);
    // Opened before the first object and closed after the last reference is set, so components do
    // not start up with half of their fields empty.
    engine.BeginActivationBatch();

    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    auto* camera =
        BoardArcade::CreateMainCamera(scene, "KnifeHitCamera", 8.0f, Color(0.16f, 0.2f, 0.3f, 1.0f));
    SceneObject* cam = camera->gameObject();
    cam->AddComponent<ScreenShake>();

    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* gm = managerObj->AddComponent<GameManager>();
    // Stages and skins are filled in before BuildMenu, which hands pointers to the skin data to
    // the selectors.
    gm->levelData = Stages();
    gm->boardSkinData = BoardSkins();
    gm->knifeSkinData = KnifeSkins();
    gm->boardPos = kBoardPos;
    engine::Engine* e = &engine;
    // Only the recipe is stored here; the manager calls it when it needs a board, so a fresh one
    // can be made for each stage.
    gm->boardController = [e](engine::Transform* parent) { return MakeBoard(*e, parent); };

    SceneObject* spawnObj = scene.CreateObject("SpawnPoint");
    spawnObj->transform()->setPosition(kSpawnPos);
    auto* spawn = spawnObj->AddComponent<SpawnPoint>();
    // Passing false makes a loose knife: a body that can move, with its collider off until the
    // throw.
    spawn->knifePrefab = [e](engine::Transform* parent) { return MakeKnife(*e, parent, false); };
    gm->spawnPoint = spawn;
    BuildSound(scene, gm);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "KnifeHitCanvas", -1);
    SceneObject* gamePlay = UiFactory::AddPanel(canvas, "GamePlay");
    gm->gamePlay = gamePlay;
    BuildPlayArea(gamePlay, gm);
    // Hidden once its contents are built, because the player sees the menu first. The menu holds
    // the same object and can show it on start.
    gamePlay->SetActive(false);
    BuildMenu(canvas, gm, gamePlay);
    BuildPopups(canvas);

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    // Both shared screens are stored on the manager, and the lose screen has to exist before its
    // two buttons can be arranged below.
    gm->uiRevive = Pelican::BuildUiRevive(screens);
    gm->losePopup = Pelican::BuildUILoseHighscore(screens);
    // Side by side: with a medium rectangle under them the screen moves both buttons to one height.
    UiFactory::SideBySide(gm->losePopup->btnKeepGoing.get(), gm->losePopup->btnNoThanks.get());

    engine.EndActivationBatch();
}

}  // namespace KnifeHit::SamoLD
