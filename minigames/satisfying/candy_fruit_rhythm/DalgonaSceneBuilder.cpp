/*
 * Builds the whole candy scene in code: sprites, camera, table, needle, lid, HUD and the screens
 * on top. Build registers the sprites first, then creates the manager and hands it to helpers that
 * add objects and store references to them in its fields. The helpers depend on each other's
 * results, so their order matters: the needle panel needs the ChangeTheme made with the table, and
 * the lose screen needs the level control made with the HUD. Everything is wired inside one
 * activation batch. The lists of shapes and needle colours drive how many sprites and entries are
 * made.
 */
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaSceneBuilder.h"

#include <string>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTimeBar.h"
#include "core/kits/SceneKit.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILeftMove.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Polyline.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChoose.h"
#include "hub/chooser/UIChooseItem.h"
#include "hub/data/HubTables.h"
#include "minigames/satisfying/candy_fruit_rhythm/CandyShapes.h"
#include "minigames/satisfying/candy_fruit_rhythm/DalgonaManager.h"
#include "minigames/satisfying/candy_fruit_rhythm/DrawLine.h"
#include "minigames/satisfying/candy_fruit_rhythm/NeedleMovement.h"
#include "minigames/satisfying/candy_fruit_rhythm/UILoseChallengeCandy.h"
#include "minigames/satisfying/candy_fruit_rhythm/UiChooseMode.h"

namespace Parvand::Game2 {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// Each colour is one needle look. A new entry here adds a sprite, a name in needleSprites and an
// item in the needle row.
const Color kNeedleColors[] = {
    {0.75f, 0.75f, 0.8f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.35f, 0.55f, 1}, {0.3f, 0.6f, 0.95f, 1}};

std::string Indexed(const char* prefix, size_t i) {
    // Indexed("Dalgona_Needle", 2) gives "Dalgona_Needle2". Registration and lookup both build
    // their names here, so they match.
    return std::string(prefix).append(std::to_string(i));
}

void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Dalgona_Table", {9.5f, 17.0f}, {0.2f, 0.45f, 0.42f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_Tin", {6.8f, 6.8f}, {0.72f, 0.72f, 0.76f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_Disc", {6.0f, 6.0f}, {0.93f, 0.7f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_PieceOut", {1.1f, 1.1f}, {0.86f, 0.6f, 0.28f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_PieceIn", {1.6f, 1.6f}, {0.98f, 0.8f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_CheckPoint", {0.22f, 0.22f}, {0.4f, 0.25f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_Danger", {0.4f, 0.4f}, {0.85f, 0.15f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_LidClosed", {7.0f, 7.0f}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_LidOpen", {7.0f, 1.0f}, {0.55f, 0.55f, 0.6f, 1});
    // The order of the colours is also the order of the saved needle index, so moving entries
    // changes the look a player has stored.
    for (size_t i = 0; i < std::size(kNeedleColors); ++i)
        SceneKit::UnitSprite(engine, Indexed("Dalgona_Needle", i), {0.25f, 2.2f}, kNeedleColors[i]);
    // The sprite's name is made from the shape's name, and Build joins the same two parts to find
    // it again for the chooser.
    for (size_t i = 0; i < CandyShapes().size(); ++i)
        SceneKit::UnitSprite(engine, std::string("Dalgona_Shape_").append(CandyShapes()[i].name),
                             {2.5f, 2.5f}, {0.93f, 0.7f, 0.35f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_TimeFill", {1, 1}, {0.95f, 0.45f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_ItemBG", {2, 2}, {0.95f, 0.93f, 0.88f, 1});
    SceneKit::UnitSprite(engine, "Dalgona_ItemBGSelected", {2, 2}, {0.98f, 0.82f, 0.3f, 1});
}

engine::ParticleSystem* Effect(SceneObject* parent, const char* name, Color color, float rate,
                               bool playOnAwake) {
    // The effects share lifetime, speed and size, and differ in colour, rate and whether they play
    // from the start. Order 9 draws them over the cut line at 6 and under the needle's body at 10.
    SceneObject* obj = parent->CreateChild(name);
    auto* fx = obj->AddComponent<engine::ParticleSystem>();
    fx->playOnAwake = playOnAwake;
    fx->startLifetime = 0.4f;
    fx->startSpeed = 1.2f;
    fx->startSize = 0.12f;
    fx->startColor = color;
    fx->emission.rateOverTime = rate;
    fx->sortingOrder = 9;
    return fx;
}

// The tin, its lid, the candy holder, the needle and the cut line.
// Everything but the cut line sits under the manager, which scales it to the screen's width.
void BuildTable(engine::Scene& scene, DalgonaManager* m, engine::Camera* camera) {
    SceneObject* root = m->gameObject();
    SceneObject* table = root->CreateChild("Table");
    SceneKit::SpriteObject(table, "Background", "Dalgona_Table", {0, 0, 0}, -10);
    SceneKit::SpriteObject(table, "Tin", "Dalgona_Tin", {0, -0.5f, 0}, -5);
    SceneKit::SpriteObject(table, "Disc", "Dalgona_Disc", {0, -0.5f, 0}, 0);

    SceneObject* holder = root->CreateChild("ChangeTheme");
    // The holder sits at the disc's centre. Candies are created at its local origin, so they land
    // in the middle of the disc.
    holder->transform()->setPosition({0, -0.5f, 0});
    auto* theme = holder->AddComponent<ChangeTheme>();
    theme->manager = m;
    // Entry i is shape i, so the level's entry, the chooser's index and the shape's index all
    // agree.
    for (size_t i = 0; i < CandyShapes().size(); ++i) theme->candyOrigins.push_back(static_cast<int>(i));
    for (size_t i = 0; i < std::size(kNeedleColors); ++i)
        theme->needleSprites.push_back(Indexed("Dalgona_Needle", i));
    m->changeTheme = theme;

    // Created on the scene and not under the manager, so the manager's scaling does not reach it;
    // DalgonaManager::Awake adjusts the thickness instead.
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
    SceneObject* needle = root->CreateChild("Needle");
    // Only a resting place: ChangeTheme moves the needle to one of the candy's start points when a
    // candy is set up.
    needle->transform()->setPosition({0, 1.1f, 0});
    auto* move = needle->AddComponent<NeedleMovement>();
    move->checkLine = m;
    move->mainCamera = camera;
    // Offset and tilt belong together. Half the body's length is 1.1, which at 18 degrees reaches
    // about 0.34 sideways and 1.05 down, so from the centre at (0.35, 1.0) the lower end meets the
    // needle object's origin. Changing one of these values moves the drawn tip away from the point
    // that is tracked.
    SceneObject* body = SceneKit::SpriteObject(needle, "Body", "Dalgona_Needle0", {0.35f, 1.0f, 0}, 10);
    body->transform()->setLocalEulerAngles({0, 0, -18.0f});
    // The look is changed on the body's renderer, so a new needle sprite keeps the tilt and the
    // offset.
    theme->renderNeedle = body->GetComponent<engine::SpriteRenderer>();
    // The touch effect plays from the start, while the movement effect stays off until it is
    // started.
    move->fxTouch = Effect(needle, "FxTouch", {1, 1, 0.8f, 1}, 12.0f, true);
    move->fxMove = Effect(needle, "FxMove", {0.93f, 0.7f, 0.35f, 1}, 30.0f, false);
    draw->needleTransform = needle;
    m->needleMovement = move;

    SceneObject* lid = root->CreateChild("LidAnim");
    auto* lidAnim = lid->AddComponent<LidAnim>();
    // The closed lid at order 20 covers even the needle. The open one is a flat strip above the
    // tin, drawn behind it.
    lidAnim->objOpenFirst = SceneKit::SpriteObject(lid, "LidClosed", "Dalgona_LidClosed", {0, -0.5f, 0}, 20);
    lidAnim->objOpenAnim = SceneKit::SpriteObject(lid, "LidOpen", "Dalgona_LidOpen", {0, 3.6f, 0}, -6);
    // Starts hidden, so the closed look is the one seen until LidAnim::Open swaps the two.
    lidAnim->objOpenAnim->SetActive(false);
    m->lidAnim = lidAnim;
}

void BuildHud(SceneObject* canvas, engine::Scene& scene, DalgonaManager* m) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The key under which this game's progress is kept, set on the LevelControl before the manager
    // calls its Init.
    level->LEVEL_KEY = DalgonaManager::kLevelKey;
    level->levelText = UiFactory::AddLabel(
        hud, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -200}, {600, 100}), "LEVEL 1", 70);
    m->levelControl = level;

    SceneObject* bar =
        UiFactory::AddPanel(hud, "MissionTimeBar", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {640, 44}));
    // The images and the text of the HUD do not take touches, so a drag that passes over them is
    // not caught there.
    UiFactory::AddImage(bar, "Back", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.15f, 0.8f))->raycastTarget =
        false;
    auto* time = bar->AddComponent<MissionTimeBar>();
    time->totalTime = DalgonaSceneBuilder::kMissionSeconds;
    // Inset by 6 on the sides, so the dark back shows as a frame around the fill.
    time->fillImage = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(6), "Dalgona_TimeFill");
    // A filled image can be drawn in part, which lets the bar show how much time is left.
    time->fillImage->type = engine::Image::Type::Filled;
    time->fillImage->raycastTarget = false;
    m->missionTime = time;

    SceneObject* tut =
        UiFactory::AddPanel(hud, "ObjTut", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {960, 110}));
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), "Drag the needle along the shape", 48)
        ->raycastTarget = false;
    // Hidden until CheckShowTut finds that the tutorial has not been completed.
    tut->SetActive(false);
    m->objTut = tut;
}

// The needle looks in a vertical row on a panel at the right edge that slides out of the way.
void BuildNeedlePanel(SceneObject* canvas, ChangeTheme* theme) {
    // The panel's height follows the number of needles: 270 for each and 60 extra, so four needles
    // give 1140.
    const size_t n = theme->needleSprites.size();
    SceneObject* side = UiFactory::AddPanel(canvas, "UILeftMove",
                                            UiPlacement::At({1, 0.5f}, {-130, -100}, {260, 270.0f * n + 60}));
    // The inner panel holds everything that slides, while the outer one keeps its place at the
    // screen's edge.
    SceneObject* move = UiFactory::AddPanel(side, "PointMove", UiPlacement::Stretch());
    UiFactory::AddImage(move, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.6f));
    SceneObject* rowObj = UiFactory::AddPanel(move, "UIChooseNeedle", UiPlacement::Stretch(10));
    auto* row = rowObj->AddComponent<Pelican::UIChooseItem>();
    row->isVertical = true;
    // The same list that ChangeTheme uses, so an item's position in the row is also the needle's
    // index.
    row->spriteItem = theme->needleSprites;
    row->spriteBG = {"Dalgona_ItemBG", "Dalgona_ItemBGSelected"};
    // The items are centred on the row. With four of them top is 405 and they stand at -405, -135,
    // 135 and 405, item 0 lowest. Their height of 250 in steps of 270 leaves gaps of 20.
    float top = 135.0f * (static_cast<float>(n) - 1.0f);
    for (size_t i = 0; i < n; ++i) {
        SceneObject* item =
            UiFactory::AddPanel(rowObj, Indexed("Item", i),
                                UiPlacement::Center({0, -top + 270.0f * static_cast<float>(i)}, {200, 250}));
        auto* choose = item->AddComponent<Pelican::ItemChoose>();
        choose->iconBG = UiFactory::AddImage(item, "BG", UiPlacement::Stretch(), "Dalgona_ItemBG");
        // Nearly transparent, so the background shows through while the button covers almost the
        // whole item. The icon added after it ignores touches and lets them reach the button.
        choose->btnChoose =
            UiFactory::AddButton(item, "BtnChoose", UiPlacement::Stretch(8), "", {}, Color(1, 1, 1, 0.01f));
        choose->iconBtn = UiFactory::AddImage(item, "Icon", UiPlacement::Center({0, 0}, {25, 220}), "");
        choose->iconBtn->raycastTarget = false;
        // Called only when the item's background, button and icon are set.
        choose->Bind();
        row->itemChoose.push_back(choose);
    }
    auto* slide = side->AddComponent<UILeftMove>();
    slide->pointMove = move;
    slide->isMoveLeft = false;
    slide->btnMove = UiFactory::AddButton(move, "BtnMove", UiPlacement::At({0, 0.5f}, {-50, 0}, {90, 160}),
                                          "<>", {}, Color(0.25f, 0.5f, 0.95f, 1));
    // Called by hand once the moving panel, the direction and the button are set.
    slide->Awake();
    // From here ChangeTheme::Init can attach its callback to the row, and a click can slide the
    // panel.
    theme->uIChooseNeedle = row;
    theme->UiLeftMove = slide;
}

UiChooseMode* BuildModeChooser(SceneObject* screens) {
    SceneObject* root = UiFactory::AddPanel(screens, "UiChooseMode");
    // The dim layer fills the screen and still takes touches, so they do not reach the HUD behind
    // the chooser.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel = UiFactory::AddPanel(root, "Panel", UiPlacement::Center({0, 0}, {900, 900}));
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.16f, 0.2f, 0.3f, 1));
    UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 300}, {800, 140}), "CHOOSE A MODE", 80)
        ->raycastTarget = false;
    auto* chooser = root->AddComponent<UiChooseMode>();
    // Holds a pointer to the shared table and not a copy, so the table has to outlive the chooser.
    chooser->dataUnlockModeMinigame = &HubTables::UnlockModes();
    chooser->btnClassic = UiFactory::AddButton(panel, "BtnClassic", UiPlacement::Center({0, 80}, {560, 170}),
                                               "CLASSIC", {}, Color(0.33f, 0.78f, 0.36f, 1));
    chooser->btnChallenge =
        UiFactory::AddButton(panel, "BtnChallenge", UiPlacement::Center({0, -170}, {560, 170}), "CHALLENGE",
                             {}, Color(1.0f, 0.62f, 0.2f, 1));
    // A child of the challenge button, pinned to its upper right corner, so it moves with the
    // button.
    chooser->objLock = UiFactory::AddImage(chooser->btnChallenge->gameObject(), "ObjLock",
                                           UiPlacement::At({1, 1}, {-10, -10}, {90, 90}), "icon_lock")
                           ->gameObject();
    // Without this the lock would catch touches meant for the button underneath.
    chooser->objLock->GetComponent<engine::Image>()->raycastTarget = false;
    // Stays hidden unless DalgonaManager::Start finds that no mode has been chosen.
    root->SetActive(false);
    return chooser;
}

UILoseChallengeCandy* BuildChallengeLose(SceneObject* screens) {
    SceneObject* root = UiFactory::AddPanel(screens, "UILoseChallengeCandy");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    // The card high, the row of home and no-thanks just above the bottom ad area the screen asks for.
    const float rowY = ScreenAds::kBottomAdAreaTop + 30.0f + 75.0f - 960.0f;
    // The card is raised by 330 and is 760 high, so it ends 50 below the middle and leaves the
    // lower half to the row of buttons.
    SceneObject* panel = UiFactory::AddPanel(root, "Panel", UiPlacement::Center({0, 330}, {900, 760}));
    UiFactory::AddImage(panel, "Background", UiPlacement::Stretch(), Color(0.16f, 0.2f, 0.3f, 1));
    UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 230}, {800, 150}), "CANDY BROKEN!", 88)
        ->raycastTarget = false;
    UiFactory::AddLabel(panel, "Text", UiPlacement::Center({0, 60}, {800, 100}), "Watch a video to try again",
                        48)
        ->raycastTarget = false;
    auto* lose = root->AddComponent<UILoseChallengeCandy>();
    lose->btnKeepGoing =
        UiFactory::AddButton(panel, "BtnKeepGoing", UiPlacement::Center({0, -120}, {560, 160}), "KEEP GOING",
                             {}, Color(0.33f, 0.78f, 0.36f, 1));
    // Marks the button as one that plays a video, and leaves touches to the button itself.
    UiFactory::AddImage(lose->btnKeepGoing->gameObject(), "ImgVideo",
                        UiPlacement::At({1, 1}, {10, 10}, {80, 80}), "icon_video")
        ->raycastTarget = false;
    // rowY is the centre of the row: 30 is the gap above the ad area, 75 half the button's height
    // of 150, and 960 turns a height from the bottom edge into one from the middle. A change of
    // button height needs the 75 changed too.
    lose->btnNoThanks =
        UiFactory::AddButton(root, "BtnNoThanks", UiPlacement::Center({220, rowY}, {400, 150}), "NO THANKS",
                             {}, Color(0.7f, 0.7f, 0.72f, 1));
    // Mirrors the other button: at 220 to either side and 400 wide, the two leave a gap of 40.
    lose->btnMoreSetting =
        UiFactory::AddButton(root, "BtnMoreSetting", UiPlacement::Center({-220, rowY}, {400, 150}), "HOME",
                             {}, Color(0.3f, 0.6f, 0.95f, 1));
    // LoseSequence shows it after a loss in the challenge mode.
    root->SetActive(false);
    return lose;
}

}  // namespace

void DalgonaSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // Comes first, because the helpers below refer to the sprites by name.
    RegisterSprites(engine);
    // The batch spans all the wiring. DalgonaManager::Awake reads drawLine, missionTime, uiRevive
    // and lidAnim, and installs no callback on a field that is still empty.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("DalgonaCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // Taken as half the view's height, this shows 16 units from top to bottom and 9 across on a
    // 9:16 screen, which the table of 9.5 by 17 just covers.
    camera->orthographicSize = 8.0f;
    // The same colour as the table, so its edge does not show where the view is larger.
    camera->backgroundColor = {0.2f, 0.45f, 0.42f, 1};

    auto* m = scene.CreateObject("DalgonaManager")->AddComponent<DalgonaManager>();
    // Sets changeTheme on the manager, which the needle panel below takes as its argument.
    BuildTable(scene, m, camera);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "DalgonaCanvas", -1);
    BuildHud(canvas, scene, m);
    BuildNeedlePanel(canvas, m->changeTheme.get());
    // Sounds are played by their position in this list; StartCutting plays 2, the lid. New sounds
    // belong at the end, so that the existing numbers hold.
    m->soundAll = SceneKit::Sounds(scene, "SoundAll",
                                   {"Dalgona_Break", "Dalgona_Tap", "Dalgona_LidOpen", "Dalgona_Shatter"});
    m->soundLoopMove = SceneKit::Sounds(scene, "SoundLoopMove", {"Dalgona_Scrape"});

    // The full-screen panels share a canvas of their own, at order 5, apart from the HUD's.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // Pictures go in by shape order, so the number the player picks is the index that ChangeCandy
    // expects.
    for (const CandyShape& shape : CandyShapes())
        chooser->spriteSkin.push_back(library.Get(std::string("Dalgona_Shape_").append(shape.name)));
    chooser->textVideo = "video_skin_dalgona";
    chooser->textNameLvl = "dalgona";
    m->changeTheme->uIChooseSkinAll = chooser;
    m->uiRevive = Pelican::BuildUiRevive(screens);
    m->uIGameWin = Pelican::BuildUIGameWin(screens);
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    // Shares the level control made in BuildHud, so the lose screen and the manager work on the
    // same progress.
    lose->levelControl = m->levelControl;
    m->uILoseNormal = lose;
    m->uILoseChallengeCandy = BuildChallengeLose(screens);
    m->uiChooseMode = BuildModeChooser(screens);
    // Ends the batch only after the last screen is stored on the manager. Anything its Awake or
    // Start needs has to be wired above this line.
    engine.EndActivationBatch();
}

}  // namespace Parvand::Game2
