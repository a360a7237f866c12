/*
 * Builds the game's shared screens in code: the level list, in-game bars and loading screen of the
 * master scene, and the unlock, win, lose, revive and skin screens. A typical builder makes a
 * root, puts the screen component on it, adds images, labels and buttons, and stores them in the
 * component's fields. It then leaves the root inactive, so showing the screen is up to other code.
 * Children added later draw over earlier ones, so the order of the calls is part of the layout.
 * BuildCoreScreens ties the master scene's screens to the UiController and must run before that
 * controller's screen fields are used.
 */
#include "core/ui/CoreScreens.h"

#include <string>

#include "core/kits/BtnCamera.h"
#include "core/kits/CameraMode.h"
#include "core/kits/DeviceCamera.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/BackButton.h"
#include "core/ui/LoadingCanvas.h"
#include "core/ui/PopUpUnlockLevel.h"
#include "core/ui/ScreenOrder.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameLose.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/ui/UiRevive.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Pelican {

using engine::Color;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

namespace {

// The one colour here that isn't opaque: black at 60 percent, so the game stays visible behind a
// popup.
const Color kDim(0, 0, 0, 0.6f);
const Color kPanel(1.0f, 0.97f, 0.88f, 1.0f);
const Color kGreen(0.33f, 0.78f, 0.36f, 1.0f);
const Color kBlue(0.27f, 0.6f, 0.95f, 1.0f);
const Color kGrey(0.7f, 0.7f, 0.72f, 1.0f);
const Color kOrange(1.0f, 0.62f, 0.2f, 1.0f);

// A screen root filling the canvas, with the screen component on it.
template <typename T>
T* Screen(engine::SceneObject* parent, const char* name) {
    // Root and component share one object, so a builder gets the root back through the component's
    // gameObject().
    engine::SceneObject* o = UiFactory::AddPanel(parent, name);
    return o->AddComponent<T>();
}

// The popping panel of a popup: the tween its screen plays when it opens and rewinds when it closes.
engine::SceneObject* PopPanel(engine::SceneObject* parent, Vector2 size, Color color = kPanel) {
    // The panel is made at the centre; screens that want it elsewhere move it afterwards through
    // its RectTransform. isFrom makes endValueV3 the starting scale, so the panel grows from 0.6
    // to its own size in 0.3 seconds, and OutBack carries it slightly past that size before it
    // settles. The independent update keeps the pop running when game time is paused.
    engine::Image* panel = UiFactory::AddImage(parent, "Panel", UiPlacement::Center({0, 0}, size), color);
    auto* pop = panel->gameObject()->AddComponent<engine::TweenAnimation>();
    pop->animationType = engine::TweenAnimationType::Scale;
    pop->isFrom = true;
    pop->endValueV3 = {0.6f, 0.6f, 0.6f};
    pop->duration = 0.3f;
    pop->easeType = engine::Ease::OutBack;
    pop->isIndependentUpdate = true;
    return panel->gameObject();
}

// The button must not be null, so call this only after the field has been filled.
engine::RectTransform* RectOf(engine::Button* b) {
    return b->gameObject()->GetComponent<engine::RectTransform>();
}

// Hands its argument back, so that a builder call can be wrapped and its result stored in one
// statement.
engine::SceneObject* Hidden(engine::SceneObject* o) {
    o->SetActive(false);
    return o;
}

}  // namespace

// --- Master scene screens ---

namespace {

LoadingCanvas* BuildLoading(engine::SceneObject* canvas) {
    // Its own canvas: the loading screen covers a minigame as well as the hub.
    engine::SceneObject* root = UiFactory::CreateSubCanvas(canvas, "LoadingCanvas", ScreenOrder::kLoading);
    auto* loading = root->AddComponent<LoadingCanvas>();
    loading->objParent = root;
    // The mask goes in before the icon, which therefore draws on top of it. With 400 px against
    // 300 px the mask shows for 50 px on each side of the icon.
    engine::Image* mask = UiFactory::AddImage(root, "CircleMask", UiPlacement::Center({0, 0}, {400, 400}),
                                              "loading_circle_mask", Color(0.98f, 0.84f, 0.45f, 1.0f));
    loading->circleMask = mask->gameObject();
    loading->icon = UiFactory::AddImage(root, "Icon", UiPlacement::Center({0, 0}, {300, 300}), "loading_icon")
                        ->gameObject();
    return loading;
}

// The list's mascot: a skeleton that idles and now and then plays one of its extra animations. It sits
// behind the list and takes no touches.
void BuildChooseLevelCharacter(UIChooseLevel& screen) {
    // A local static: the lambda runs at the first call only, and later calls share the same
    // skeleton data.
    static const engine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<engine::SkeletonData>("hub_character");
        d->AddBone("root");
        d->AddSlot("body", 0, "body");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation("wave", 1.5f);
        d->AddAnimation("jump", 1.0f);
        return d;
    }();
    engine::SceneObject* character =
        UiFactory::AddPanel(screen.gameObject(), "Character", UiPlacement::At({0, 0}, {40, 200}, {200, 260}));
    // This builder runs last, so the character was appended after the unlock popup and would cover
    // it. The background is child 0, so index 1 moves the list, the buttons and the popup up by
    // one and keeps them all in front.
    character->transform()->SetSiblingIndex(1);  // over the background, under the list
    auto* skeleton = character->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = data;
    skeleton->raycastTarget = false;
    skeleton->startingAnimation = screen.defaultAnimation;
    skeleton->startingLoop = true;
    // Comes after the asset and the starting animation are set, because the skeleton is set up
    // from them.
    skeleton->Initialize(true);
    screen.skeletonGraphic = skeleton;
    // These names must match animations added to the skeleton data above.
    screen.animations = {"wave", "jump"};
}

// How far below the screen's top the minigame list begins.
constexpr float kListTop = 440.0f;

UIChooseLevel* BuildChooseLevel(engine::SceneObject* canvas) {
    auto* screen = Screen<UIChooseLevel>(canvas, "UIChooseLevel");
    engine::SceneObject* root = screen->gameObject();
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.55f, 0.8f, 0.98f, 1.0f));
    engine::SceneObject* listParent = UiFactory::AddPanel(root, "ListGames", UiPlacement::Stretch());
    screen->rectParentListGames = listParent->GetComponent<engine::RectTransform>();
    // The list's frame and its scroll view both take their edges from the screen (the bottom edges move when
    // a banner sits at the bottom), so the scroll view is the frame's sibling, not its child.
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(root, "Scroll", UiPlacement::Stretch(), false, true, {0, 1920});
    screen->rectScroll = scroll->gameObject()->GetComponent<engine::RectTransform>();
    screen->enhancedScroller = scroll->gameObject()->AddComponent<engine::RecyclingListView>();
    screen->enhancedScroller->spacing = 20;
    // A wheel notch moves the list by about a third of a tile row (440 px and its spacing).
    scroll->scrollSensitivity = 150.0f;
    // Top edge: 260 px left for the hub's top bar, then a row of 180 px for the NO ADS button (and the
    // hub's CHALLENGE button beside it), so no tile ever scrolls under them.
    screen->rectParentListGames->setOffsetMax({0, -kListTop});
    screen->rectScroll->setOffsetMax({0, -kListTop});
    screen->SetSizeParentListGame(false);
    // The button begins 280 px below the top and is 160 px tall, so its lower edge is at 440,
    // exactly where kListTop starts the list. Changing one of these numbers means changing the
    // other.
    engine::Button* noAds = UiFactory::AddButton(
        root, "BtnNoAds", UiPlacement::At({1, 1}, {-40, -280}, {160, 160}), "NO ADS", {}, kOrange);
    // Space before the first tile: with the list at its start, the tile begins 460 px below the
    // screen's top, 20 px clear of the button.
    screen->enhancedScroller->paddingStart = 20.0f;
    // The listener holds a Ref instead of the bare pointer, so a click after the screen is gone
    // does nothing.
    engine::Ref<UIChooseLevel> ref(screen);
    noAds->onClick.AddListener([ref] {
        if (ref) ref->OnClickBtnNoAds();
    });
    screen->objNotiChallenge = Hidden(
        UiFactory::AddImage(root, "NotiChallenge", UiPlacement::At({0, 1}, {40, -280}, {60, 60}), kOrange)
            ->gameObject());
    // Built after the list and the NO ADS button so that it draws over both.
    screen->popUpUnlockLevel = BuildPopUpUnlockLevel(root);
    BuildChooseLevelCharacter(*screen);
    return screen;
}

// An in-game bar: a canvas of its own over the minigame's screens.
template <typename T>
T* Bar(engine::SceneObject* parent, const char* name) {
    return UiFactory::CreateSubCanvas(parent, name, ScreenOrder::kInGameBars)->AddComponent<T>();
}

UIInGameNormal* BuildInGameNormal(engine::SceneObject* canvas) {
    auto* bar = Bar<UIInGameNormal>(canvas, "UIInGameNormal");
    engine::SceneObject* root = bar->gameObject();
    bar->btnHome = UiFactory::AddButton(
        root, "BtnHome", UiPlacement::At({0, 1}, {101.5f, -94.4f}, {140, 140}), "HOME", {}, kBlue);
    // The pivot moves to the middle while the anchored position keeps its numbers, so {101.5,
    // -94.4} now names the button's centre. At 140 px square it starts 31.5 px from the left edge
    // and 24.4 px below the top, and scales about its middle.
    RectOf(bar->btnHome.get())->setPivot({0.5f, 0.5f});
    bar->btnHeart =
        UiFactory::AddButton(root, "BtnHeart", UiPlacement::At({0, 1}, {100.8f, -230.8f}, {120, 120}), "", {},
                             Color(1.0f, 0.4f, 0.5f, 1.0f));
    // Centred in the same way: 120 px tall around 230.8, the heart starts 170.8 px down, 6.4 px
    // below the home button's lower edge at 164.4.
    RectOf(bar->btnHeart.get())->setPivot({0.5f, 0.5f});
    bar->btnNextLevel = UiFactory::AddButton(
        root, "BtnNextLevel", UiPlacement::At({1, 1}, {-40, -40}, {200, 200}), "NEXT", {}, kGreen);
    // The inset of 30 px on each side leaves a 140 px icon in the 200 px button.
    bar->iconNextLevel =
        UiFactory::AddImage(bar->btnNextLevel->gameObject(), "IconNextLevel", UiPlacement::Stretch(30), "");
    bar->iconNextLevel->raycastTarget = false;
    // The label on top of the next minigame's icon.
    if (auto* label = bar->btnNextLevel->gameObject()->GetComponentInChildren<engine::Text>())
        label->transform()->SetAsLastSibling();
    // Without isFrom the end value is the target, so the button swells from its own size to 1.1
    // times it in 0.6 seconds and shrinks back in another 0.6, and the -1 repeats this without
    // end. As autoPlay is off, it rests until something plays it through doScaleBtnNext.
    auto* pulse = bar->btnNextLevel->gameObject()->AddComponent<engine::TweenAnimation>();
    pulse->animationType = engine::TweenAnimationType::Scale;
    pulse->endValueV3 = {1.1f, 1.1f, 1.1f};
    pulse->duration = 0.6f;
    pulse->loops = -1;
    pulse->loopType = engine::LoopType::Yoyo;
    pulse->isIndependentUpdate = true;
    pulse->autoPlay = false;
    bar->doScaleBtnNext = pulse;
    bar->txtMoveTopList =
        UiFactory::AddLabel(root, "TxtMoveTopList", UiPlacement::Center({0, 500}, {900, 100}),
                            "THIS GAME MOVES TO THE TOP OF THE LIST!", 44);
    bar->txtMoveTopList->gameObject()->SetActive(false);
    // Two holders at mid height, one against each edge. Nothing is put in them here.
    bar->objLeftSide = UiFactory::AddPanel(root, "LeftSide", UiPlacement::At({0, 0.5f}, {0, 0}, {220, 900}));
    bar->objRightSide =
        UiFactory::AddPanel(root, "RightSide", UiPlacement::At({1, 0.5f}, {0, 0}, {220, 900}));
    return bar;
}

// The challenge bar's camera button and the live picture it switches: a framed view that the picture covers
// at its own aspect ratio, low on the right where the challenges keep the fewest buttons and labels. The
// master scene's camera mode points at it, so going home switches it off (the mode sits on the master canvas,
// which is live while the bar is hidden).
void BuildChallengeCamera(engine::SceneObject* canvas, UIInGameChallenge& bar) {
    engine::SceneObject* root = bar.gameObject();
    // Measured from the top right corner, the view covers 1060 to 1380 px down and 80 to 320 px in
    // from the right.
    DeviceCamera* camera = BuildCameraView(root, UiPlacement::At({1, 1}, {-80, -1060}, {240, 320}));
    // Cuts the picture to the box. A 640 by 480 picture that covers the 240 by 320 box is scaled
    // to about 427 by 320, so some 93 px would stick out on each side.
    camera->gameObject()->AddComponent<engine::RectMask2D>();
    // The SKIP button ends 180 px down (40 + 140), so starting at 200 leaves 20 px between the
    // two.
    engine::Button* button = UiFactory::AddButton(
        root, "BtnCamera", UiPlacement::At({1, 1}, {-40, -200}, {200, 120}), "CAMERA", {}, kOrange);
    auto* toggle = button->gameObject()->AddComponent<BtnCamera>();
    toggle->btnCamera = button;
    toggle->deviceCamera = camera;
    bar.btnCamera = toggle;
    canvas->AddComponent<CameraMode>()->deviceCamera = camera;
}

UIInGameChallenge* BuildInGameChallenge(engine::SceneObject* canvas) {
    auto* bar = Bar<UIInGameChallenge>(canvas, "UIInGameChallenge");
    engine::SceneObject* root = bar->gameObject();
    bar->txtLevel = UiFactory::AddLabel(root, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -60}, {500, 100}),
                                        "LEVEL 1", 60);
    bar->btnHome = UiFactory::AddButton(root, "BtnHome", UiPlacement::At({0, 1}, {40, -40}, {140, 140}),
                                        "HOME", {}, kBlue);
    // HOME covers 40 to 180 px below the top, so this one starts at 200 to keep a gap of 20 px.
    bar->btnLevel = UiFactory::AddButton(root, "BtnLevel", UiPlacement::At({0, 1}, {40, -200}, {140, 140}),
                                         "LIST", {}, kBlue);
    bar->btnSkip = UiFactory::AddButton(root, "BtnSkip", UiPlacement::At({1, 1}, {-40, -40}, {200, 140}),
                                        "SKIP", {}, kGreen);
    // Also adds a component to the canvas itself, so the bar alone doesn't hold everything built
    // here.
    BuildChallengeCamera(canvas, *bar);
    return bar;
}

}  // namespace

void BuildCoreScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    ui.uiChooseLevel = BuildChooseLevel(canvas);
    ui.uiInGameNormal = BuildInGameNormal(canvas);
    ui.uiInGameChallenge = BuildInGameChallenge(canvas);
    ui.Loading = BuildLoading(canvas);
    // Sits on the canvas and not on a screen: the screens are switched off just below, and an
    // inactive object gets no Update.
    canvas->AddComponent<BackButton>();
    // The four fields have different types, so the casts give the list one element type. The
    // screens are hidden only once all of them are built and stored.
    for (engine::Component* screen : {static_cast<engine::Component*>(ui.uiChooseLevel.get()),
                                      static_cast<engine::Component*>(ui.uiInGameNormal.get()),
                                      static_cast<engine::Component*>(ui.uiInGameChallenge.get()),
                                      static_cast<engine::Component*>(ui.Loading.get())})
        screen->gameObject()->SetActive(false);
}

void RegisterCoreTemplates(engine::TemplateRegistry&) {}

// --- Screens of the minigame scenes ---

DeviceCamera* BuildCameraView(engine::SceneObject* parent, const UiPlacement& at) {
    // Two objects are needed. The outer box gives the frame and carries the DeviceCamera; the
    // inner view carries only the picture and starts inactive. With the component on the view,
    // switching the picture off would switch off the camera code that has to turn it on again.
    engine::SceneObject* box = UiFactory::AddPanel(parent, "CameraBox", at);
    engine::SceneObject* view = UiFactory::AddPanel(box, "ImgCam", UiPlacement::Stretch());
    auto* picture = view->AddComponent<engine::RawImage>();
    // Touches pass through the picture to whatever is behind it.
    picture->raycastTarget = false;
    view->SetActive(false);
    auto* camera = box->AddComponent<DeviceCamera>();
    camera->displayBox = box->GetComponent<engine::RectTransform>();
    camera->imgCam = picture;
    return camera;
}

PopUpUnlockLevel* BuildPopUpUnlockLevel(engine::SceneObject* parent) {
    engine::SceneObject* root = UiFactory::AddPanel(parent, "PopUpUnlockLevel");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    engine::SceneObject* panel = PopPanel(root, {900, 1100});
    auto* popup = root->AddComponent<PopUpUnlockLevel>();
    popup->imgIconLevel =
        UiFactory::AddImage(panel, "ImgIconLevel", UiPlacement::Center({0, 250}, {360, 360}), "");
    // The icon reaches up to 430 (250 + 180) and this label starts at 435 (480 - 45), so they
    // don't touch, and its top at 525 stays inside the panel's 550.
    popup->objNewUnlock =
        UiFactory::AddLabel(panel, "ObjNewUnlock", UiPlacement::Center({0, 480}, {600, 90}), "NEW!", 60)
            ->gameObject();
    popup->txtLimitLevel =
        UiFactory::AddLabel(panel, "TxtLimitLevel", UiPlacement::Center({0, 20}, {800, 80}), "", 50);
    popup->txtProgress =
        UiFactory::AddLabel(panel, "TxtProgress", UiPlacement::Center({0, -60}, {800, 70}), "", 40);
    popup->txtVideo =
        UiFactory::AddLabel(panel, "TxtVideo", UiPlacement::Center({0, -150}, {800, 80}), "", 46);
    popup->btnUnlockVideo = UiFactory::AddButton(panel, "BtnUnlockVideo",
                                                 UiPlacement::Center({0, -330}, {480, 150}), "", {}, kGreen);
    // The label is looked up among the button's children and made if none is found, so txtVideoBtn
    // is set either way.
    popup->txtVideoBtn = popup->btnUnlockVideo->gameObject()->GetComponentInChildren<engine::Text>();
    if (!popup->txtVideoBtn)
        popup->txtVideoBtn =
            UiFactory::AddLabel(popup->btnUnlockVideo->gameObject(), "Text", UiPlacement::Stretch(), "");
    // Has the same place and size as BtnUnlockVideo and draws over it. Both are active when the
    // builder ends, so the popup has to show one and hide the other.
    popup->btnOpenGame = UiFactory::AddButton(panel, "BtnOpenGame",
                                              UiPlacement::Center({0, -330}, {480, 150}), "PLAY", {}, kGreen);
    // Keep the "BtnClose" prefix: the back button finds close buttons by it.
    popup->btnClosePopUp = UiFactory::AddButton(
        panel, "BtnClosePopUp", UiPlacement::At({1, 1}, {-20, -20}, {110, 110}), "X", {}, kGrey);
    popup->Awake();  // binds the buttons now that they exist
    root->SetActive(false);
    return popup;
}

namespace {

// Anchored y (from the screen's centre) of a button row whose buttons are `height` tall and sit just above
// the bottom ad area, `rowsAbove` rows up.
float AboveAdArea(float height, int rowsAbove = 0) {
    // Subtracting 960, half of a 1920 px high screen, turns a height above the bottom edge into an
    // offset from the centre. If the ad area's top were 400, a 150 px button would get 400 + 30 +
    // 75 - 960 = -455, and one row up adds 150 + 30 for -275. Rows are spaced by the height passed
    // in, so buttons of different heights in stacked rows don't keep the 30 px gap.
    const float gap = 30.0f;
    return ScreenAds::kBottomAdAreaTop + gap + height * 0.5f +
           static_cast<float>(rowsAbove) * (height + gap) - 960.0f;
}

}  // namespace

UIGameWin* BuildUIGameWin(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, "UIGameWin");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    // The card and the buttons stay above the bottom ad area, so the ad takes its own place.
    engine::SceneObject* panel = PopPanel(root, {900, 640});
    // A 640 px card centred at 380 covers 60 to 700 above the screen's centre, which leaves the
    // lower half free for the buttons.
    panel->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 380});
    UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 130}, {800, 150}), "YOU WIN!", 96);
    auto* win = root->AddComponent<UIGameWin>();
    // One row just above the bottom ad area, low on the screen, away from where a game's last taps land:
    // replay and home, in CHALLENGE play with the next challenge between them (see UIGameWin::LayOutRow).
    float y = AboveAdArea(150);
    // At 380 px wide, REPLAY covers -410 to -30 and HOME 30 to 410, a gap of 60 px in the middle.
    win->btnReplay = UiFactory::AddButton(root, "BtnReplay", UiPlacement::Center({-220, y}, {380, 150}),
                                          "REPLAY", {}, kGreen);
    win->btnHome =
        UiFactory::AddButton(root, "BtnHome", UiPlacement::Center({220, y}, {380, 150}), "HOME", {}, kBlue);
    // At 320 px wide around the centre it covers -160 to 160 and so overlaps both neighbours. It
    // therefore starts hidden, and showing it needs the row laid out again.
    win->btnNextChallenge = UiFactory::AddButton(
        root, "BtnNextChallenge", UiPlacement::Center({0, y}, {320, 150}), "NEXT\nCHALLENGE", {}, kOrange);
    win->btnNextChallenge->gameObject()->SetActive(false);
    // The rects and the row's height are handed to the screen so that it can move the buttons
    // later without computing the row again.
    win->btnReplayRect = RectOf(win->btnReplay.get());
    win->btnHomeRect = RectOf(win->btnHome.get());
    win->mrecButtonPosY = y;
    engine::SceneObject* fx = root->CreateChild("FxConfetti");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // The confetti waits for an explicit play and then runs once.
    ps->playOnAwake = false;
    ps->looping = false;
    win->fxConffeti = ps;
    root->SetActive(false);
    return win;
}

UILoseNormal* BuildUILoseNormal(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, "UILoseNormal");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    engine::SceneObject* panel = PopPanel(root, {900, 640});
    panel->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 380});
    UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 130}, {800, 150}), "YOU LOSE", 96);
    auto* lose = root->AddComponent<UILoseNormal>();
    // Side by side above the bottom ad area, the skip a row higher.
    float y = AboveAdArea(150);
    // At 400 px wide the pair covers -420 to -20 and 20 to 420, leaving 40 px between them.
    lose->btnKeepGoing = UiFactory::AddButton(
        root, "BtnKeepGoing", UiPlacement::Center({-220, y}, {400, 150}), "REPLAY", {}, kGreen);
    // The back button presses this one to leave the screen, so it must stay a way home.
    lose->btnNoThanks = UiFactory::AddButton(root, "BtnNoThanks", UiPlacement::Center({220, y}, {400, 150}),
                                             "NO THANKS", {}, kGrey);
    // One row up is 180 px higher: 150 for the button and 30 for the gap.
    float skipY = AboveAdArea(150, 1);
    lose->btnSkipLevel = UiFactory::AddButton(
        root, "BtnSkipLevel", UiPlacement::Center({0, skipY}, {480, 150}), "SKIP LEVEL", {}, kOrange);
    // Hidden by default; the lower row is complete without it.
    lose->btnSkipLevel->gameObject()->SetActive(false);
    lose->btnKeepGoingRect = RectOf(lose->btnKeepGoing.get());
    lose->btnNoThanksRect = RectOf(lose->btnNoThanks.get());
    lose->btnSkipLevelRect = RectOf(lose->btnSkipLevel.get());
    lose->mrecButtonPosY = y;
    lose->mrecButtonSkipPosY = skipY;
    root->SetActive(false);
    return lose;
}

UIGameLose* BuildUIGameLose(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, "UIGameLose");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    engine::SceneObject* panel = PopPanel(root, {900, 900});
    // At 900 px tall around 310, the card covers -140 to 760.
    panel->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 310});
    auto* title =
        UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 300}, {800, 150}), "YOU LOSE", 96);
    auto* lose = root->AddComponent<UIGameLose>();
    lose->txtTitle = title;
    // This button and the next are children of the card, so they pop with it, while the row below
    // hangs on the root and stays still.
    lose->btnKeepGoing = UiFactory::AddButton(panel, "BtnKeepGoing", UiPlacement::Center({0, 20}, {520, 160}),
                                              "KEEP GOING", {}, kGreen);
    // In spite of the field's name its caption is REPLAY. The back button leaves this screen
    // through btnMoreGames instead.
    lose->btnNoThanks = UiFactory::AddButton(panel, "BtnNoThanks", UiPlacement::Center({0, -180}, {400, 120}),
                                             "REPLAY", {}, kGrey);
    // The challenge bar stays over this screen (its home, level list and skip in the top corners), so the
    // screen's own settings and no-ads buttons flank MORE GAMES in the row above the bottom ad area.
    const float rowY = AboveAdArea(150);
    // The row is balanced around this button, which covers -240 to 240. The settings button takes
    // -500 to -360 and NO ADS 340 to 500, so both ends are 500 px from the centre.
    lose->btnMoreGames = UiFactory::AddButton(
        root, "BtnMoreGames", UiPlacement::Center({0, rowY}, {480, 150}), "MORE GAMES", {}, kBlue);
    lose->btnMoreSetting = UiFactory::AddButton(
        root, "BtnSetting", UiPlacement::Center({-430, rowY}, {140, 140}), "SET", {}, kGrey);
    lose->btnNoAds = UiFactory::AddButton(root, "BtnNoAds", UiPlacement::Center({420, rowY}, {160, 150}),
                                          "NO ADS", {}, kOrange);
    root->SetActive(false);
    return lose;
}

UILoseHighscore* BuildUILoseHighscore(engine::SceneObject* canvas) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, "UILoseHighscore");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    engine::SceneObject* panel = PopPanel(root, {900, 1000});
    // A 1000 px card around 360 covers -140 to 860.
    panel->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 360});
    auto* lose = root->AddComponent<UILoseHighscore>();
    UiFactory::AddLabel(panel, "LblYourScore", UiPlacement::Center({0, 330}, {800, 80}), "SCORE", 50);
    lose->txtYourScore =
        UiFactory::AddLabel(panel, "TxtYourScore", UiPlacement::Center({0, 220}, {800, 140}), "0", 110);
    UiFactory::AddLabel(panel, "LblBestScore", UiPlacement::Center({0, 60}, {800, 80}), "BEST", 50);
    lose->txtBestScore =
        UiFactory::AddLabel(panel, "TxtBestScore", UiPlacement::Center({0, -40}, {800, 110}), "0", 80);
    // Its top edge is at 495 (450 + 45), just inside the card's 500, and it ends at 405, clear of
    // the SCORE caption, which starts at 370.
    lose->objectNewBest = Hidden(
        UiFactory::AddLabel(panel, "ObjNewBest", UiPlacement::Center({0, 450}, {600, 90}), "NEW BEST!", 64)
            ->gameObject());
    // An empty holder that fills the screen; it is added after the card and so lies over it.
    lose->objectConfetti = Hidden(UiFactory::AddPanel(root, "ObjConfetti"));
    // Side by side above the bottom ad area.
    float y = AboveAdArea(150);
    lose->btnKeepGoing = UiFactory::AddButton(
        root, "BtnKeepGoing", UiPlacement::Center({-220, y}, {400, 150}), "REPLAY", {}, kGreen);
    // Captioned HOME here, and again the button that the back button presses.
    lose->btnNoThanks = UiFactory::AddButton(root, "BtnNoThanks", UiPlacement::Center({220, y}, {400, 150}),
                                             "HOME", {}, kBlue);
    lose->btnKeepGoingRect = RectOf(lose->btnKeepGoing.get());
    lose->btnNoThanksRect = RectOf(lose->btnNoThanks.get());
    lose->mrecButtonPosY = y;
    root->SetActive(false);
    return lose;
}

Quillo::Minigame::ToiletPicking::UiRevive* BuildUiRevive(
    engine::SceneObject* canvas,
    Quillo::Minigame::ToiletPicking::UiRevive* (*attach)(engine::SceneObject* root), const char* name) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, name);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    engine::SceneObject* panel = PopPanel(root, {800, 900});
    panel->GetComponent<engine::RectTransform>()->setAnchoredPosition({0, 200});
    // A caller can pass attach to put its own subclass on the root; with null the plain UiRevive
    // is used. The fields are filled right after, so attach must return a component, not null.
    Quillo::Minigame::ToiletPicking::UiRevive* revive =
        attach ? attach(root) : root->AddComponent<Quillo::Minigame::ToiletPicking::UiRevive>();
    UiFactory::AddLabel(panel, "Title", UiPlacement::Center({0, 330}, {700, 120}), "REVIVE?", 80);
    revive->imgCountdownFill = UiFactory::AddImage(
        panel, "ImgCountdownFill", UiPlacement::Center({0, 60}, {320, 320}), Color(1.0f, 0.8f, 0.2f, 1.0f));
    revive->imgCountdownFill->type = engine::Image::Type::Filled;
    revive->imgCountdownFill->fillMethod = engine::Image::FillMethod::Radial360;
    // Shares the centre of the countdown image and is added after it, so the number reads on top.
    // The "5" is just the text it starts with.
    revive->txtCountdownTime =
        UiFactory::AddLabel(panel, "TxtCountdownTime", UiPlacement::Center({0, 60}, {300, 200}), "5", 140);
    revive->btnRevive = UiFactory::AddButton(panel, "BtnRevive", UiPlacement::Center({0, -220}, {460, 150}),
                                             "REVIVE", {}, kGreen);
    // Placed 10 px beyond the button's top right corner, like a badge.
    revive->imgVideo = UiFactory::AddImage(revive->btnRevive->gameObject(), "ImgVideo",
                                           UiPlacement::At({1, 1}, {10, 10}, {80, 80}), "icon_video");
    // Keeps the badge from taking touches, including on the part that sticks out past the button.
    revive->imgVideo->raycastTarget = false;
    // REVIVE ends at -295 and this starts at -330, so 35 px separate them, and its lower edge at
    // -430 is 20 px above the card's.
    revive->btnNoThanks = UiFactory::AddButton(
        panel, "BtnNoThanks", UiPlacement::Center({0, -380}, {360, 100}), "NO THANKS", {}, kGrey);
    root->SetActive(false);
    return revive;
}

UIChooseSkinAll* BuildUIChooseSkinAll(engine::SceneObject* canvas,
                                      UIChooseSkinAll* (*attach)(engine::SceneObject* root),
                                      const char* name) {
    engine::SceneObject* root = UiFactory::AddPanel(canvas, name);
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), kDim);
    UiFactory::AddLabel(root, "Title", UiPlacement::Center({0, 600}, {900, 150}), "CHOOSE YOUR SKIN", 80);
    // As with the revive screen, attach may supply a subclass and must not return null, since the
    // code below writes to its fields.
    UIChooseSkinAll* chooser = attach ? attach(root) : root->AddComponent<UIChooseSkinAll>();
    // Builds one skin card and writes its parts straight into the chooser's fields through the
    // references. video is a pointer because it may be left out: null means a card without the
    // video badge.
    auto offer = [&](const char* button, float x, engine::Ref<engine::Image>& image,
                     engine::Ref<engine::SceneObject>& parent, engine::Ref<engine::SceneObject>* video) {
        engine::Button* b =
            UiFactory::AddButton(root, button, UiPlacement::Center({x, 0}, {420, 560}), "", {}, kPanel);
        image = UiFactory::AddImage(b->gameObject(), "ImgSkin", UiPlacement::Center({0, 30}, {300, 300}), "");
        image->raycastTarget = false;
        // Covers the same 300 px square as the flat picture and lies over it, so a preview put in
        // here appears in the picture's place.
        parent = UiFactory::AddPanel(b->gameObject(), "Preview", UiPlacement::Center({0, 30}, {300, 300}));
        if (video)
            *video = UiFactory::AddImage(b->gameObject(), "ObjVideo",
                                         UiPlacement::Center({0, -220}, {200, 80}), "icon_video")
                         ->gameObject();
        return b;
    };
    chooser->btnSkinOne =
        offer("BtnSkinOne", -961, chooser->imgSkinOne, chooser->parentObj1, &chooser->objVideo1);
    chooser->btnSkinTwo =
        offer("BtnSkinTwo", 961, chooser->imgSkinTwo, chooser->parentObj2, &chooser->objVideo2);
    // The trial card passes null for the video badge and gets the TRY label at that same spot, 220
    // px below its centre.
    chooser->btnSkinTrial = offer("BtnSkinTrial", 0, chooser->imgSkinTrial, chooser->parentObjTrail, nullptr);
    UiFactory::AddLabel(chooser->btnSkinTrial->gameObject(), "TxtTrial",
                        UiPlacement::Center({0, -220}, {300, 80}), "TRY", 50);
    // Hidden by default, which leaves the two outer cards as the normal choice.
    chooser->btnSkinTrial->gameObject()->SetActive(false);
    // The name matters here too: the back button looks for the "BtnClose" prefix.
    chooser->btnClose = UiFactory::AddButton(root, "BtnClose", UiPlacement::Center({0, -600}, {380, 120}),
                                             "NO THANKS", {}, kGrey);
    chooser->Awake();  // binds the buttons now that they exist
    root->SetActive(false);
    return chooser;
}

}  // namespace Pelican
