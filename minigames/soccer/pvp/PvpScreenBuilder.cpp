/*
 * Builds the screens shown during a match and hands each to the match through match.screens.
 * BuildScreens calls one builder after another; each makes a hidden sub-canvas with Screen, fills
 * it with images, labels and buttons, and stores in the screen component the widgets it will work
 * with later. Figures, health bars and turn badges come from shared helpers. The builders read the
 * hub's skin data when there is a hub, and the match's config, so the config must be set
 * beforehand.
 */
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoccerSceneBuilder.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/PvpSceneBuilder.h"
#include "minigames/soccer/pvp/PvpScreens.h"
#include "minigames/soccer/pvp/UiPvpChooseTeam.h"
#include "minigames/soccer/shop/ChooseTeamLayout.h"
#include "minigames/soccer/shop/UiChooseTeam.h"

namespace SoccerPvp {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using namespace Pelican::VintorSoccer;

const Color kScreenPanel{0.1f, 0.16f, 0.26f, 0.92f};
// Blue stands for the player and red for the rival in the lobby, the health bars and the turn
// badges, so change them in all of these places together.
const Color kScreenBlue{0.25f, 0.55f, 0.95f, 1};
const Color kRed{0.9f, 0.3f, 0.3f, 1};
const Color kScreenOrange{0.98f, 0.62f, 0.2f, 1};
const Color kScreenGreen{0.2f, 0.72f, 0.35f, 1};
const Color kScreenGrey{0.45f, 0.48f, 0.55f, 1};

// A character drawn in the interface: body, head and hair (and glasses), `k` times the base size.
Baller_SkinChanger* AddFigure(SceneObject* parent, const std::string& name, engine::Vector2 at, float k,
                              const std::string& body) {
    // Each offset and size is multiplied by `k`, so the figure keeps its proportions. With k =
    // 0.3, as on the turn badges, the panel is 90 by 120 and the body 39 by 66, placed 18 below
    // the centre.
    SceneObject* figure = UiFactory::AddPanel(parent, name, UiPlacement::Center(at, {300 * k, 400 * k}));
    auto* skin = figure->AddComponent<Baller_SkinChanger>();
    // Marks the parts as interface images: below, `image` is filled in for each part, where the
    // kickers on the field fill in `sprite`.
    skin->isUi = true;
    skin->tagModel = body;
    // Without a hub the skin data is left as it is.
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance())
        skin->dataTextureSkin = hub->DataTextureSkin;
    engine::Image* torso =
        UiFactory::AddImage(figure, "Body", UiPlacement::Center({0, -60 * k}, {130 * k, 220 * k}), body);
    engine::Image* head = UiFactory::AddImage(
        figure, "Head", UiPlacement::Center({0, 100 * k}, {110 * k, 110 * k}), "Kicker_Face_Round");
    engine::Image* hair =
        UiFactory::AddImage(figure, "Hair", UiPlacement::Center({0, 150 * k}, {130 * k, 50 * k}), "");
    engine::Image* glasses =
        UiFactory::AddImage(figure, "Glasses", UiPlacement::Center({10 * k, 105 * k}, {90 * k, 28 * k}), "");
    // The figure is decoration. On the hair button it lies above the button's own picture, and it
    // would catch the taps meant for the button if its images were raycast targets.
    for (engine::Image* i : {torso, head, hair, glasses}) i->raycastTarget = false;
    // The head is left out, so the skin changer swaps only the body, the hair and the glasses.
    skin->parts["char"].image = torso;
    skin->parts["hair"].image = hair;
    skin->parts["glasses"].image = glasses;
    return skin;
}

// A health slider, hidden: nothing in the match moves it.
HealthBar* AddHealthBar(SceneObject* parent, const std::string& name, engine::Vector2 at, Color color) {
    // The dark back is the bar itself: slider, HealthBar and fill all hang on it, so hiding this
    // one object hides the whole bar.
    engine::Image* back =
        UiFactory::AddImage(parent, name, UiPlacement::Center(at, {300, 24}), Color(0, 0, 0, 0.5f));
    back->raycastTarget = false;
    engine::Image* fill = UiFactory::AddImage(back->gameObject(), "Fill", UiPlacement::Stretch(), color);
    fill->raycastTarget = false;
    auto* slider = back->gameObject()->AddComponent<engine::Slider>();
    // The fill covers the back completely and is handed to the slider, which sizes it by its
    // value. The player must not drag it, so the slider is not interactable.
    slider->fillRect = fill->rectTransform();
    slider->setInteractable(false);
    auto* bar = back->gameObject()->AddComponent<HealthBar>();
    bar->slider = slider;
    bar->SetMaxHealth(100.0f);
    back->gameObject()->SetActive(false);
    return bar;
}

// A screen of its own canvas. The match's bars and badges take order 0, under the lobby, the popups and the
// end panels (1 and up), whichever of them was shown last.
template <typename T>
T* Screen(SceneObject* canvas, const std::string& name, int order) {
    // The root is switched off before the component is added, so the screen does not come alive
    // while its fields are still empty. The builders fill them afterwards, and the screen stays
    // hidden until something activates it.
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, order);
    root->SetActive(false);
    return root->AddComponent<T>();
}

// The player has the upper half and the rival the lower. The side panels are 420 high and centred
// at 380 and -380, so they end 170 from the middle and leave a gap of 340 for the 200 high VS
// label.
void BuildLobby(SceneObject* canvas, PvpGameplayManager& match) {
    auto* lobby = Screen<UiPvpLobby>(canvas, "UiPvpLobby", 5);
    SceneObject* root = lobby->gameObject();
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0.05f, 0.08f, 0.15f, 0.9f));
    UiFactory::AddImage(root, "PlayerSide", UiPlacement::Center({0, 380}, {900, 420}), kScreenBlue)
        ->raycastTarget = false;
    UiFactory::AddImage(root, "EnemySide", UiPlacement::Center({0, -380}, {900, 420}), kRed)->raycastTarget =
        false;
    lobby->playerName =
        UiFactory::AddLabel(root, "TxtPlayerName", UiPlacement::Center({150, 380}, {560, 200}), "YOU", 110);
    lobby->playerSkinChanger = AddFigure(root, "PlayerLook", {-250, 380}, 0.9f, "char/char");
    UiFactory::AddLabel(root, "TxtVs", UiPlacement::Center({0, 0}, {600, 200}), "VS", 150);
    lobby->enemyName =
        UiFactory::AddLabel(root, "TxtEnemyName", UiPlacement::Center({-130, -380}, {600, 200}), "", 80);
    // Uses the rival's body, a sprite that BuildScene registers before it calls BuildScreens.
    lobby->enemySkinChanger = AddFigure(root, "EnemyLook", {280, -380}, 0.9f, kRivalBody);
    match.screens.lobby = lobby;
}

void BuildChooseTeam(SceneObject* canvas, PvpGameplayManager& match) {
    using Pelican::VintorSoccer::ItemChooseTeam;
    auto* popup = Screen<UiPvpChooseTeam>(canvas, "UiPvpChooseTeam", 5);
    SceneObject* root = popup->gameObject();
    // With no hub these two stay at the popup's own defaults.
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) {
        popup->dataConfig = hub->configer;
        popup->dataTextureSkin = hub->DataTextureSkin;
    }
    // The popup keeps the flags itself and dataFlag points at that member, so the pointer lives
    // exactly as long as the popup. The flags are stored first, and the component must not be
    // copied or moved afterwards.
    popup->ownFlags = SoccerSceneBuilder::SoccerFlags(canvas->engine());
    popup->dataFlag = &popup->ownFlags;
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {940, 1300}), kScreenPanel)
            ->gameObject();
    // Fills the panel after the config, skins and flags are in the popup, so the layout can draw
    // on them.
    BuildChooseTeamPanel(panel, popup);
    // The button stored as btnNoThanks is the one labelled PLAY; go by the field when looking for
    // its handler.
    popup->btnNoThanks = UiFactory::AddButton(
        panel, "BtnPlay", UiPlacement::At({0.5f, 0}, {0, 120}, {520, 160}), "PLAY", {}, kScreenOrange);
    match.screens.chooseTeam = popup;
}

// Makes two screens, the bar and the match timer.
void BuildMatchBar(SceneObject* canvas, PvpGameplayManager& match) {
    auto* bar = Screen<UiPvpIngame>(canvas, "UiPvpIngame", 0);
    SceneObject* root = bar->gameObject();
    SceneObject* top =
        UiFactory::AddImage(root, "Top", UiPlacement::At({0.5f, 1}, {0, -20}, {1040, 190}), kScreenPanel)
            ->gameObject();
    bar->playerName =
        UiFactory::AddLabel(top, "TxtPlayerName", UiPlacement::Center({-300, 40}, {380, 70}), "YOU", 52);
    bar->enemyName =
        UiFactory::AddLabel(top, "TxtEnemyName", UiPlacement::Center({300, 40}, {380, 70}), "", 44);
    bar->playerHealthBar = AddHealthBar(top, "PlayerHealthBar", {-300, 0}, kScreenBlue);
    bar->enemyHealthBar = AddHealthBar(top, "EnemyHealthBar", {300, 0}, kRed);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(canvas->engine());
    // Index 0 is the unlit ball and index 1 the lit one; the icons below start with the picture at
    // index 0.
    bar->arrSpriteBall = {library.Get("Soccer_BallIcon_Off_Round"), library.Get("Soccer_BallIcon_On_Round")};
    // Three balls for each side, 75 apart: the player's at x -375, -300 and -225, the rival's at
    // 225, 300 and 375. Each row is thus centred under its name at -300 or 300. They are added
    // from left to right, so index i is the same place in both arrays.
    for (int i = 0; i < 3; ++i) {
        float dx = 75.0f * static_cast<float>(i);
        engine::Image* p =
            UiFactory::AddImage(top, std::string("PlayerBall_").append(std::to_string(i)),
                                UiPlacement::Center({-375 + dx, -45}, {60, 60}), "Soccer_BallIcon_Off_Round");
        p->raycastTarget = false;
        bar->arrBallScorePlayer.emplace_back(p);
        engine::Image* e =
            UiFactory::AddImage(top, std::string("EnemyBall_").append(std::to_string(i)),
                                UiPlacement::Center({225 + dx, -45}, {60, 60}), "Soccer_BallIcon_Off_Round");
        e->raycastTarget = false;
        bar->arrBallScoreEnemy.emplace_back(e);
    }
    bar->btnSetting = UiFactory::AddButton(root, "BtnHome", UiPlacement::At({0, 1}, {30, -230}, {180, 110}),
                                           "HOME", {}, kScreenGrey);
    match.screens.ingame = bar;

    // A sub-canvas of its own lets the timer be shown and hidden apart from the bar. It is 220
    // wide and centred, which fits exactly between the two names: these are 380 wide at -300 and
    // 300 and end at -110 and 110.
    auto* timer = Screen<UiPvpTimer>(canvas, "UiPvpTimer", 0);
    UiFactory::AddImage(timer->gameObject(), "Bg", UiPlacement::At({0.5f, 1}, {0, -60}, {220, 110}),
                        Color(0, 0, 0, 0.55f))
        ->raycastTarget = false;
    timer->timer = UiFactory::AddLabel(timer->gameObject(), "TxtTimer",
                                       UiPlacement::At({0.5f, 1}, {0, -60}, {220, 110}), "03:00", 60);
    match.screens.timer = timer;
}

// The badges' character skeleton: its ready and idle loops.
engine::SkeletonDataAsset BadgeSkeleton() {
    // Built on the first call and shared by both badges. It has one bone and two named animations
    // but no pictures, since those come from the figure's skin changer.
    static engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("pvp_turn_badge");
        d->AddBone("root");
        d->AddAnimation("ready", 0.7f);
        d->AddAnimation("idle", 1.2f);
        return d;
    }();
    return data;
}

// Builds the common part of both turn badges. The character, its skin changer and the timer label
// go back through reference parameters, because the player's and the rival's screen classes store
// them in differently named fields.
template <typename T>
T* BuildTurnBadge(SceneObject* canvas, const std::string& name, const std::string& label, Color color,
                  const std::string& body, engine::Ref<engine::SkeletonGraphic>& preview,
                  engine::Ref<Baller_SkinChanger>& look, engine::Ref<engine::Text>& timer) {
    auto* badge = Screen<T>(canvas, name, 0);
    SceneObject* root = badge->gameObject();
    SceneObject* bg =
        UiFactory::AddImage(root, "Bg", UiPlacement::At({0.5f, 1}, {0, -240}, {560, 110}), color)
            ->gameObject();
    bg->GetComponent<engine::Image>()->raycastTarget = false;
    UiFactory::AddLabel(root, "TxtTurn", UiPlacement::At({0.5f, 1}, {-20, -240}, {340, 100}), label, 56);
    // The timer is a child of the root, not of the background, so its position is measured from
    // the top of the screen like that of the other label. The text is only a starting value.
    timer =
        UiFactory::AddLabel(root, "TxtTimer", UiPlacement::At({0.5f, 1}, {210, -240}, {120, 100}), "20", 60);
    // The side's character beside the badge.
    Baller_SkinChanger* figure = AddFigure(bg, "Character", {-235, 10}, 0.3f, body);
    // The skeleton goes on the same object as the skin changer, so both returned references lead
    // to one figure.
    look = figure;
    auto* skeleton = figure->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = BadgeSkeleton();
    skeleton->raycastTarget = false;
    // Called after the data asset is assigned, because initialising builds the skeleton from that
    // asset.
    skeleton->Initialize(true);
    preview = skeleton;
    return badge;
}

// The three locals are empty until BuildTurnBadge fills them, so they are copied into the badge
// only after the call.
void BuildPlayerTurn(SceneObject* canvas, PvpGameplayManager& match) {
    engine::Ref<engine::SkeletonGraphic> preview;
    engine::Ref<Baller_SkinChanger> look;
    engine::Ref<engine::Text> timer;
    auto* badge = BuildTurnBadge<UiPlayerTurn>(canvas, "UiPlayerTurn", "YOUR TURN", kScreenBlue, "char/char",
                                               preview, look, timer);
    badge->player = preview;
    badge->playerLook = look;
    badge->playerTimer = timer;
    match.screens.playerTurn = badge;
}

void BuildEnemyTurn(SceneObject* canvas, PvpGameplayManager& match) {
    engine::Ref<engine::SkeletonGraphic> preview;
    engine::Ref<Baller_SkinChanger> look;
    engine::Ref<engine::Text> timer;
    // Same steps as for the player, with the rival's colour and body and the fields of
    // UiEnemyTurn.
    auto* badge = BuildTurnBadge<UiEnemyTurn>(canvas, "UiEnemyTurn", "RIVAL TURN", kRed, kRivalBody, preview,
                                              look, timer);
    badge->enemy = preview;
    badge->enemyLook = look;
    badge->enemyTimer = timer;
    match.screens.enemyTurn = badge;
}

void BuildBoosterPanel(SceneObject* canvas, PvpGameplayManager& match) {
    auto* panel = Screen<UiPvpBooster>(canvas, "UiPvpBooster", 0);
    // Anchored to the lower right corner. The column is 660 high and holds three buttons of 190 at
    // y 220, 0 and -220, which leaves 30 between neighbours.
    SceneObject* root =
        UiFactory::AddPanel(panel->gameObject(), "Boosters", UiPlacement::At({1, 0}, {-40, 200}, {200, 660}));
    // Captures by reference, which is fine because it is called only inside this function. Each
    // call makes one button and lists it with its booster type, so the panel can tell which
    // booster a button stands for.
    auto booster = [&](const char* name, float y, const char* label, TypeBooster type) {
        engine::Button* b = UiFactory::AddButton(root, name, UiPlacement::Center({0, y}, {190, 190}), label,
                                                 {}, kScreenOrange);
        // The video icon lies over the button's corner, so it must let taps through.
        UiFactory::AddImage(b->gameObject(), "icon_video", UiPlacement::At({1, 1}, {0, 0}, {56, 56}),
                            "icon_video")
            ->raycastTarget = false;
        panel->arrBtnBooster.push_back({type, b});
    };
    booster("BtnGrowSize", 220, "GROW", TypeBooster::PVP_GROW_SIZE);
    booster("BtnShrinkGoal", 0, "SHRINK", TypeBooster::PVP_SHRINK_GOAL);
    engine::Button* hairBtn = UiFactory::AddButton(
        root, "BtnChangeHair", UiPlacement::Center({0, -220}, {190, 190}), "", {}, kScreenGreen);
    // The hair button is not in arrBtnBooster; it has a component of its own, which the panel
    // reaches through btnChangeHair.
    auto* hair = hairBtn->gameObject()->AddComponent<ButtonChangeHairPvp>();
    hair->btnChangeHar = hairBtn;
    // Read while the screen is being built, so settings given to the match afterwards do not reach
    // this line.
    hair->arrHairName = match.DataConfig().arrHairName;
    // Despite its name the field takes a Baller_SkinChanger, the small figure that shows the hair
    // on the button.
    hair->skeletonGraphic = AddFigure(hairBtn->gameObject(), "HairLook", {0, -10}, 0.42f, "char/char");
    UiFactory::AddImage(hairBtn->gameObject(), "icon_video", UiPlacement::At({1, 1}, {0, 0}, {56, 56}),
                        "icon_video")
        ->raycastTarget = false;
    panel->btnChangeHair = hair;
    match.screens.booster = panel;
}

// Two columns, power on the left and angle on the right. The upper row is for the current aim and
// the lower for the last shot; the texts given here are what shows before either is known.
void BuildPlayerInfo(SceneObject* canvas, PvpGameplayManager& match) {
    auto* info = Screen<UiPlayerInfo>(canvas, "UiPlayerInfo", 0);
    SceneObject* root =
        UiFactory::AddImage(info->gameObject(), "Bg", UiPlacement::At({0.5f, 1}, {0, -370}, {760, 150}),
                            Color(0, 0, 0, 0.45f))
            ->gameObject();
    root->GetComponent<engine::Image>()->raycastTarget = false;
    info->txtPower =
        UiFactory::AddLabel(root, "TxtPower", UiPlacement::Center({-190, 35}, {360, 65}), "POWER 0%", 44);
    info->txtAngle =
        UiFactory::AddLabel(root, "TxtAngle", UiPlacement::Center({190, 35}, {360, 65}), "ANGLE 0", 44);
    info->txtLastPower = UiFactory::AddLabel(root, "TxtLastPower",
                                             UiPlacement::Center({-190, -35}, {360, 60}), "LAST NONE", 36);
    info->txtLastAngle = UiFactory::AddLabel(root, "TxtLastAngle", UiPlacement::Center({190, -35}, {360, 60}),
                                             "LAST NONE", 36);
    // The spawner's callback copies this pointer into the player's kicker, so it has to be set
    // before the kicker is made.
    match.screens.playerInfo = info;
}

}  // namespace

// No builder uses a screen made by another, so their order carries no dependency. What covers what
// is settled by the order number given to Screen: the lobby and the team popup at 5 lie over the
// rest at 0.
void BuildScreens(SceneObject* canvas, PvpGameplayManager& match) {
    BuildMatchBar(canvas, match);
    BuildPlayerTurn(canvas, match);
    BuildEnemyTurn(canvas, match);
    BuildBoosterPanel(canvas, match);
    BuildPlayerInfo(canvas, match);
    BuildLobby(canvas, match);
    BuildChooseTeam(canvas, match);
}

}  // namespace SoccerPvp
