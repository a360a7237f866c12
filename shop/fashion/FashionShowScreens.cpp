/*
 * Builds screens and overlay layers of the fashion scene in code: each builder creates the
 * objects, assigns them to the public fields of the component that runs them, and leaves screen
 * roots inactive until something shows them. Four builders also share the Built record, where they
 * store what they made and link it to earlier screens. Those links are written without a null
 * check, so the order of calls matters: BuildPhoto needs built.review, BuildAlbum built.main,
 * BuildCurtainAndFx built.choice and BuildUnlockAndWin built.manager. BuildLivePanel and
 * BuildTouchEffect need only the canvas.
 */
#include "shop/fashion/FashionShowScreens.h"

#include <memory>
#include <string>

#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/IconSetup.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/FashionContent.h"
#include "shop/fashion/FashionManager.h"
#include "shop/fashion/FashionSceneParts.h"
#include "shop/fashion/IconFlyingFx.h"
#include "shop/fashion/UIInGameFashion.h"
#include "shop/fashion/UIMainFashion.h"
#include "shop/fashion/UIUnlockItem.h"
#include "shop/fashion/lor/ScreenTouchLOR.h"
#include "shop/fashion/lor/SkeletonAnimManager.h"
#include "shop/fashion/lor/TouchSparkle.h"
#include "shop/fashion/lor/UIAlbum.h"
#include "shop/fashion/lor/UIInGameLOR.h"
#include "shop/fashion/lor/UIPicturingLOR.h"
#include "shop/fashion/lor/UIReviewLOR.h"
#include "shop/fashion/lor/UITransition.h"

namespace Pelican::FashionScene {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using namespace LeftOrRight;

// Builds the photo screen and hands it to the review screen through review->picturing, so the
// review screen must already exist.
void BuildPhoto(SceneObject* canvas, Built& built) {
    auto* photo = Screen<UIPicturingLOR>(canvas, "UIPicturingLOR");
    SceneObject* root = photo->gameObject();
    photo->imgBg =
        UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color{0.98f, 0.93f, 0.8f, 1})->gameObject();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {900, 120}), "PHOTO TIME!",
                        90);
    UiFactory::AddImage(root, "Frame", UiPlacement::Center({0, 100}, {640, 900}), kPurple);
    // Created after the frame and smaller than it (500 by 820 inside 640 by 900, both centred at
    // 0, 100), so the frame shows as a border of 70 at the sides and 40 above and below.
    // LoadSkinType::None leaves the choice of outfit to whoever opens the screen.
    photo->character = Character(root, "Character", {0, 100}, {500, 820}, LoadSkinType::None, false);
    photo->btnCollect = Btn(root, "BtnCollect", {-230, -620}, {400, 170}, "COLLECT");
    photo->txtCollect = photo->btnCollect->gameObject()->GetComponentInChildren<engine::Text>(true);
    photo->btnCollectX3 = Btn(root, "BtnCollectX3", {230, -620}, {400, 170}, "KEEP (AD)", kPink);
    photo->txtCollectX3 = photo->btnCollectX3->gameObject()->GetComponentInChildren<engine::Text>(true);
    // The callback outlives this function, so it holds a Ref and tests it on each call. With no
    // main screen, the gender switch does nothing instead of following a dead pointer.
    engine::Ref<UIMainFashion> main(built.main);
    photo->switchMainToFemale = [main] {
        if (main) main->ChangeGender(true);
    };
    built.photo = photo;
    built.review->picturing = photo;
}

// Builds the album, the template for its cells and its detail popup, then links them with the main
// screen in both directions. built.main is written to at the end, so it must be set before this
// call.
void BuildAlbum(SceneObject* canvas, Built& built) {
    auto* album = Screen<UIAlbum>(canvas, "UIAlbum");
    SceneObject* root = album->gameObject();
    UiFactory::AddImage(root, "Bg", UiPlacement::Stretch(), Color{0.9f, 0.85f, 0.95f, 1});
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -240}, {900, 120}), "ALBUM", 90);
    album->contentAlbum = UiFactory::AddPanel(root, "Content", UiPlacement::Center({0, -100}, {1000, 1400}));
    album->btnClose = Btn(root, "BtnClose", {430, 760}, {120, 120}, "X", kPink);
    // Four saved outfits a row.
    auto* grid = album->contentAlbum->AddComponent<engine::GridLayoutGroup>();
    // Four columns fill the 1000 wide content panel: 10 of left padding, 4 cells of 230 and 3 gaps
    // of 20 make 990. In height, four rows take 5 + 4 * 270 + 3 * 20 = 1145 of the 1400; a fifth
    // would reach 1435. Change the cell size here together with the one in the template below.
    grid->cellSize = {230, 270};
    grid->spacing = {20, 20};
    grid->padding.left = 10;
    grid->padding.top = 5;
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    const std::string itemTemplate = "fashion/AlbumItem";
    engine::Engine& engine = canvas->engine();
    // Templates belong to the engine, not to this canvas, so building the scene again finds the
    // name already registered and keeps the first factory. The factory captures nothing and works
    // only from its arguments, so it stays valid after this canvas is gone.
    if (!engine.templates().Has(itemTemplate))
        engine.templates().Register(itemTemplate, [](engine::Engine& e, engine::Transform* parent) {
            SceneObject* cell = e.CreateObject("Item", parent);
            UiFactory::Place(cell, UiPlacement::Center({0, 0}, {230, 270}));
            cell->AddComponent<engine::Image>()->color = Color{1, 1, 1, 0.7f};
            auto* item = cell->AddComponent<UIItemAlbum>();
            item->character = Character(cell, "Character", {0, 0}, {200, 250}, LoadSkinType::None, false);
            // Stretched over the cell and almost transparent (alpha 0.01), so the whole outfit
            // acts as the button while the character stays visible behind it.
            item->btnShowDetail =
                UiFactory::AddButton(cell, "Button", UiPlacement::Stretch(), "", {}, {1, 1, 1, 0.01f});
            return cell;
        });
    // The album receives the template's name, not an object; cells are made from it through the
    // engine's registry, so the name must match the registered one.
    album->uiItemAlbumPrefab = itemTemplate;
    // The popup is a child of the album's root and has its own inactive root. Opening the album
    // therefore doesn't open the popup, and closing the album hides the popup with it.
    auto* popup = Screen<UIPopupItemAlbumDetail>(root, "Detail");
    UiFactory::AddImage(popup->gameObject(), "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.6f});
    SceneObject* panel =
        UiFactory::AddImage(popup->gameObject(), "Panel", UiPlacement::Center({0, 0}, {800, 1200}), kPurple)
            ->gameObject();
    popup->character = Character(panel, "Character", {0, 100}, {440, 760}, LoadSkinType::None, false);
    popup->btnRemove = Btn(panel, "BtnRemove", {-200, -480}, {340, 150}, "REMOVE", kPink);
    popup->btnEquip = Btn(panel, "BtnEquip", {200, -480}, {340, 150}, "WEAR (AD)");
    popup->btnBack = Btn(panel, "BtnBack", {330, 530}, {110, 110}, "X", kPink);
    // The popup and the album point at each other, and both get the main screen. These are plain
    // pointers set once here, so a popup used with another album would need all of them set again.
    album->detailPopup = popup;
    popup->album = album;
    popup->mainFashion = built.main;
    album->mainFashion = built.main;
    built.album = album;
    built.main->uiAlbum = album;
}

// Builds the flying icon effect on its own sub-canvas and the curtain as an ordinary screen. The
// effect is also handed to built.choice, which must exist by now.
void BuildCurtainAndFx(SceneObject* canvas, Built& built) {
    // Over the screens the icons fly across.
    SceneObject* fxLayer = UiFactory::CreateSubCanvas(canvas, "FlyingIcons", 40);
    auto* fxObj = UiFactory::AddPanel(fxLayer, "IconFlyingFx");
    auto* fx = fxObj->AddComponent<IconFlyingFx>();
    // The start group is the effect's own object, and the target and the icon are both its
    // children. Moving the group therefore carries the target along, so a destination has to be
    // set after the group is moved.
    fx->parentStartIcons = fxObj;
    fx->targetPosition =
        UiFactory::AddPanel(fxObj, "Target", UiPlacement::Center({0, 0}, {10, 10}))->transform();
    engine::Image* icon = UiFactory::AddImage(fxObj, "Icon0", UiPlacement::Center({0, 0}, {150, 150}), "");
    icon->raycastTarget = false;
    // Scale 0 keeps the icon unseen until a play scales it up to 1; each finished play leaves it
    // at 0 again.
    icon->transform()->setLocalScale({0, 0, 0});
    icon->gameObject()->SetActive(false);  // the resting layout is captured, not reset
    auto* setup = icon->gameObject()->AddComponent<Utilities::IconSetup>();
    // The object is inactive while IconSetup is added, so this flag is already false when the
    // object is enabled below. SetupPosition has to run after the icon is placed, because the
    // centred 150 by 150 layout it records is what ResetPoint brings back.
    setup->isSetOnEnable = false;
    setup->SetupPosition();
    icon->gameObject()->SetActive(true);
    auto* trail = icon->gameObject()->CreateChild("Trail")->AddComponent<engine::ParticleSystem>();
    // The trail waits for IconFlyingFx to call Play on it and doesn't loop. One run emits for 1
    // second at 30 a second, about 30 particles, and the last of them fade after about 1.6
    // seconds.
    trail->playOnAwake = false;
    trail->looping = false;
    trail->duration = 1.0f;
    trail->startColor = Color{1, 0.95f, 0.6f, 0.9f};
    trail->startLifetime = 0.6f;
    trail->startSpeed = 160.0f;
    trail->startSize = 26.0f;
    trail->emission.rateOverTime = 30.0f;
    setup->Particle = trail->gameObject();
    // A play uses at most as many icons as this list holds, so with this single entry a call with
    // three sprites shows only the first.
    fx->presetIcons = {setup};
    built.fx = fx;
    built.choice->iconFlyingFx = fx;

    auto* curtain = Screen<UITransition>(canvas, "UITransition");
    SceneObject* root = curtain->gameObject();
    UiFactory::AddImage(root, "Curtain", UiPlacement::Stretch(), Color{0.6f, 0.08f, 0.18f, 1});
    UiFactory::AddLabel(root, "Label", UiPlacement::Center({0, 0}, {900, 140}), "SHOWTIME!", 100);
    // The skeleton has one bone and two timed clips of 0.8 seconds; the visible curtain is the
    // image added above. The clip names must stay the same as those given to SkeletonAnimManager
    // below, since they are matched as text.
    auto curtainData = std::make_shared<engine::SkeletonData>("curtain");
    curtainData->AddBone("root");
    curtainData->AddAnimation("close", 0.8f);
    curtainData->AddAnimation("open", 0.8f);
    auto* graphic = root->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = curtainData;
    graphic->raycastTarget = false;
    auto* anim = root->AddComponent<SkeletonAnimManager>();
    anim->skeletonGraphic = graphic;
    anim->animations = {"close", "open"};
    curtain->curtainAnim = anim;
    built.curtain = curtain;
}

// The wardrobe's end-of-dressing screens: the unlock popup and the shared win screen, with the canvas switch
// it makes before the win screen.
void BuildUnlockAndWin(SceneObject* canvas, Built& built) {
    // Claiming and winning are run by the manager, so this function ends by giving it the popup,
    // the win screen and the canvas switch. built.manager must be set before the call.
    auto* unlock = Screen<UIUnlockItem>(canvas, "UIUnlockItem");
    SceneObject* root = unlock->gameObject();
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color{0, 0, 0, 0.7f});
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {800, 900}), kPurple)->gameObject();
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -90}, {700, 110}), "NEW ITEM!", 80);
    SceneObject* frame =
        UiFactory::AddImage(panel, "Frame", UiPlacement::Center({0, 40}, {400, 400}), kRoom)->gameObject();
    unlock->imgItem = UiFactory::AddImage(frame, "ImgItem", UiPlacement::Center({0, 0}, {320, 320}), "");
    unlock->imgItem->raycastTarget = false;
    unlock->imgItem->gameObject()->SetActive(false);
    unlock->btnClaim = Btn(panel, "BtnClaim", {0, -320}, {400, 170}, "CLAIM");
    built.unlock = unlock;

    built.win = BuildUIGameWin(canvas);
    // The switch sits on the scene's root canvas object and acts on the Canvas component found
    // there, so the canvas passed in must be the one that carries that component.
    auto* renderSwitch = canvas->AddComponent<CanvasSwitchRenderMode>();
    renderSwitch->canvas = canvas->GetComponent<engine::Canvas>();
    built.manager->uIUnlockItem = unlock;
    built.manager->UIGameWin = built.win;
    built.manager->canvasSwitchRenderMode = renderSwitch;
}

// The live-stream overlay of a fashion show: counters at the top, the viewers' comments at the left.
void BuildLivePanel(SceneObject* canvas) {
    auto* live = Screen<UIInGameFashion>(canvas, "UIInGameFashion");
    live->updateWhileShown = true;
    SceneObject* root = live->gameObject();
    SceneObject* counters =
        UiFactory::AddImage(root, "Counters", UiPlacement::At({0.5f, 1.0f}, {0, -400}, {760, 100}),
                            Color{0, 0, 0, 0.45f})
            ->gameObject();
    // The labels share one row, each placed from the bar's left edge. Taking the offsets as left
    // edges, they end at 140, 280, 460, 550 and 740, inside the bar's 760; widening one means
    // shifting those after it.
    UiFactory::AddLabel(counters, "LiveTag", UiPlacement::At({0, 0.5f}, {20, 0}, {120, 70}), "LIVE", 44)
        ->color = Color{1.0f, 0.35f, 0.4f, 1};
    UiFactory::AddLabel(counters, "ViewsIcon", UiPlacement::At({0, 0.5f}, {150, 0}, {130, 70}), "VIEWS", 34);
    live->txtNumOfView = UiFactory::AddLabel(counters, "TxtNumOfView",
                                             UiPlacement::At({0, 0.5f}, {290, 0}, {170, 70}), "0", 44);
    engine::Text* heart =
        UiFactory::AddLabel(counters, "ReactsIcon", UiPlacement::At({0, 0.5f}, {480, 0}, {70, 70}), "<3", 44);
    heart->color = kPink;
    // The heart beats, and hearts drift up from it, at the show's speed.
    auto beat = std::make_shared<engine::AnimatorController>("LiveHeart");
    beat->AddState("Beat", 0.6f, true);
    live->heartIconAnimator = heart->gameObject()->AddComponent<engine::Animator>();
    live->heartIconAnimator->setRuntimeAnimatorController(beat);
    // The particles sit on a child of the heart, apart from its text and animator. At 3 a second
    // with a life of 1.2 seconds, three or four hearts are in the air at normal speed.
    auto* drift =
        heart->gameObject()->CreateChild("HeartDirectional")->AddComponent<engine::ParticleSystem>();
    drift->startLifetime = 1.2f;
    drift->startSpeed = 120.0f;
    drift->startSize = 26.0f;
    drift->startColor = kPink;
    drift->emission.rateOverTime = 3.0f;
    live->particleHeartDirectional = drift;
    live->txtNumOfReact = UiFactory::AddLabel(counters, "TxtNumOfReact",
                                              UiPlacement::At({0, 0.5f}, {560, 0}, {180, 70}), "0", 44);
    SceneObject* feed =
        UiFactory::AddPanel(root, "Comments", UiPlacement::At({0.0f, 0.0f}, {40, 600}, {460, 420}));
    auto* layout = feed->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 6;
    // Lines keep their own height instead of being stretched to share the 420 of the feed, so a
    // few comments stay together at the bottom.
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::LowerLeft;  // the newest line at the bottom
    live->commentContent = feed;
    // Each gender has a list of avatars, currently with one picture each. Both keys need a
    // non-empty list for a viewer of either gender to have a picture.
    live->avatars = {{Gender::Female, {FashionContent::Icon("viewer_f", kPink)}},
                     {Gender::Male, {FashionContent::Icon("viewer_m", kPurple)}}};
    // Unlike the album's cells, a comment line is made by calling this function with its parent,
    // so no template has to be registered.
    live->commentPrefab = CommentLine;
}

// A sparkle wherever the screen is pressed, over every screen of the scene and never in the way of a tap.
void BuildTouchEffect(SceneObject* canvas) {
    engine::Engine& engine = canvas->engine();
    const std::string spark = "fashion/TouchSparkle";
    // Registered once per engine, as with the album's cells; a second build reuses the first
    // factory.
    if (!engine.templates().Has(spark))
        engine.templates().Register(spark, [](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject("TouchFx", parent);
            UiFactory::Place(o, UiPlacement::Center({0, 0}, {90, 90}));
            auto* image = o->AddComponent<engine::Image>();
            image->color = kGold;
            // The sparkle appears right under the finger, so it must not catch the press meant for
            // the button below it.
            image->raycastTarget = false;
            o->AddComponent<TouchSparkle>();
            return o;
        });
    SceneObject* layer = UiFactory::CreateSubCanvas(canvas, "ScreenTouchLOR", 50);
    // The layer covers the whole canvas so that a press at any point can be given a sparkle there.
    UiFactory::Place(layer, UiPlacement::Stretch());
    auto* touch = layer->AddComponent<ScreenTouchLOR>();
    touch->fxPrefab = spark;
    touch->fxLifeTime = 0.5f;
}

}  // namespace Pelican::FashionScene
