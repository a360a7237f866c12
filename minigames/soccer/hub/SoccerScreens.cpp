/*
 * Builds the soccer menus, popups and in-game display from code, one function per screen. Each
 * function lays out its widgets under the given canvas and stores the buttons, labels and images
 * in the fields of that screen's component, which drives them later. Most then store the screen on
 * the hub, so that the hub can show it. They read the hub's level, config and skin catalogue, so
 * SoccerSceneBuilder::Build fills those first. The match, goal, team, bet and extra-ball screens
 * are switched off once built, and the main menu is left on.
 */
#include <string>

#include "core/ui/CoreScreens.h"
#include "core/ui/DataTextureSkin.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/D_Config.h"
#include "minigames/soccer/hub/FixSizeCameraWin.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerSceneBuilder.h"
#include "minigames/soccer/pvp/UiPlayPvp.h"
#include "minigames/soccer/shop/ChooseTeamLayout.h"
#include "minigames/soccer/shop/UiChooseTeam.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace Pelican::VintorSoccer;

// One palette for the screens below. Grey is kept for leaving or starting over: CLOSE, MENU and
// RETRY.
const Color kPanel{0.1f, 0.16f, 0.26f, 0.96f};
const Color kGreen{0.2f, 0.72f, 0.35f, 1};
const Color kBlue{0.25f, 0.55f, 0.95f, 1};
const Color kOrange{0.98f, 0.62f, 0.2f, 1};
const Color kGrey{0.45f, 0.48f, 0.55f, 1};

// The offer of three more balls during a match. It hangs from the main canvas and not from the
// match screen, so switching that screen off does not hide it; order 6 puts it above the match at
// 0. The popup is reached through the screen's popupAddBall field.
void BuildAddBallPopup(SceneObject* canvas, UiSingleInGame* screen) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiPopupAddBall", 6);
    // The full-screen dim keeps its raycast target, unlike the decorations in this file, so taps
    // beside the panel stop here and do not reach the match below.
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {860, 760}), kPanel)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -80}, {760, 110}), "+3 BALLS", 80);
    auto* popup = root->AddComponent<UiPopupAddBall>();
    popup->btnVideo = UiFactory::AddButton(panel, "BtnVideo", UiPlacement::Center({-200, -40}, {340, 150}),
                                           "FREE", {}, kGreen);
    // The icon lies over the button's corner. With its raycast target off, a tap on it still
    // reaches the button.
    UiFactory::AddImage(popup->btnVideo->gameObject(), "icon_video",
                        UiPlacement::At({1, 1}, {0, 0}, {64, 64}), "icon_video")
        ->raycastTarget = false;
    popup->btnCoin =
        UiFactory::AddButton(panel, "BtnCoin", UiPlacement::Center({200, -40}, {340, 150}), "", {}, kOrange);
    UiFactory::AddImage(popup->btnCoin->gameObject(), "icon_star", UiPlacement::Center({-90, 0}, {70, 70}),
                        "icon_star")
        ->raycastTarget = false;
    // The price shares the button with the star: the star covers x from -125 to -55 and the label
    // starts at -50, so a wider star would run into the number.
    popup->txtCoin = UiFactory::AddLabel(popup->btnCoin->gameObject(), "TxtCoin",
                                         UiPlacement::Center({40, 0}, {180, 90}), "500", 56);
    popup->btnClose = UiFactory::AddButton(panel, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 90}, {340, 110}),
                                           "CLOSE", {}, kGrey);
    // Switched off last, when the parts are in place; whoever shows the popup only has to turn the
    // root on.
    root->SetActive(false);
    screen->popupAddBall = popup;
}

}  // namespace

// Uses a plain panel on the main canvas and not a sub canvas with an order of its own, so the
// numbered screens can come up over it. It stays active, which makes it the first thing the player
// sees.
void SoccerSceneBuilder::BuildMainMenu(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    SceneObject* menu = UiFactory::AddPanel(canvas, "MainMenu");
    UiFactory::AddImage(menu, "Background", UiPlacement::Stretch(), Color(0.12f, 0.42f, 0.22f, 1));
    UiFactory::AddImage(menu, "Pitch", UiPlacement::Center({0, -80}, {900, 1100}),
                        Color(0.18f, 0.55f, 0.3f, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(menu, "Title", UiPlacement::At({0.5f, 1}, {0, -260}, {1000, 180}), "SOCCER KICK", 110)
        ->raycastTarget = false;
    UiFactory::AddImage(menu, "Ball_Round", UiPlacement::Center({0, 400}, {170, 170}), "ball_0")
        ->raycastTarget = false;
    engine::Text* levelText =
        UiFactory::AddLabel(menu, "TxtLevel", UiPlacement::Center({0, 220}, {700, 90}), "LEVEL 1", 60);
    // LevelControl gets the label so that it can write the current level. Without a level on the
    // hub the text stays "LEVEL 1".
    if (hub->level) hub->level->levelText = levelText;
    hub->campaignButton = UiFactory::AddButton(menu, "BtnCampaign", UiPlacement::Center({0, 20}, {640, 190}),
                                               "CAMPAIGN", {}, kOrange);
    hub->pvpButton =
        UiFactory::AddButton(menu, "BtnPvp", UiPlacement::Center({0, -210}, {640, 170}), "PVP", {}, kBlue);
    hub->shopBtn =
        UiFactory::AddButton(menu, "BtnShop", UiPlacement::Center({0, -420}, {640, 170}), "SHOP", {}, kGreen);
    hub->uiMainMenu = menu;
}

// Builds the display of a campaign match: competition title, ball counter, power and angle,
// tutorial, boosters and the buttons for the end of a try. The component's fields are the only
// link between layout and behaviour, so a widget left out here is a null field there.
void SoccerSceneBuilder::BuildSingleInGame(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    // Below the soccer popups and end screens (their canvases sort above it, whichever was shown last).
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiSingleInGame", 0);
    auto* screen = root->AddComponent<UiSingleInGame>();
    screen->dataConfig = hub->configer;
    // Under the shared in-game bar, which keeps the top corners.
    SceneObject* top = UiFactory::AddPanel(root, "Top", UiPlacement::At({0.5f, 1}, {0, -330}, {1080, 300}));
    screen->txtTitleCompetition =
        UiFactory::AddLabel(top, "TxtCompetition", UiPlacement::Center({0, 90}, {900, 80}), "", 56);
    SceneObject* ammo = UiFactory::AddPanel(top, "Ammo", UiPlacement::Center({-120, -10}, {500, 90}));
    // Both pictures are fetched once, so an icon can be switched between spent and remaining
    // without a lookup. RegisterSprites has to have run before this.
    screen->ammoOn = engine::SpriteLibrary::Of(canvas->engine()).Get("Soccer_BallIcon_On_Round");
    screen->ammoOff = engine::SpriteLibrary::Of(canvas->engine()).Get("Soccer_BallIcon_Off_Round");
    // Six icons in a row centred on the panel: x is -200 + 80 * i, which runs from -200 to 200. At
    // 70 wide they leave gaps of 10 and span 470 of the panel's 500, so a seventh would not fit.
    for (int i = 0; i < 6; ++i) {
        engine::Image* icon =
            UiFactory::AddImage(ammo, std::string("Ball_").append(std::to_string(i)),
                                UiPlacement::Center({-200.0f + 80.0f * static_cast<float>(i), 0}, {70, 70}),
                                "Soccer_BallIcon_On_Round");
        icon->raycastTarget = false;
        // Icons are added from left to right, so an index in ammoImgs is also the place in the
        // row.
        screen->ammoImgs.emplace_back(icon);
    }
    screen->btnAddBallPopup = UiFactory::AddButton(
        top, "BtnMoreBalls", UiPlacement::Center({300, -10}, {200, 90}), "+3", {}, kGreen);
    screen->playerPower =
        UiFactory::AddLabel(top, "TxtPower", UiPlacement::Center({-200, -100}, {300, 70}), "0%", 48);
    screen->playerAngle =
        UiFactory::AddLabel(top, "TxtAngle", UiPlacement::Center({200, -100}, {300, 70}), "0", 48);
    // The field keeps the label's object and not its text, since the warning is only shown or
    // hidden.
    screen->outOfBallWarning =
        UiFactory::AddLabel(root, "TxtOutOfBalls", UiPlacement::Center({0, 300}, {900, 100}), "OUT OF BALLS!",
                            70)
            ->gameObject();
    screen->outOfBallWarning->SetActive(false);

    SceneObject* tut = UiFactory::AddPanel(root, "Tutorial", UiPlacement::Center({0, -350}, {600, 300}));
    tut->GetComponent<engine::RectTransform>();
    screen->instructionLine =
        UiFactory::AddImage(tut, "Line", UiPlacement::Center({-75, 0}, {300, 16}), Color(1, 1, 1, 0.8f));
    // A filled image shows a part of itself, here along its width, so the line can be drawn out by
    // changing its fill amount while its rectangle stays put.
    screen->instructionLine->type = engine::Image::Type::Filled;
    screen->instructionLine->fillMethod = engine::Image::FillMethod::Horizontal;
    screen->instructionLine->raycastTarget = false;
    screen->handInstuctor =
        UiFactory::AddImage(tut, "Hand", UiPlacement::Center({0, -40}, {110, 110}), "TutHand");
    screen->handInstuctor->raycastTarget = false;
    UiFactory::AddLabel(tut, "TxtHint", UiPlacement::Center({0, 110}, {600, 70}), "PULL BACK AND RELEASE", 42)
        ->raycastTarget = false;
    // The line, hand and hint hang under this one object, so the whole tutorial goes away by
    // switching it off.
    screen->tutParent = tut;

    // Boosters down the right edge, clear of the field's middle.
    SceneObject* boosters =
        UiFactory::AddPanel(root, "Boosters", UiPlacement::At({1, 0}, {-110, 520}, {200, 440}));
    // Makes one booster button with a video icon and ties it to its type. The lambda captures by
    // reference, which holds because it is only called inside this function.
    auto booster = [&](const char* name, float y, const char* label, TypeBooster type) {
        engine::Button* b =
            UiFactory::AddButton(boosters, name, UiPlacement::Center({0, y}, {180, 180}), label, {}, kOrange);
        UiFactory::AddImage(b->gameObject(), "icon_video", UiPlacement::At({1, 1}, {0, 0}, {56, 56}),
                            "icon_video")
            ->raycastTarget = false;
        auto* button = b->gameObject()->AddComponent<ButtonBooster>();
        // ButtonBooster sits on the same object as the button it refers to, so the two live and
        // die together.
        button->btnBooster = b;
        button->typeBooster = type;
        screen->arrBtnBooster.emplace_back(button);
    };
    // Buttons are 180 high and centred at 110 and -110, which leaves 40 between them and keeps
    // both inside the 440 high panel. A third needs a taller panel.
    booster("BtnDynamite", 110, "TNT", TypeBooster::CP_BREAK_MAP);
    booster("BtnRedCard", -110, "RED", TypeBooster::CP_RED_CARD);
    screen->holderBooster = boosters;

    screen->btnSetting = UiFactory::AddButton(
        root, "BtnHome", UiPlacement::At({1, 0}, {-130, 250}, {200, 130}), "MENU", {}, kGrey);
    // This button and RETRY form a pair around the middle: at 380 wide and centred on -220 and 220
    // they leave a gap of 60. Both start hidden, as they belong to the end of a try.
    screen->btnAddBall = UiFactory::AddButton(
        root, "BtnAddBall", UiPlacement::Center({-220, 120}, {380, 150}), "+3 BALLS", {}, kGreen);
    screen->btnRetryEndgame = UiFactory::AddButton(
        root, "BtnRetry", UiPlacement::Center({220, 120}, {380, 150}), "RETRY", {}, kGrey);
    screen->btnAddBall->gameObject()->SetActive(false);
    screen->btnRetryEndgame->gameObject()->SetActive(false);
    // Needs the screen component made above, because it stores the popup there.
    BuildAddBallPopup(canvas, screen);
    root->SetActive(false);
    hub->uiSingleInGame = screen;
}

// A banner without buttons. Neither the banner nor its text takes raycasts, so while it is up taps
// still reach what lies below. The hub keeps the bare object, as there is nothing to control but
// its visibility.
void SoccerSceneBuilder::BuildPopupGoal(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "PopupGoal", 3);
    UiFactory::AddImage(root, "Banner", UiPlacement::Center({0, 250}, {1080, 260}),
                        Color(0.98f, 0.78f, 0.15f, 0.95f))
        ->raycastTarget = false;
    UiFactory::AddLabel(root, "TxtGoal", UiPlacement::Center({0, 250}, {1000, 220}), "GOAL!", 170)
        ->raycastTarget = false;
    root->SetActive(false);
    hub->PopupGoal = root;
}

// The team and look chooser shown over the match. This function supplies the frame, the data and
// the closing button, while BuildChooseTeamPanel fills the inside of the panel.
void SoccerSceneBuilder::BuildChooseTeam(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiChooseTeam", 4);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.65f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {940, 1300}), kPanel)->gameObject();
    auto* popup = root->AddComponent<UiChooseTeam>();
    popup->dataConfig = hub->configer;
    // Borrowed from the hub, not copied: the popup and the hub look at the same catalogue, which
    // the hub owns and has to keep alive.
    popup->dataTextureSkin = hub->DataTextureSkin;
    // The flags are built fresh and stored in the popup itself, and dataFlag then points at that
    // member. The pointer stays good as long as the popup does, and later changes to ownFlags show
    // through it.
    popup->ownFlags = SoccerFlags(canvas->engine());
    popup->dataFlag = &popup->ownFlags;
    BuildChooseTeamPanel(panel, popup);
    // The field says no thanks but the caption is PLAY: this is the button that carries on from
    // the chooser.
    popup->btnNoThanks = UiFactory::AddButton(
        panel, "BtnNoThanks", UiPlacement::At({0.5f, 0}, {0, 120}, {520, 160}), "PLAY", {}, kOrange);
    root->SetActive(false);
    hub->uiChooseTeam = popup;
}

// Puts the skin chooser, win and lose screens on one sub canvas at order 8, the highest used here,
// so they cover the other soccer screens. The widgets come from the shared core builders, and this
// function adds what is particular to soccer.
void SoccerSceneBuilder::BuildEndScreens(SceneObject* canvas, SimpleLevelMenuManager* hub) {
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 8);
    // The loop below appends sprites in catalogue order, so a position in the chooser's list
    // follows the position in arrBallVisuals.
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    // The balls a level can be tried with.
    for (const auto& ball : hub->DataTextureSkin->arrBallVisuals) chooser->spriteSkin.push_back(ball.sprite);
    hub->uiChooseSkinObject = chooser;
    hub->uIGameWin = Pelican::BuildUIGameWin(screens);
    // The win screen's camera, sized for the mode as the screen comes on; it renders into nothing here, so
    // it stays off.
    SceneObject* winCamera = hub->uIGameWin->gameObject()->CreateChild("WinCamera");
    auto* camera = winCamera->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // Only the camera component is disabled. Its object stays active, so FixSizeCameraWin beside
    // it still follows the win screen being shown and hidden.
    camera->setEnabled(false);
    auto* fit = winCamera->AddComponent<Pelican::VintorSoccer::FixSizeCameraWin>();
    fit->cameraWin = camera;
    UILoseNormal* lose = Pelican::BuildUILoseNormal(screens);
    // The same LevelControl that writes the main menu's level label, so both screens speak of the
    // same level.
    lose->levelControl = hub->level;
    // Moves two buttons that the core builder has already made, so it has to come after that call.
    UiFactory::SideBySide(lose->btnKeepGoing.get(), lose->btnNoThanks.get());
    hub->uiGameLose = lose;
}

// The bet chooser before a PvP match. The hub is not touched here: the parts are reached through
// the UiPlayPvp component on the sub canvas.
void SoccerSceneBuilder::BuildPlayPvp(SceneObject* canvas, SimpleLevelMenuManager*) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UiPlayPvp", 7);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.65f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {940, 1000}), kPanel)->gameObject();
    auto* popup = root->AddComponent<UiPlayPvp>();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -80}, {860, 110}), "CHOOSE YOUR BET",
                        70);
    const int stakes[] = {100, 300, 500};
    for (int i = 0; i < 3; ++i) {
        // Centres the three options on -290, 0 and 290. At 250 wide they leave gaps of 40 and span
        // 830 of the panel's 940.
        float x = -290.0f + 290.0f * static_cast<float>(i);
        ItemBetOption option;
        // Only the number is stored here. Both amount labels are created empty, so their text has
        // to be filled in from goldAmount.
        option.goldAmount = stakes[i];
        option.btnChoose = UiFactory::AddButton(panel, std::string("Bet_").append(std::to_string(i)),
                                                UiPlacement::Center({x, 60}, {250, 300}), "", {}, kOrange);
        SceneObject* face = option.btnChoose->gameObject();
        UiFactory::AddImage(face, "icon_coin", UiPlacement::Center({0, 50}, {120, 120}), "icon_coin")
            ->raycastTarget = false;
        option.txtAmount =
            UiFactory::AddLabel(face, "TxtAmount", UiPlacement::Center({0, -80}, {230, 80}), "", 56);
        // A dark cover for a bet that is not available. It is added after the coin and amount and
        // so draws over them, which is why it carries an amount label of its own. It takes no
        // raycasts, so covering an option does not by itself stop taps on the button.
        engine::Image* off =
            UiFactory::AddImage(face, "Off", UiPlacement::Stretch(), Color(0.12f, 0.14f, 0.2f, 0.85f));
        off->raycastTarget = false;
        option.txtAmountOff = UiFactory::AddLabel(off->gameObject(), "TxtAmountOff",
                                                  UiPlacement::Center({0, -80}, {230, 80}), "", 56);
        option.offOption = off->gameObject();
        // The option is copied into the list, so its fields have to be set before this line; a
        // later change to the local would not reach the popup.
        popup->arrBetOption.push_back(option);
    }
    // PLAY and CLOSE sit at -200 and 200 from the panel's bottom centre; at 360 wide they keep 40
    // between them.
    popup->btnPlay = UiFactory::AddButton(
        panel, "BtnPlay", UiPlacement::At({0.5f, 0}, {-200, 100}, {360, 150}), "PLAY", {}, kGreen);
    popup->btnClose = UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::At({0.5f, 0}, {200, 100}, {360, 150}), "CLOSE", {}, kGrey);
    root->SetActive(false);
}
