/*
 * Builds the speed tap scene in code: placeholder sprites, manager, play view, menu, choosers and
 * end screens. Build registers the sprites first, because later parts refer to them by name, and
 * then hands each finished part to GameManager or to the component that uses it. The playing field
 * is not built here directly; the manager receives a callback to MakeField and calls it whenever
 * it needs a new one. Step, character and hat lists are matched by index, so their orders and
 * lengths must stay in agreement.
 */
#include "minigames/board_arcade/speedtap/SpeedTapSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/PagedSkinSelector.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/common/ScenePopup.h"
#include "minigames/board_arcade/common/UnlockSkinButton.h"
#include "minigames/board_arcade/speedtap/DifficultyManager.h"
#include "minigames/board_arcade/speedtap/GameManager.h"
#include "minigames/board_arcade/speedtap/LosePopup.h"
#include "minigames/board_arcade/speedtap/MenuPopup.h"
#include "minigames/board_arcade/speedtap/PlayerUpDown.h"
#include "minigames/board_arcade/speedtap/SkinButton.h"
#include "minigames/board_arcade/speedtap/SkinManager.h"
#include "minigames/board_arcade/speedtap/SkinSelector.h"
#include "minigames/board_arcade/speedtap/WallController.h"
#include "minigames/board_arcade/speedtap/WinPopup.h"

namespace SpeedTap::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using MiniGame::HorseRacing::SoundEffect;

const Color kPanelColor{0.14f, 0.12f, 0.24f, 0.97f};
const Color kButtonColor{0.98f, 0.62f, 0.2f, 1.0f};
const Color kArrowColor{0.35f, 0.3f, 0.6f, 1.0f};
// The order follows SpeedCharacter, and the saved choice is an index into it, so reordering would
// give players a different character.
const char* kCharacterIcons[] = {"Char_Yellow", "Char_Green", "Char_Robo", "Char_Alien", "Char_Mon"};
// Entry 0 means no hat and is also what PlayerUpDown falls back to for a number outside the list.
const char* kHats[] = {"Hat_None", "Hat_Cap", "Hat_Crown", "Hat_Party"};
// Sets both the number of blocks drawn and the height of the wall's collider, so the two stay
// equal.
constexpr int kBlocks = 6;
constexpr float kWallStart = 5.0f;
constexpr float kWallEnd = 0.55f;

using SceneKit::Sprite;

SceneObject* Wall(engine::Engine& e, engine::Transform* field, const std::string& name, float side) {
    SceneObject* wall = e.CreateObject(name, field);
    // The side is -1 or 1 and mirrors the start position, giving x = -5 on the left and 5 on the
    // right.
    wall->transform()->setLocalPosition({side * kWallStart, 0, 0});
    auto* controller = wall->AddComponent<WallController>();
    for (int i = 0; i < kBlocks; ++i) {
        SceneObject* block = e.CreateObject("Block_" + std::to_string(i), wall->transform());
        // Block centres run from -2.5 for i = 0 to 2.5 for i = 5, so the column is centred on the
        // wall.
        block->transform()->setLocalPosition({0, -2.5f + static_cast<float>(i), 0});
        controller->blocksSR.emplace_back(SceneKit::Draw(block, "Block_0_0", 1));
    }
    // The collider spans y from -3 to 3, which covers the character at either of its spots, where
    // its box reaches 2.9 at most.
    wall->AddComponent<engine::BoxCollider2D>()->setSize({1.0f, static_cast<float>(kBlocks)});
    auto* sound = wall->AddComponent<engine::AudioSource>();
    sound->clip = engine::AudioClipLibrary::Of(e).Get("WallMove");
    sound->loop = true;
    // The clip loops, so it must not start by itself when the field appears; the controller is
    // given the source to run it.
    sound->playOnAwake = false;
    controller->movingAudioSource = sound;
    return wall;
}

SceneObject* MakeField(engine::Engine& e, engine::Transform* parent) {
    SceneObject* field = e.CreateObject("Level", parent);
    SceneKit::Draw(field->CreateChild("Floor"), "Lane", 0)->transform()->setLocalPosition({0, -3.2f, 0});
    SceneKit::Draw(field->CreateChild("Ceiling"), "Lane", 0)->transform()->setLocalPosition({0, 3.2f, 0});
    SceneObject* left = Wall(e, field->transform(), "WallLeft", -1.0f);
    // The end position depends on the side, so it is set here rather than in Wall. Both values are
    // in the field's local space, like the start positions.
    left->GetComponent<WallController>()->targetPos = {-kWallEnd, 0, 0};
    SceneObject* right = Wall(e, field->transform(), "WallRight", 1.0f);
    right->GetComponent<WallController>()->targetPos = {kWallEnd, 0, 0};

    SceneObject* player = e.CreateObject("Player", field->transform());
    // This must equal posDown below, because PlayerUpDown takes the character to be down until its
    // first tap.
    player->transform()->setLocalPosition({0, -2.5f, 0});
    SceneKit::Draw(player, "Player_Round", 2);
    player->AddComponent<engine::SkeletonAnimation>();
    auto* trail = player->AddComponent<engine::TrailRenderer>();
    trail->time = 0.2f;
    auto* body = player->AddComponent<engine::Rigidbody2D>();
    // Position and rotation are set through the transform on a tap, so gravity and physics spin
    // are switched off to keep them from moving the character in between.
    body->setGravityScale(0.0f);
    body->setFreezeRotation(true);
    auto* box = player->AddComponent<engine::BoxCollider2D>();
    box->setSize({0.8f, 0.8f});
    // As a trigger the box reports the touch through OnTriggerEnter2D instead of being pushed
    // along by the wall.
    box->setIsTrigger(true);
    auto* updown = player->AddComponent<PlayerUpDown>();
    updown->posDown = {0, -2.5f, 0};
    updown->posUp = {0, 2.5f, 0};
    // As a child of the character the hat turns over with it on the ceiling and shrinks and grows
    // with it on a tap.
    SceneObject* hat = player->CreateChild("Hat");
    hat->transform()->setLocalPosition({0, 0.55f, 0});
    updown->hatSR = SceneKit::Draw(hat, kHats[0], 3);
    updown->hatSprites.assign(std::begin(kHats), std::end(kHats));
    return field;
}

void BuildSound(engine::Scene& scene, GameManager* gm) {
    // These are the three effects that the manager and the character play; a new one has to be
    // listed here as well.
    MiniGame::HorseRacing::SoundManager::Build(scene, {{SoundEffect::SpeedTap, "SpeedTap"},
                                                       {SoundEffect::WinGame, "WinGame"},
                                                       {SoundEffect::LoseGame, "LoseGame"}});
    // The manager passes effects as plain numbers, so the hook turns them back into the enum for
    // the sound manager.
    gm->playSound = [](int effect) {
        MiniGame::HorseRacing::SoundManager::PlaySound(static_cast<SoundEffect>(effect));
    };
}

// Builds one paging chooser with its own SkinManager. The icons must hold at least count entries,
// and the scores need one value per icon, as both are read by the same index.
SkinSelector* Selector(SceneObject* panel, const std::string& name, float y, const std::string& title,
                       const char* const* icons, int count, std::vector<int> scores, const char* key,
                       SkinType type) {
    SceneObject* root = UiFactory::AddPanel(panel, name, UiPlacement::Center({0, y}, {860, 330}));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, 0}, {600, 60}), title, 44);
    auto* manager = root->AddComponent<SkinManager>();
    manager->skinType = type;
    auto* selector = root->AddComponent<SkinSelector>();
    selector->skinManager = manager;
    // This is the same key that GameManager reads in Awake, which is how a choice saved here comes
    // back on the next visit.
    selector->skinKey = key;
    selector->skinList.assign(icons, icons + count);
    selector->scoreToUnlockSkin = std::move(scores);
    selector->scoreUnlockCondition = BoardArcade::BuildSkinPager(
        root, selector, {-30, {200, 200}, {320, 80}, 34, {240, 100}, kArrowColor});
    return selector;
}

// A row of skin buttons: each entry opens at its total score and applies for the visit when pressed.
void ButtonRow(SceneObject* parent, const std::string& name, float y, const char* const* icons, int count,
               const int* scores, SkinType type) {
    SceneObject* row = UiFactory::AddPanel(parent, name, UiPlacement::Center({0, y}, {900, 200}));
    // Each row has its own manager, so selecting a hat does not unmark the chosen character.
    auto* manager = row->AddComponent<SkinManager>();
    manager->skinType = type;
    // Five entries give a step of 180 and centres from -360 to 360; four give 225 and centres from
    // -337.5 to 337.5. The cells are 20 narrower than the step, which leaves a gap.
    float step = 900.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        Vector2 at{-450.0f + step * (static_cast<float>(i) + 0.5f), 0};
        BoardArcade::SkinButtonCell cell = BoardArcade::BuildSkinButtonCell(
            row, "Skin_" + std::to_string(i), at, {step - 20, 190}, icons[i], {110, 110});
        auto* button = cell.button->gameObject()->AddComponent<SkinButton>();
        button->activeSkin = cell.activeSkin;
        button->lockSkin = cell.lock;
        button->scoreUnlockSkin = scores[i];
        button->textScoreUnlockSkin = cell.label;
        // Buttons are added in icon order, so a button's place in the list equals its skin number.
        manager->skinButtons.emplace_back(button);
    }
}

// The rows of skin buttons, the second kind of chooser, hidden on the menu: the pagers are the ones shown.
void BuildButtonRows(SceneObject* panel) {
    SceneObject* rows = UiFactory::AddPanel(panel, "SkinRows", UiPlacement::Center({0, -20}, {900, 480}));
    // These rows have a score for every entry, while the pagers open the fourth character and the
    // fourth hat by video.
    const int characterScores[] = {0, 50, 150, 250, 300};
    const int hatScores[] = {0, 30, 100, 200};
    ButtonRow(rows, "CharacterButtons", 120, kCharacterIcons, 5, characterScores, SkinType::Player);
    ButtonRow(rows, "HatButtons", -120, kHats, 4, hatScores, SkinType::Hat);
    rows->SetActive(false);
}

// The scene's own win and lose popups, hidden: the flow ends on the shared screens.
void BuildPopups(SceneObject* canvas) {
    BoardArcade::ScenePopupParts win = BoardArcade::BuildScenePopup(
        canvas, "WinPopup", "YOU WIN!",
        {{"BtnTryAgain", "TRY AGAIN"}, {"BtnNext", "NEXT"}, {"BtnHome", "HOME"}});
    auto* winPopup = win.root->AddComponent<WinPopup>();
    // The indexes follow the order of the button list passed above, so a button inserted there
    // shifts the ones after it.
    winPopup->tryAgainButton = win.buttons[0];
    winPopup->nextButton = win.buttons[1];
    winPopup->homeButton = win.buttons[2];
    BoardArcade::ScenePopupParts lose = BoardArcade::BuildScenePopup(
        canvas, "LosePopup", "YOU LOSE!", {{"BtnTryAgain", "TRY AGAIN"}, {"BtnHome", "HOME"}});
    auto* losePopup = lose.root->AddComponent<LosePopup>();
    losePopup->tryAgainButton = lose.buttons[0];
    losePopup->homeButton = lose.buttons[1];
}

}  // namespace

std::vector<GameDifficulty> SpeedTapSceneBuilder::Steps() {
    std::vector<GameDifficulty> steps;
    // The targets count taps from the start of the game, so the steps take 10, then 15, then 25
    // further taps.
    const int targets[] = {10, 25, 50};
    for (int s = 0; s < 3; ++s) {
        GameDifficulty d;
        d.BG_Difficulty = "StepBanner_" + std::to_string(s);
        // One sprite per set is needed in each step. The names, such as "Block_1_4" for step 1 and
        // set 4, must match those made in RegisterSprites.
        for (int set = 0; set < GameManager::kBlockSkinSets; ++set)
            d.blockSkins.push_back("Block_" + std::to_string(s) + "_" + std::to_string(set));
        d.scoreTarget = targets[s];
        steps.push_back(d);
    }
    return steps;
}

SpeedTapCharacterData SpeedTapSceneBuilder::Characters() {
    SpeedTapCharacterData data;
    // One colour for each character, in the order of kCharacterIcons.
    const Color trails[] = {{1, 0.9f, 0.2f, 1},
                            {0.3f, 0.9f, 0.4f, 1},
                            {0.7f, 0.7f, 0.8f, 1},
                            {0.5f, 1, 0.6f, 1},
                            {0.8f, 0.4f, 0.9f, 1}};
    for (int i = 0; i < 5; ++i) {
        auto skeleton = std::make_shared<engine::SkeletonData>();
        skeleton->name = kCharacterIcons[i];
        // Every figure gets all the playing faces and both result faces, since SetSkin refuses a
        // name that the skeleton data lacks. A face added to PlayerUpDown's list is picked up here
        // automatically.
        for (const char* face : PlayerUpDown::kSkinNamePlaying) skeleton->AddSkin(face);
        skeleton->AddSkin(PlayerUpDown::kWinName);
        skeleton->AddSkin(PlayerUpDown::kLoseName);
        data.speedTapCharacters.push_back({skeleton, trails[i]});
    }
    return data;
}

// Fills the library with plain coloured sprites under the names that the rest of the scene looks
// up.
void SpeedTapSceneBuilder::RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    Sprite(library, "Player_Round", {80, 80}, Color(1, 0.85f, 0.2f, 1));
    Sprite(library, "Lane", {900, 20}, Color(0.3f, 0.3f, 0.4f, 1));
    for (int s = 0; s < 3; ++s) {
        // The banner gets redder and less blue with each step: red goes 0.2, 0.45, 0.7 and blue
        // 0.5, 0.4, 0.3.
        Sprite(library, "StepBanner_" + std::to_string(s), {100, 100},
               Color(0.2f + 0.25f * static_cast<float>(s), 0.25f, 0.5f - 0.1f * static_cast<float>(s), 1));
        for (int set = 0; set < GameManager::kBlockSkinSets; ++set) {
            // The set's share of the range, from 0 to 5/6, moves the colour from blue towards red.
            // Set 3 has h = 0.5, so red is 0.65 and blue 0.6, while green falls with the step.
            float h = static_cast<float>(set) / GameManager::kBlockSkinSets;
            Sprite(library, "Block_" + std::to_string(s) + "_" + std::to_string(set), {96, 96},
                   Color(0.4f + 0.5f * h, 0.7f - 0.15f * static_cast<float>(s), 0.9f - 0.6f * h, 1));
        }
    }
    const Color chars[] = {{1, 0.85f, 0.2f, 1},
                           {0.3f, 0.8f, 0.4f, 1},
                           {0.6f, 0.6f, 0.7f, 1},
                           {0.5f, 1, 0.6f, 1},
                           {0.7f, 0.3f, 0.8f, 1}};
    for (int i = 0; i < 5; ++i) Sprite(library, kCharacterIcons[i], {160, 160}, chars[i]);
    // A single clear pixel lets "no hat" be an ordinary entry of the hat list, with no special
    // case in the code that draws it.
    Sprite(library, "Hat_None", {1, 1}, Color(0, 0, 0, 0));
    Sprite(library, "Hat_Cap", {70, 30}, Color(0.2f, 0.4f, 0.95f, 1));
    Sprite(library, "Hat_Crown", {70, 40}, Color(1, 0.8f, 0.1f, 1));
    Sprite(library, "Hat_Party", {50, 50}, Color(0.95f, 0.3f, 0.6f, 1));
}

void SpeedTapSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The batch opens before the first object and closes after the last reference is set, so it
    // covers components whose fields are filled in after AddComponent.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    // The scene is seen through its own camera; GameManager turns the core's main camera off in
    // Start and on again in OnDestroy.
    BoardArcade::CreateMainCamera(scene, "SpeedTapCamera", 8.0f, Color(0.12f, 0.14f, 0.2f, 1.0f));

    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* gm = managerObj->AddComponent<GameManager>();
    gm->listDifficulty = Steps();
    gm->characterData = Characters();
    engine::Engine* e = &engine;
    // The manager calls this long after Build has returned, so it holds the engine's pointer by
    // value and no local of this function. The engine must outlive the manager.
    gm->level = [e](engine::Transform* parent) { return MakeField(*e, parent); };
    BuildSound(scene, gm);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "SpeedTapCanvas", -1);
    SceneObject* inGame = UiFactory::AddPanel(canvas, "InGame");
    gm->inGame = inGame;
    auto* difficulty = inGame->AddComponent<DifficultyManager>();
    difficulty->bgDifficulty = UiFactory::AddImage(
        inGame, "StepBanner", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {460, 150}), "StepBanner_0");
    // The banner and the hand ignore raycasts, so a press on them can count as a tap; GameManager
    // drops presses that land on UI.
    difficulty->bgDifficulty->raycastTarget = false;
    difficulty->textScore =
        UiFactory::AddLabel(inGame, "Score", UiPlacement::At({0.5f, 1.0f}, {0, -60}, {440, 150}), "0", 90);
    engine::Image* hand = UiFactory::AddImage(inGame, "TutHand",
                                              UiPlacement::At({0.5f, 0.0f}, {0, 300}, {120, 120}), "TutHand");
    hand->raycastTarget = false;
    // The manager hides the hand at the first counted tap.
    gm->objTutHand = hand->gameObject();
    // The play view stays hidden behind the menu until StartGame shows it, and Home hides it
    // again.
    inGame->SetActive(false);

    SceneObject* menuRoot = UiFactory::CreateSubCanvas(canvas, "MenuPopup", 2);
    UiFactory::AddImage(menuRoot, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(menuRoot, "Panel", UiPlacement::Center({0, -80}, {940, 1400}), kPanelColor)
            ->gameObject();
    auto* menu = menuRoot->AddComponent<MenuPopup>();
    // GameManager goes through the menu to add a game's score to the total, and falls back to
    // adding it directly in OnDestroy if the menu is gone.
    gm->menuPopup = menu;
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {800, 130}), "SPEED TAP",
                        100);
    menu->totalScoreText = UiFactory::AddLabel(panel, "TotalScore", UiPlacement::Center({0, 440}, {700, 140}),
                                               "Total Score\n0", 50);
    // Scores pair with icons by index: Char_Yellow is open from the start, Char_Green needs 50,
    // and -1 makes Char_Alien open by video.
    Selector(panel, "CharacterSelector", 170, "CHARACTER", kCharacterIcons, 5, {0, 50, 150, -1, 300},
             GameManager::kPlayerKey, SkinType::Player);
    // Here too the first entry needs no score, and the -1 falls on Hat_Party.
    Selector(panel, "HatSelector", -200, "HAT", kHats, 4, {0, 30, 100, -1}, GameManager::kHatKey,
             SkinType::Hat);
    BuildButtonRows(panel);
    menu->startButton = UiFactory::AddButton(
        panel, "BtnStart", UiPlacement::At({0.5f, 0.0f}, {0, 70}, {520, 170}), "START", {}, kButtonColor);
    BuildPopups(canvas);

    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    // The manager's end screens are the shared ones; the popups from BuildPopups are not handed to
    // it.
    gm->winPopup = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    UiFactory::SideBySide(lose->btnKeepGoing.get(), lose->btnNoThanks.get());
    gm->losePopup = lose;

    engine.EndActivationBatch();
}

}  // namespace SpeedTap::SamoLD
