/*
 * Builds the whole scene of the drop-and-merge game in code, for either the fruit or the brainrot
 * kind. Build creates the managers and picks the theme first, because the functions after it store
 * the objects they make in the managers' fields and some read the theme. The world comes next,
 * then one canvas with the HUD, booster bar, popup and end screens. The brainrot kind adds a
 * lobby, a shop and an in-game panel, wired to a BrainrotMergeManager that the fruit kind does not
 * have.
 */
#include "minigames/brainrot_voice/merge/MergeSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/FruitCircle.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/MergeThemeData.h"
#include "minigames/brainrot_voice/merge/PopupFreeBooster.h"
#include "minigames/brainrot_voice/merge/ShopBrainrot.h"
#include "minigames/brainrot_voice/merge/TabBrainrotBG.h"
#include "minigames/brainrot_voice/merge/TabBrainrotThemes.h"
#include "minigames/brainrot_voice/merge/UIBoosterFruits.h"
#include "minigames/brainrot_voice/merge/UIContinue.h"
#include "minigames/brainrot_voice/merge/UIInGameBrainrot.h"
#include "minigames/brainrot_voice/merge/UILobbyBrainrot.h"

namespace Minigame::MergeBrainrot {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using B = MergeSceneBuilder;

const Color kPanel{0.13f, 0.1f, 0.24f, 0.96f};
const Color kOrange{0.98f, 0.62f, 0.2f, 1};
const Color kGreen{0.3f, 0.75f, 0.35f, 1};
const Color kBlue{0.27f, 0.6f, 0.95f, 1};
const Color kPurple{0.45f, 0.35f, 0.75f, 1};

// A static wall of the box: a solid body tagged "Wall".
void Wall(engine::Scene& scene, SceneObject* parent, const std::string& name, Vector3 centre, Vector2 size) {
    // A child of the box, so the walls turn with it when RotateVibra rocks objBox.
    SceneObject* wall = scene.engine().CreateObject(name, parent->transform());
    wall->setTag(FruitCircle::kWallTag);
    wall->transform()->setPosition(centre);
    // The scale carries the wall's size and the collider below stays a unit square. Giving the
    // collider the real size as well would apply it twice.
    wall->transform()->setLocalScale({size.x, size.y, 1});
    SceneKit::Draw(wall, "MergeWall", 2);
    wall->AddComponent<engine::BoxCollider2D>()->setSize({1, 1});
}

// themes is null in the fruit kind, so it is tested before use here.
void BuildWorld(engine::Scene& scene, FruitsManager* gm, BrainrotMergeManager* themes) {
    engine::Engine& engine = scene.engine();
    SceneObject* cam = scene.CreateObject("MergeCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = B::kCameraSize;
    camera->backgroundColor = Color(0.55f, 0.75f, 0.95f, 1);

    SceneObject* bg = scene.CreateObject("Background");
    engine::SpriteRenderer* bgSprite = SceneKit::Draw(bg, "MergeBG_Sky", -10);
    bgSprite->transform()->setLocalScale({1.0f, 1.0f, 1});
    if (themes) themes->spriteRenderersBG.emplace_back(bgSprite);

    SceneObject* box = scene.CreateObject("Box");
    // The object that RotateVibra rotates. The art and the three walls are its children; the top
    // zone, danger line and drop point are not, so they stay still during a shake.
    gm->objBox = box;
    SceneObject* boxArt = engine.CreateObject("BoxArt", box->transform());
    // Placed halfway between the floor and the top of the walls, so the picture is centred on the
    // play area.
    boxArt->transform()->setPosition({0, (B::kFloorY + B::kWallTopY) * 0.5f, 0});
    gm->imageBox = SceneKit::Draw(boxArt, gm->theme.imageBox, -5);
    // The extra 0.4 adds 0.2 at each end. At the bottom the side walls therefore reach into the
    // floor wall, which leaves no gap in the corners.
    float wallHeight = B::kWallTopY - B::kFloorY + 0.4f;
    float midY = (B::kWallTopY + B::kFloorY) * 0.5f;
    // The wall is 0.4 thick and its centre is 0.2 outside kBoxHalfWidth, so its inner face lies
    // exactly at the half width. Change the thickness and the offset together.
    Wall(scene, box, "WallLeft", {-B::kBoxHalfWidth - 0.2f, midY, 0}, {0.4f, wallHeight});
    Wall(scene, box, "WallRight", {B::kBoxHalfWidth + 0.2f, midY, 0}, {0.4f, wallHeight});
    // The width reaches the outer faces of both side walls, 0.4 beyond the half width on each
    // side. The centre is 0.2 below kFloorY, so the upper face is the floor itself.
    Wall(scene, box, "WallBottom", {0, B::kFloorY - 0.2f, 0}, {2 * B::kBoxHalfWidth + 0.8f, 0.4f});

    SceneObject* top = scene.CreateObject("TopCheck");
    top->setTag(FruitCircle::kFinishTag);
    // The zone fills the space from the danger line to the top of the walls. Its centre is the
    // line plus half the height, so moving kDangerY moves and resizes it.
    float zoneHeight = B::kWallTopY - B::kDangerY;
    top->transform()->setPosition({0, B::kDangerY + zoneHeight * 0.5f, 0});
    auto* zone = top->AddComponent<engine::BoxCollider2D>();
    zone->setSize({2 * B::kBoxHalfWidth, zoneHeight});
    // A trigger reports pieces without blocking them; as a solid body it would stop each piece
    // dropped through it.
    zone->setIsTrigger(true);
    gm->objTopCheck = top;

    SceneObject* line = scene.CreateObject("DangerLine");
    line->transform()->setPosition({0, B::kDangerY, 0});
    gm->spriteVach = SceneKit::Draw(line, "MergeDangerLine", 3);
    // Starts with alpha 0, so the line exists but cannot be seen until its colour is changed.
    gm->spriteVach->color = Color(1, 0, 0, 0);

    SceneObject* born = scene.CreateObject("PointBorn");
    born->transform()->setPosition({0, B::kDropY, 0});
    gm->pointBorn = born;
    gm->pointScaleDad = scene.CreateObject("Pieces");
    // A height 55 percent of the way from the floor to the danger line. With a floor at 0 and the
    // line at 10 it would be 5.5.
    gm->reviveClearY = B::kFloorY + (B::kDangerY - B::kFloorY) * 0.55f;

    SceneObject* knife = scene.CreateObject("Knife");
    SceneKit::Draw(knife, "MergeKnife", 9);
    // Hidden until DeleteSelectMode places it beside the chosen piece; DeleteOnCompleteKnifeFade
    // hides it again.
    knife->SetActive(false);
    gm->objKnife = knife;
}

// Makes two score displays under one parent: NormalHud with the best score, and UIModeNormal with
// a target and a countdown. They overlap at the top of the screen and neither is hidden here, so
// the manager gets a reference to each.
void BuildHud(SceneObject* canvas, FruitsManager* gm) {
    SceneObject* hud = UiFactory::AddPanel(canvas, "Hud");
    gm->objBoard = hud;
    SceneObject* normalHud = UiFactory::AddPanel(hud, "NormalHud");
    gm->objNormalHud = normalHud;
    SceneObject* normal = UiFactory::AddPanel(normalHud, "ScorePanel");
    // Backings and pictures in this HUD have raycastTarget off, so they do not catch presses meant
    // for the board behind them.
    UiFactory::AddImage(normal, "Back", UiPlacement::At({0.5f, 1}, {0, -40}, {420, 220}),
                        Color(0, 0, 0, 0.25f))
        ->raycastTarget = false;
    gm->txtScore =
        UiFactory::AddLabel(normal, "TxtScore", UiPlacement::At({0.5f, 1}, {0, -60}, {400, 110}), "0", 96);
    UiFactory::AddLabel(normal, "BestLabel", UiPlacement::At({0.5f, 1}, {-70, -175}, {160, 60}), "BEST", 40);
    gm->txtHighscore = UiFactory::AddLabel(normal, "TxtHighscore",
                                           UiPlacement::At({0.5f, 1}, {70, -175}, {160, 60}), "0", 44);
    SceneObject* next =
        UiFactory::AddPanel(normalHud, "Next", UiPlacement::At({1, 1}, {-40, -60}, {200, 230}));
    UiFactory::AddImage(next, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.25f))->raycastTarget = false;
    UiFactory::AddLabel(next, "Label", UiPlacement::At({0.5f, 1}, {0, -10}, {180, 50}), "NEXT", 36);
    // Each display has its own preview picture of the next piece, this one and imgFruitChallenge,
    // so a change of the next piece concerns both fields.
    gm->imgFruit = UiFactory::AddImage(next, "ImgFruit", UiPlacement::Center({0, -25}, {150, 150}), "");
    gm->imgFruit->raycastTarget = false;

    // Challenge play: score against the target, and the countdown.
    SceneObject* challenge = UiFactory::AddPanel(hud, "UIModeNormal");
    UiFactory::AddImage(challenge, "Back", UiPlacement::At({0.5f, 1}, {0, -40}, {520, 200}),
                        Color(0, 0, 0, 0.3f))
        ->raycastTarget = false;
    UiFactory::AddLabel(challenge, "ScoreLabel", UiPlacement::At({0.5f, 1}, {-130, -60}, {240, 50}), "SCORE",
                        36);
    gm->txtScoreNormal = UiFactory::AddLabel(challenge, "TxtScoreNormal",
                                             UiPlacement::At({0.5f, 1}, {-130, -120}, {240, 90}), "0", 72);
    UiFactory::AddLabel(challenge, "TargetLabel", UiPlacement::At({0.5f, 1}, {130, -60}, {240, 50}), "TARGET",
                        36);
    gm->txtTarget = UiFactory::AddLabel(challenge, "TxtTarget",
                                        UiPlacement::At({0.5f, 1}, {130, -120}, {240, 90}), "0", 72);
    SceneObject* nextChallenge =
        UiFactory::AddPanel(challenge, "Next", UiPlacement::At({1, 1}, {-40, -60}, {200, 230}));
    UiFactory::AddImage(nextChallenge, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.25f))->raycastTarget =
        false;
    UiFactory::AddLabel(nextChallenge, "Label", UiPlacement::At({0.5f, 1}, {0, -10}, {180, 50}), "NEXT", 36);
    gm->imgFruitChallenge = UiFactory::AddImage(nextChallenge, "ImgFruitChallenge",
                                                UiPlacement::Center({0, -25}, {150, 150}), "");
    gm->imgFruitChallenge->raycastTarget = false;
    SceneObject* timeBox =
        UiFactory::AddPanel(challenge, "MissionTime", UiPlacement::At({0.5f, 1}, {0, -270}, {300, 100}));
    UiFactory::AddImage(timeBox, "Back", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* time = timeBox->AddComponent<MissionTime>();
    // The label below starts at 01:30, which is these 90 seconds. Change both together, or the
    // first text shown will not match the time.
    time->numTime = 90.0f;
    time->txtTime = UiFactory::AddLabel(timeBox, "TxtTime", UiPlacement::Stretch(), "01:30", 64);
    gm->missionTime = time;
    gm->uIModeNormal = challenge;

    SceneObject* hand = UiFactory::AddPanel(hud, "TutHand", UiPlacement::Center({0, 260}, {700, 120}));
    UiFactory::AddLabel(hand, "Text", UiPlacement::Stretch(), "DRAG AND RELEASE TO DROP", 44)->raycastTarget =
        false;
    // Both hints, this one and ObjTut below, start hidden and are handed to the manager to be
    // shown when needed.
    hand->SetActive(false);
    gm->objTutHand = hand;

    SceneObject* tut = UiFactory::AddPanel(hud, "ObjTut", UiPlacement::At({0.5f, 0}, {0, 120}, {800, 140}));
    UiFactory::AddImage(tut, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f))->raycastTarget = false;
    // Only a starting text: StartSelection replaces it with the remove or the upgrade wording each
    // time it shows the hint.
    gm->txtTut = UiFactory::AddLabel(tut, "TxtTut", UiPlacement::Stretch(), "TAP TO REMOVE", 56);
    tut->SetActive(false);
    gm->objTut = tut;
}

UIBoosterFruits* BuildBoosterBar(SceneObject* canvas, FruitsManager* gm) {
    SceneObject* bar =
        UiFactory::AddPanel(canvas, "BoosterBar", UiPlacement::Band(0.0f, 160.0f, kBannerBandHeight));
    auto* booster = bar->AddComponent<UIBoosterFruits>();
    SceneObject* bg = UiFactory::AddPanel(bar, "BgBooster");
    booster->bgBooster = bg;
    UiFactory::AddImage(bg, "Back", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 0.7f))->raycastTarget =
        false;
    // The order here ties a button to its slot: the loop index picks the name and label, the badge
    // slots and, in the if lines, the booster field. Reordering needs all of them changed, and
    // neither array may be shorter than kBoosters.
    const char* names[] = {"BtnDeleteFruits", "BtnDeleteOnly1", "BtnUpSizeFruits", "BtnVibraAll"};
    const char* labels[] = {"SMALL", "ONE", "UP", "SHAKE"};
    engine::Button** slots[] = {nullptr, nullptr, nullptr, nullptr};
    (void)slots;
    for (int i = 0; i < UIBoosterFruits::kBoosters; ++i) {
        // The centres fall at -420, -210, 0 and 210. The reset button at 420 continues the same
        // step, and 150 wide buttons leave gaps of 60.
        engine::Button* btn = UiFactory::AddButton(
            bg, names[i], UiPlacement::Center({-420.0f + 210.0f * static_cast<float>(i), 0}, {150, 150}),
            labels[i], {}, kPurple);
        auto at = static_cast<size_t>(i);
        // The video and free badges take the same corner of the button. They are stored under the
        // button's index in two arrays, so each booster can show one and hide the other.
        booster->objVideo[at] = UiFactory::AddImage(btn->gameObject(), "Video",
                                                    UiPlacement::At({1, 1}, {10, 10}, {70, 60}), "icon_video")
                                    ->gameObject();
        // The badge lies over the button, so it must not take the press.
        booster->objVideo[at]->GetComponent<engine::Image>()->raycastTarget = false;
        SceneObject* free = UiFactory::AddImage(btn->gameObject(), "Free",
                                                UiPlacement::At({1, 1}, {10, 10}, {100, 50}), kGreen)
                                ->gameObject();
        free->GetComponent<engine::Image>()->raycastTarget = false;
        UiFactory::AddLabel(free, "Text", UiPlacement::Stretch(), "FREE", 30);
        booster->objFree[at] = free;
        if (i == 0) booster->btnDeleteFruits = btn;
        if (i == 1) booster->btnDeleteOnly1 = btn;
        if (i == 2) booster->btnUpSizeFruits = btn;
        if (i == 3) booster->btnVibraAll = btn;
    }
    booster->btnReset =
        UiFactory::AddButton(bg, "BtnReset", UiPlacement::Center({420, 0}, {150, 150}), "RESET", {}, kOrange);
    // A child of the canvas and not of the bar, so hiding the bar does not hide this message.
    SceneObject* none =
        UiFactory::AddPanel(canvas, "TextNoFruits", UiPlacement::At({0.5f, 0}, {0, 300}, {860, 90}));
    UiFactory::AddImage(none, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f))->raycastTarget = false;
    UiFactory::AddLabel(none, "Text", UiPlacement::Stretch(), "NOTHING TO USE IT ON!", 44);
    none->SetActive(false);
    booster->objTextNoFruits = none;
    // StartSelection hides this object and RestoreAfterSelection shows it, which takes the four
    // boosters and the reset button with it.
    gm->objUIBooster = bar;
    gm->uiBooster = booster;
    return booster;
}

void BuildPopup(SceneObject* canvas, FruitsManager* gm) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "PopupFreeBooster", 8);
    // Covers the whole screen behind the panel. Unlike the decorations, its raycastTarget is left
    // as created.
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {820, 860}), kPanel)->gameObject();
    auto* popup = root->AddComponent<PopupFreeBooster>();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -50}, {760, 110}), "FREE BOOSTER", 76);
    popup->iconBooster =
        UiFactory::AddImage(panel, "IconBooster", UiPlacement::Center({0, 90}, {240, 240}), "");
    popup->iconBooster->raycastTarget = false;
    popup->txtBooster =
        UiFactory::AddLabel(panel, "TxtBooster", UiPlacement::Center({0, -100}, {700, 90}), "", 56);
    popup->btnClaim = UiFactory::AddButton(panel, "BtnClaim", UiPlacement::At({0.5f, 0}, {0, 80}, {460, 160}),
                                           "CLAIM", {}, kGreen);
    // The order differs from the booster bar: here shake is at index 2 and up at index 3, while
    // the bar has up at 2 and shake at 3. An index from one cannot be used in the other. Build
    // registers stand-by sprites under these four names.
    popup->listSpriteBooster = {"MergeBoosterSmall_Round", "MergeBoosterOne_Round", "MergeBoosterShake_Round",
                                "MergeBoosterUp_Round"};
    root->SetActive(false);
    gm->popupFreeBooster = popup;
}

// The continue panel: a revive for a rewarded video, with the picture of the running theme (the Len themes
// have their own). Nothing opens it.
void BuildContinue(SceneObject* canvas, FruitsManager* gm) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UIContinue", 9);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {820, 1000}), kPanel)->gameObject();
    auto* view = root->AddComponent<UIContinue>();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -50}, {760, 110}), "CONTINUE?", 76);
    // The two pictures are made at the same place and size; the call to ChangleImgFollowTheme
    // below picks between them.
    view->objImgBrainrot =
        UiFactory::AddImage(panel, "ImgBrainrot", UiPlacement::Center({0, 150}, {300, 300}),
                            "Merge_Classic_11_Round")
            ->gameObject();
    view->objImgLen =
        UiFactory::AddImage(panel, "ImgLen", UiPlacement::Center({0, 150}, {300, 300}), "Merge_Len_11_Round")
            ->gameObject();
    view->imgProgress =
        UiFactory::AddImage(panel, "ImgProgress", UiPlacement::Center({0, -60}, {600, 40}), kGreen);
    // A filled image can be drawn in part, which lets one picture serve as a progress bar. The
    // countdown label is added after it at the same position, so it lies over the bar.
    view->imgProgress->type = engine::Image::Type::Filled;
    view->imgProgress->raycastTarget = false;
    view->txtTeaBreakCountDown =
        UiFactory::AddLabel(panel, "TxtTeaBreakCountDown", UiPlacement::Center({0, -60}, {600, 60}), "", 40);
    view->btnContinue = UiFactory::AddButton(
        panel, "BtnContinue", UiPlacement::At({0.5f, 0}, {0, 250}, {460, 150}), "REVIVE", {}, kGreen);
    UiFactory::AddImage(view->btnContinue->gameObject(), "IconVideo",
                        UiPlacement::At({0, 0.5f}, {60, 0}, {80, 80}), "icon_video")
        ->raycastTarget = false;
    view->btnNoThanks = UiFactory::AddButton(
        panel, "BtnNoThanks", UiPlacement::At({0.5f, 0}, {0, 90}, {400, 110}), "NO, THANKS", {}, kPurple);
    // Reads the theme, so gm->theme must be set before this function runs. The IsBrainrot test
    // comes first, so the fruit kind gets the ordinary picture whatever its theme row says.
    view->ChangleImgFollowTheme(gm->IsBrainrot() && gm->theme.themeMerge == ThemeMergeChange::LEN);
    root->SetActive(false);
}

void BuildEndScreens(SceneObject* canvas, FruitsManager* gm) {
    // 10 is the highest number given to a sub-canvas here: the info panel has 7, the booster popup
    // 8, the continue panel and the shop 9.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    gm->UIRevive = Pelican::BuildUiRevive(screens);
    gm->uILoseHighscore = Pelican::BuildUILoseHighscore(screens);
    gm->uIGameLose = Pelican::BuildUIGameLose(screens);
    gm->uIGameWin = Pelican::BuildUIGameWin(screens);
}

// Builds one shop row, a button for each picture. Tab can be a component type that has the lists
// filled below. These lists run in parallel: each pass adds one element to each, so index i means
// the same entry in all of them, and a new list must be filled in the same way.
template <typename Tab>
Tab* BuildTab(SceneObject* panel, const std::string& name, float y, const std::string& title,
              const std::vector<std::string>& pictures, const std::vector<ShopEntryPrice>& prices) {
    SceneObject* root = UiFactory::AddPanel(panel, name, UiPlacement::Center({0, y}, {960, 420}));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1}, {0, 0}, {600, 70}), title, 48);
    auto* tab = root->AddComponent<Tab>();
    size_t n = pictures.size();
    float step = 230.0f;
    // Centres the row on zero. Four entries give -345, -115, 115 and 345. The count is made a
    // float before 1 is taken off, so an empty list does not wrap around; the loop then adds
    // nothing.
    float x0 = -step * (static_cast<float>(n) - 1.0f) / 2.0f;
    for (size_t i = 0; i < n; ++i) {
        std::string entry = "Entry_";
        entry.append(std::to_string(i));
        engine::Button* btn = UiFactory::AddButton(
            root, entry, UiPlacement::Center({x0 + step * static_cast<float>(i), -40}, {210, 260}), "", {},
            Color(1, 1, 1, 1));
        engine::Image* picture =
            UiFactory::AddImage(btn->gameObject(), "Picture", UiPlacement::Stretch(14), pictures[i]);
        picture->raycastTarget = false;
        tab->buttons.emplace_back(btn);
        tab->buttonImages.emplace_back(picture);
        // Each entry gets a chosen mark, a lock and a ticket, and none is hidden here. Which of
        // them show depends on the state of the entry, which the tab controls through its lists.
        engine::Image* chosen = UiFactory::AddImage(btn->gameObject(), "Chosen",
                                                    UiPlacement::At({0.5f, 0}, {0, -40}, {160, 40}), kGreen);
        chosen->raycastTarget = false;
        tab->objChooses.emplace_back(chosen->gameObject());
        engine::Image* lock = UiFactory::AddImage(btn->gameObject(), "icon_video",
                                                  UiPlacement::Center({0, 0}, {100, 90}), "icon_video");
        lock->raycastTarget = false;
        tab->objLocks.emplace_back(lock->gameObject());
        SceneObject* ticket = UiFactory::AddImage(btn->gameObject(), "Ticket",
                                                  UiPlacement::At({0.5f, 0}, {0, 10}, {170, 60}), kOrange)
                                  ->gameObject();
        ticket->GetComponent<engine::Image>()->raycastTarget = false;
        tab->txtTicket.emplace_back(
            UiFactory::AddLabel(ticket, "TxtTicket", UiPlacement::Stretch(), "x0", 36));
        tab->objTicket.emplace_back(ticket);
        // Entries beyond the end of the price list get a default ShopEntryPrice, so the lists keep
        // their equal length even when there are fewer prices than pictures.
        const ShopEntryPrice price = i < prices.size() ? prices[i] : ShopEntryPrice{};
        tab->isLockTicket.push_back(price.forStars);
        tab->ticketCosts.push_back(price.cost);
    }
    return tab;
}

// Uses themes without a null test, so it may be called only in the brainrot kind, after Build has
// filled dataBrainrotMerge.
void BuildBrainrotScreens(SceneObject* canvas, FruitsManager* gm, BrainrotMergeManager* themes) {
    const DataBrainrotMerge& data = themes->dataBrainrotMerge;
    // The game's own panel: information and the shop.
    SceneObject* inGame =
        UiFactory::AddPanel(canvas, "UIInGameBrainrot", UiPlacement::At({1, 1}, {-40, -320}, {200, 260}));
    auto* panelUi = inGame->AddComponent<UIInGameBrainrot>();
    panelUi->shopButton2 = UiFactory::AddButton(
        inGame, "BtnShop", UiPlacement::At({0.5f, 1}, {0, 0}, {200, 110}), "SHOP", {}, kOrange);
    engine::Image* dot =
        UiFactory::AddImage(panelUi->shopButton2->gameObject(), "Noti_Round",
                            UiPlacement::At({1, 1}, {10, 10}, {44, 44}), Color(1, 0.2f, 0.2f, 1));
    dot->raycastTarget = false;
    // The dot on this button and the one on the lobby's shop button go into the same list, so both
    // can be switched together.
    themes->objNoti.emplace_back(dot->gameObject());
    panelUi->btnInfo = UiFactory::AddButton(inGame, "BtnInfo", UiPlacement::At({0.5f, 0}, {0, 0}, {200, 110}),
                                            "INFO", {}, kBlue);
    // A sub-canvas of its own and not a child of UIInGameBrainrot, so the small button panel can
    // be hidden or moved without affecting it.
    SceneObject* info = UiFactory::CreateSubCanvas(canvas, "InfoPanel", 7);
    UiFactory::AddImage(info, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* infoBox =
        UiFactory::AddImage(info, "Panel", UiPlacement::Center({0, 0}, {860, 760}), kPanel)->gameObject();
    UiFactory::AddLabel(
        infoBox, "Text", UiPlacement::Center({0, 90}, {780, 420}),
        "Drop the brainrots into the box.\nTwo equal ones merge into the next.\nDo not let the box "
        "overflow!",
        44);
    panelUi->btnClosePanel = UiFactory::AddButton(
        infoBox, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 60}, {360, 130}), "OK", {}, kGreen);
    info->SetActive(false);
    panelUi->panel = info;
    inGame->SetActive(false);
    gm->uIInGameBrainrot = inGame;

    // The lobby.
    // Under the core's in-game bar, whose home button serves the lobby.
    SceneObject* lobbyRoot = UiFactory::AddPanel(canvas, "UILobbyBrainrot");
    auto* lobby = lobbyRoot->AddComponent<UILobbyBrainrot>();
    // The two full-size backgrounds are added before the other lobby parts, so they lie behind
    // them. The normal one is visible at first and the Len one is hidden.
    SceneObject* normalArt =
        UiFactory::AddImage(lobbyRoot, "ThemeNormal", UiPlacement::Stretch(), Color(0.3f, 0.22f, 0.55f, 1))
            ->gameObject();
    SceneObject* lenArt =
        UiFactory::AddImage(lobbyRoot, "ThemeLen", UiPlacement::Stretch(), Color(0.75f, 0.4f, 0.6f, 1))
            ->gameObject();
    lenArt->SetActive(false);
    lobby->themeNormal = normalArt;
    lobby->themeLen = lenArt;
    UiFactory::AddLabel(lobbyRoot, "Title", UiPlacement::At({0.5f, 1}, {0, -200}, {960, 220}),
                        "BRAINROT\nMERGE", 110);
    // The merge example is a pair: a 160 wide piece on the left and the larger 200 wide result on
    // the right, at the same height. Their sprites are not chosen here; the manager gets the
    // images.
    engine::Image* tutPiece =
        UiFactory::AddImage(lobbyRoot, "ImgTut", UiPlacement::Center({-120, 330}, {160, 160}), "");
    tutPiece->raycastTarget = false;
    themes->imgTut.emplace_back(tutPiece);
    themes->imgTutMerge =
        UiFactory::AddImage(lobbyRoot, "ImgTutMerge", UiPlacement::Center({120, 330}, {200, 200}), "");
    themes->imgTutMerge->raycastTarget = false;
    UiFactory::AddLabel(lobbyRoot, "BestLabel", UiPlacement::Center({0, 170}, {400, 60}), "BEST SCORE", 44);
    lobby->txtHighscore =
        UiFactory::AddLabel(lobbyRoot, "TxtHighscore", UiPlacement::Center({0, 100}, {400, 90}), "0", 72);
    lobby->newGameButton = UiFactory::AddButton(
        lobbyRoot, "BtnNewGame", UiPlacement::Center({0, -60}, {560, 170}), "NEW GAME", {}, kGreen);
    lobby->continueButton = UiFactory::AddButton(
        lobbyRoot, "BtnContinue", UiPlacement::Center({0, -260}, {560, 170}), "CONTINUE", {}, kBlue);
    lobby->shopButton = UiFactory::AddButton(lobbyRoot, "BtnShop", UiPlacement::Center({0, -460}, {560, 170}),
                                             "SHOP", {}, kOrange);
    engine::Image* lobbyDot =
        UiFactory::AddImage(lobby->shopButton->gameObject(), "Noti_Round",
                            UiPlacement::At({1, 1}, {10, 10}, {54, 54}), Color(1, 0.2f, 0.2f, 1));
    lobbyDot->raycastTarget = false;
    themes->objNoti.emplace_back(lobbyDot->gameObject());
    // Sits at the same height as the shop button, over its right edge: the button ends at 280 and
    // the hint starts at 295, so the two do not overlap.
    SceneObject* hint = UiFactory::AddImage(lobbyRoot, "ShopTut", UiPlacement::Center({380, -460}, {170, 80}),
                                            Color(1, 0.85f, 0.2f, 1))
                            ->gameObject();
    hint->GetComponent<engine::Image>()->raycastTarget = false;
    UiFactory::AddLabel(hint, "Text", UiPlacement::Stretch(), "NEW!", 40)->color = Color(0.2f, 0.1f, 0.1f, 1);
    lobby->objShopTut = hint;
    lobbyRoot->SetActive(false);
    themes->uiLobbyBrainrot = lobby;
    // The game's back button to the lobby, where the core's home button sits in the lobby.
    lobby->btnBack = UiFactory::AddButton(canvas, "BtnBack", UiPlacement::At({0, 1}, {40, -20}, {150, 110}),
                                          "<", {}, kPurple);
    // Made on the canvas and not under lobbyRoot, so that hiding the lobby leaves this button free
    // to be shown during play.
    lobby->btnBack->gameObject()->SetActive(false);
    // Called once the lobby's buttons, including the back button made outside its root, have been
    // assigned.
    lobby->Bind();

    // The shop.
    SceneObject* shopRoot = UiFactory::CreateSubCanvas(canvas, "ShopBrainrot", 9);
    auto* shop = shopRoot->AddComponent<ShopBrainrot>();
    SceneObject* shopPanel = UiFactory::AddPanel(shopRoot, "Panel");
    UiFactory::AddImage(shopPanel, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.65f));
    SceneObject* box =
        UiFactory::AddImage(shopPanel, "Box", UiPlacement::Center({0, 0}, {1020, 1400}), kPanel)
            ->gameObject();
    UiFactory::AddLabel(box, "Title", UiPlacement::At({0.5f, 1}, {0, -40}, {700, 100}), "SHOP", 84);
    SceneObject* stars = UiFactory::AddPanel(box, "Stars", UiPlacement::At({1, 1}, {-40, -50}, {240, 80}));
    UiFactory::AddImage(stars, "icon_star", UiPlacement::Center({-70, 0}, {64, 64}), "icon_star")
        ->raycastTarget = false;
    shop->txtStar = UiFactory::AddLabel(stars, "TxtStar", UiPlacement::Center({40, 0}, {150, 70}), "0", 48);
    // The rows are 420 high with centres at 280 and -200, so they cover 70 to 490 and -410 to 10.
    // That leaves 60 between them inside the 1400 high box.
    themes->tabBrainrotBG =
        BuildTab<TabBrainrotBG>(box, "TabBrainrotBG", 280, "BACKGROUNDS", data.spritesBG, BackgroundPrices());
    std::vector<std::string> themePictures;
    // A theme is pictured by its fifth sprite. An empty row is allowed and gets an empty name, but
    // a row with sprites needs at least five. The pictures keep the order of fruitCircle, so a
    // button's index is also its row's index.
    for (const FruitCircleRow& row : data.fruitCircle)
        themePictures.push_back(row.sprites.empty() ? "" : row.sprites[4]);
    themes->tabBrainrotThemes =
        BuildTab<TabBrainrotThemes>(box, "TabBrainrotThemes", -200, "THEMES", themePictures, ThemePrices());
    shop->closeButton = UiFactory::AddButton(box, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 60}, {400, 140}),
                                             "CLOSE", {}, kGreen);
    shop->panel = shopPanel;
    // Hides the inner panel and not shopRoot, so the ShopBrainrot component stays on an active
    // object. The booster popup and the continue panel hide their whole root instead.
    shopPanel->SetActive(false);
    themes->shopPanel = shop;
}

void Build(engine::Scene& scene, ThemeMerge kind) {
    engine::Engine& engine = scene.engine();
    // Comes before any object is made, since the builders below ask for sprites by name.
    RegisterMergeArt(engine);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    for (const char* name : {"MergeBoosterSmall_Round", "MergeBoosterOne_Round", "MergeBoosterShake_Round",
                             "MergeBoosterUp_Round"})
        if (!library.Contains(name)) {
            engine::Sprite sprite(name, {200, 200});
            sprite.color = Color(0.98f, 0.8f, 0.3f, 1);
            library.Register(sprite);
        }
    // The batch spans the whole construction. The managers are added near its start while most of
    // their fields are filled further down, so building steps belong before EndActivationBatch.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    bool brainrot = kind == ThemeMerge::BrainRot;
    SceneObject* managerObj = scene.CreateObject("FruitsManager");
    auto* gm = managerObj->AddComponent<FruitsManager>();
    // Kind and theme are set before the panels are built, because BuildContinue asks for both.
    gm->themeMerge = kind;
    gm->gravityScale = 3.0f;
    BrainrotMergeManager* themes = nullptr;
    if (brainrot) {
        themes = scene.CreateObject("BrainrotMergeManager")->AddComponent<BrainrotMergeManager>();
        // The data must be in place before the next lines: it supplies the preference key of the
        // current theme as well as the rows to choose from.
        themes->dataBrainrotMerge = BrainrotMergeData();
        themes->numScaleImageNext = BrainrotPreviewScales();
        int stored = engine.prefs().GetInt(themes->dataBrainrotMerge.CurrentTheme, 0);
        int n = static_cast<int>(themes->dataBrainrotMerge.fruitCircle.size());
        // A stored index outside the list falls back to the first row: with five rows, -1 and 7
        // both give row 0. The list must therefore hold at least one row.
        gm->theme = themes->dataBrainrotMerge
                        .fruitCircle[static_cast<size_t>(stored >= 0 && stored < n ? stored : 0)];
    } else {
        gm->theme = FruitThemeRow();
    }

    SceneObject* level = scene.CreateObject("LevelControl");
    auto* control = level->AddComponent<LevelControl>();
    // Each kind has its own key, so the level of one does not overwrite that of the other.
    control->LEVEL_KEY = brainrot ? "LevelBrainrotMerge" : "LevelFruitMerge";
    gm->levelControl = control;
    // Order matters: counted from zero, the places match the numbers the boosters give to PlayFx,
    // with 2 for the upgrade, 3 for the knife, 4 for the hammer and 5 for a removal. Add new
    // sounds at the end.
    gm->soundAll = SceneKit::Sounds(scene, "SoundAll",
                                    {"merge_combine", "merge_drop", "merge_upgrade", "merge_knife",
                                     "merge_hammer", "merge_remove", "merge_game_over"});
    // Takes its clips from the chosen theme, so it has to follow the theme selection above.
    gm->soundBrainrot = SceneKit::Sounds(scene, "SoundBrainrot", gm->theme.audioClips);

    BuildWorld(scene, gm, themes);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "MergeCanvas", -1);
    BuildHud(canvas, gm);
    BuildBoosterBar(canvas, gm);
    // The other panels are built for both kinds; this one needs the theme manager, which exists
    // only in the brainrot kind.
    if (brainrot) BuildBrainrotScreens(canvas, gm, themes);
    BuildPopup(canvas, gm);
    BuildContinue(canvas, gm);
    BuildEndScreens(canvas, gm);
    engine.EndActivationBatch();
}

}  // namespace

// Gives a scene with the single row from FruitThemeRow and without lobby, shop or theme manager.
void MergeSceneBuilder::BuildFruit(engine::Scene& scene) {
    Build(scene, ThemeMerge::Fruit);
}

// Starts with the theme stored in the preferences and adds the lobby, the shop and the in-game
// panel.
void MergeSceneBuilder::BuildBrainrot(engine::Scene& scene) {
    Build(scene, ThemeMerge::BrainRot);
}

}  // namespace Minigame::MergeBrainrot
