/*
 * Creates the whole mix screen in code and links its parts: camera, manager, pictures, item lists,
 * buttons, end screen and collection book. Build calls the helpers in turn, and each one creates
 * its objects and stores references to them on the UIBrainrotMix, MergeMixManager or UICollector
 * that will drive them. Parts needed again later are stored as templates, functions that make a
 * fresh list item, book entry, picture panel or end screen on request. Positions shared between
 * helpers, such as centerPoint, are read from the UIBrainrotMix, so that component has to exist
 * before they run.
 */
#include "minigames/brainrot_voice/mix/BrainrotMixSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/BannerBand.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "minigames/brainrot_voice/mix/StarDisplay.h"
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"
#include "minigames/brainrot_voice/mix/UICollector.h"
#include "minigames/brainrot_voice/mix/UIEndMix.h"
#include "minigames/brainrot_voice/mix/UIImageMerge.h"

namespace TobiRK::Minigame::BrainrotMix {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// At alpha 0.96 this back is nearly opaque, so the mix screen hardly shows through the open book.
const Color kPanel{0.13f, 0.1f, 0.24f, 0.96f};
const Color kGreen{0.3f, 0.75f, 0.35f, 1};
const Color kBlue{0.27f, 0.6f, 0.95f, 1};
const Color kOrange{0.98f, 0.62f, 0.2f, 1};
const Color kPurple{0.45f, 0.35f, 0.75f, 1};

// MergeMixManager::PlayFx chooses a sound by number, not by name, so the order of these names
// matters. Add a new clip at the end, since one inserted earlier would shift the numbers after it.
SoundAll* Sounds(engine::Scene& scene) {
    return SceneKit::Sounds(scene, "SoundAll", {"mix_star", "mix_burst", "mix_click", "mix_arrive"});
}

// Makes a coloured box that ignores taps, so a mark laid over a button doesn't block it. With
// empty text no label is created and the font size goes unused; MakeItem relies on this to put its
// own star and number inside the price tag.
engine::Image* Mark(SceneObject* parent, const std::string& name, UiPlacement at, Color color,
                    const std::string& text, int font) {
    engine::Image* mark = UiFactory::AddImage(parent, name, at, color);
    mark->raycastTarget = false;
    if (!text.empty()) UiFactory::AddLabel(mark->gameObject(), "Text", UiPlacement::Stretch(), text, font);
    return mark;
}

// The end screen uses this with stars of 150 and the book with stars of 90, so the strip and label
// are sized and placed from starSize. The strip is 40 taller than a star, 190 for a star of 150.
// The root starts hidden.
StarDisplay* BuildStars(SceneObject* parent, const std::string& name, UiPlacement at, float starSize) {
    SceneObject* root = UiFactory::AddPanel(parent, name, at);
    auto* stars = root->AddComponent<StarDisplay>();
    engine::Image* bg = UiFactory::AddImage(root, "ImgBG", UiPlacement::Center({0, 0}, {900, starSize + 40}),
                                            Color(0, 0, 0, 0.35f));
    bg->raycastTarget = false;
    stars->imgBG = bg->gameObject()->GetComponent<engine::RectTransform>();
    // Five stars match the highest rarity, LEVEL_5. They are all created on the same centre point,
    // and nothing here spreads them out.
    for (int i = 0; i < 5; ++i) {
        engine::Image* star = UiFactory::AddImage(
            root, "Star_" + std::to_string(i), UiPlacement::Center({0, 0}, {starSize, starSize}), "MixStar");
        star->raycastTarget = false;
        stars->starTransforms.emplace_back(star->gameObject());
    }
    // The offset keeps the label's top edge 15 below the stars at either size. For stars of 150
    // the centre is at -75 - 60 = -135, so the 90 high label starts at -90 while the stars end at
    // -75.
    stars->txtRare = UiFactory::AddLabel(root, "TxtRare",
                                         UiPlacement::Center({0, -starSize * 0.5f - 60}, {700, 90}), "", 64);
    root->SetActive(false);
    return stars;
}

// Builds an item with no data in it; MergeMixManager::CreateButton calls this through
// buttonTemplate and then fills in the picture, name, video mark and price. The click handler
// isn't added here either, as ButtonMixBrainrot adds it in its own Start.
ButtonMixBrainrot* MakeItem(SceneObject* list) {
    engine::Button* btn = UiFactory::AddButton(list, "Item", UiPlacement::At({0.5f, 1}, {0, 0}, {220, 230}),
                                               "", {}, Color(1, 1, 1, 1));
    SceneObject* o = btn->gameObject();
    auto* item = o->AddComponent<ButtonMixBrainrot>();
    item->button = btn;
    // The button's own image doubles as the item's background, the one MergeMixManager::Highlight
    // swaps between the normal and the selected sprite.
    item->bgImage = o->GetComponent<engine::Image>();
    item->iconImage = UiFactory::AddImage(o, "Icon", UiPlacement::Center({0, 18}, {150, 150}), "");
    item->iconImage->raycastTarget = false;
    item->txtName = UiFactory::AddLabel(o, "Name", UiPlacement::At({0.5f, 0}, {0, 8}, {214, 40}), "", 24);
    item->txtName->color = Color(0.15f, 0.1f, 0.25f, 1);
    item->objVideo =
        UiFactory::AddImage(o, "icon_video", UiPlacement::At({1, 1}, {8, 8}, {70, 60}), "icon_video")
            ->gameObject();
    item->objVideo->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Image* lock = Mark(o, "Price", UiPlacement::At({0.5f, 0}, {0, 50}, {150, 56}), kOrange, "", 30);
    UiFactory::AddImage(lock->gameObject(), "icon_star", UiPlacement::Center({-45, 0}, {44, 44}), "icon_star")
        ->raycastTarget = false;
    item->txtCoinLock =
        UiFactory::AddLabel(lock->gameObject(), "TxtCoin", UiPlacement::Center({20, 0}, {90, 50}), "0", 32);
    // objLock is the price tag, which SetPrice shows only for a price above 0. The lock on a
    // fusion item is separate: CheckLockFusion shows it by blackening the picture.
    item->objLock = lock->gameObject();
    return item;
}

// Makes a blank book entry with the same pattern as MakeItem: the button's image serves as the
// background and the picture over it lets taps through. The book gets this function as its
// entryTemplate.
ButtonCollector* MakeEntry(SceneObject* list) {
    engine::Button* btn = UiFactory::AddButton(list, "Entry", UiPlacement::At({0.5f, 1}, {0, 0}, {210, 210}),
                                               "", {}, Color(1, 1, 1, 1));
    SceneObject* o = btn->gameObject();
    auto* entry = o->AddComponent<ButtonCollector>();
    entry->button = btn;
    entry->backgroundImage = o->GetComponent<engine::Image>();
    entry->iconImage = UiFactory::AddImage(o, "Icon", UiPlacement::Center({0, 0}, {160, 160}), "");
    entry->iconImage->raycastTarget = false;
    entry->selectedEffect =
        Mark(o, "Selected", UiPlacement::At({0.5f, 0}, {0, -6}, {170, 16}), Color(1, 1, 1, 1), "", 20)
            ->gameObject();
    return entry;
}

// The lists made here share one viewport, anchor and starting size, so they lie on top of each
// other and should be shown one at a time. Each starts hidden until UIBrainrotMix::ShowList is
// called.
SceneObject* List(SceneObject* viewport, const std::string& name) {
    SceneObject* list = UiFactory::AddPanel(viewport, name, UiPlacement::At({0.5f, 1}, {0, 0}, {1000, 600}));
    list->SetActive(false);
    return list;
}

// One scroll view serves three lists: first items of the normal merge, first items of the fusion,
// and second items of both kinds. MergeMixManager::CreateButton chooses among them by merge step
// and type.
void BuildListPanel(SceneObject* canvas, UIBrainrotMix* ui) {
    SceneObject* panel = UiFactory::AddPanel(canvas, "ListPanel",
                                             UiPlacement::At({0.5f, 0}, {0, kBannerBandHeight}, {1080, 760}));
    UiFactory::AddImage(panel, "Back", UiPlacement::Stretch(), Color(0.1f, 0.08f, 0.2f, 0.85f));
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(panel, "Scroll", UiPlacement::Stretch(20), false, true, {1000, 600});
    SceneObject* content = UiFactory::ContentOf(scroll);
    SceneObject* viewport = content->parentObject();
    // The scroll view comes with a content object of its own. It is switched off, and the three
    // lists are put beside it in the viewport to take its place.
    content->SetActive(false);
    ui->mergeButtonParent = List(viewport, "ListNormal");
    ui->mergeButtonParent2 = List(viewport, "ListFusion");
    ui->mergeButtonParent3 = List(viewport, "ListSecond");
    ui->scrollRect = scroll;
    ui->listPanel = panel->GetComponent<engine::RectTransform>();
    ui->listShownY = kBannerBandHeight;
    // The drop of 800 is 40 more than the panel's height of 760, so in the hidden position it has
    // wholly left its shown place. Raise this number if the panel is made taller.
    ui->listHiddenY = kBannerBandHeight - 800.0f;
    // The list slides up into place when the screen opens, and out and in again between the steps.
    ui->listPanel->setAnchoredPosition({0, ui->listHiddenY});
    auto* slide = panel->AddComponent<engine::TweenAnimation>();
    slide->animationType = engine::TweenAnimationType::AnchorPos;
    // The tween takes its target and duration here by value, so a later change to listShownY or
    // slideDuration doesn't reach it.
    slide->endValueV3 = {0, ui->listShownY, 0};
    slide->duration = ui->slideDuration;
    ui->doMoveUpChoose = slide;
}

// A chosen picture's pop-in: rebuilt from its small start at each pick.
engine::TweenAnimation* PopIn(engine::Image* image) {
    auto* pop = image->gameObject()->AddComponent<engine::TweenAnimation>();
    pop->animationType = engine::TweenAnimationType::Scale;
    pop->endValueV3 = {1, 1, 1};
    pop->duration = 0.25f;
    // OutBack grows a little past full size and then settles back, which gives the pop.
    pop->easeType = engine::Ease::OutBack;
    // Without this the tween could run when the panel appears instead of waiting for a pick.
    pop->autoPlay = false;
    return pop;
}

// The picture panel: the two chosen pictures, the result and the name. Its template makes the panel of
// the first round and a fresh one for each round after a back from the end screen.
SceneObject* MakePictures(SceneObject* parent, const UIBrainrotMix& ui) {
    // All positions come from picturePoint and centerPoint in ui, read at the time of the call, so
    // every round's panel follows the current layout values. The panel starts in its
    // before-the-pick state, with the second picture, the result and the name hidden.
    SceneObject* panel = UiFactory::AddPanel(parent, "ImageMerge");
    auto* pictures = panel->AddComponent<UIImageMerge>();
    SceneObject* p1 = UiFactory::AddPanel(panel, "Merge1", UiPlacement::Center(ui.picturePoint, {340, 340}));
    pictures->imageMerge1 =
        UiFactory::AddImage(p1, "ImageMerge1", UiPlacement::Center({0, 0}, {280, 280}), "");
    pictures->imageMerge1->raycastTarget = false;
    // The first slot stays active with a faint black tint before any pick, whereas the second is
    // switched off entirely.
    pictures->imageMerge1->color = Color(0, 0, 0, 0.35f);
    // The second picture sits 45 lower than the first and always at x 260, so moving picturePoint
    // sideways moves only the first one.
    SceneObject* p2 =
        UiFactory::AddPanel(panel, "Merge2", UiPlacement::Center({260, ui.picturePoint.y - 45}, {340, 340}));
    pictures->imageMerge2 =
        UiFactory::AddImage(p2, "ImageMerge2", UiPlacement::Center({0, 0}, {280, 280}), "");
    pictures->imageMerge2->raycastTarget = false;
    pictures->imageMerge2->gameObject()->SetActive(false);
    pictures->doScaleimageMerge1 = PopIn(pictures->imageMerge1.get());
    pictures->doScaleimageMerge2 = PopIn(pictures->imageMerge2.get());
    // The result uses the same centerPoint as the burst in BuildPictures and the effect holder in
    // MakeEndScreen, which keeps the three lined up.
    pictures->imageFusion =
        UiFactory::AddImage(panel, "ImageFusion", UiPlacement::Center(ui.centerPoint, {380, 380}), "");
    pictures->imageFusion->raycastTarget = false;
    pictures->imageFusion->gameObject()->SetActive(false);
    // The name sits in a holder that grows with the result's name.
    SceneObject* nameHolder =
        UiFactory::AddPanel(panel, "NameHolder", UiPlacement::Center({0, 30}, {900, 90}));
    SceneObject* name = UiFactory::AddPanel(nameHolder, "NamePanel", UiPlacement::Center({0, 80}, {900, 90}));
    UiFactory::AddImage(name, "Back", UiPlacement::Stretch(), Color(0, 0, 0, 0.35f))->raycastTarget = false;
    pictures->txtName = UiFactory::AddLabel(name, "TxtName", UiPlacement::Stretch(), "", 60);
    name->SetActive(false);
    pictures->namePanel = name;
    return panel;
}

// The burst behind the pictures, the picture panel, and the new-result mark over them; the unlock hint.
void BuildPictures(SceneObject* canvas, UIBrainrotMix* ui) {
    // The burst is created before the picture panel so that it draws behind it; swapping the two
    // would put it over the pictures.
    engine::Image* burst = UiFactory::AddImage(
        canvas, "FusionEffect", UiPlacement::Center(ui->centerPoint, {500, 500}), "MixFxBurst_Round");
    burst->raycastTarget = false;
    burst->gameObject()->SetActive(false);
    ui->fusionEffect = burst->gameObject();
    ui->parentUIMerge = canvas;
    // The template keeps a plain pointer to the ui, and is itself stored in that ui. Don't hand a
    // copy to anything that may outlive the component.
    const UIBrainrotMix* layout = ui;
    ui->uiImageMergeOrigin = [layout](engine::Engine&, engine::Transform* parent) {
        return MakePictures(parent->gameObject(), *layout);
    };
    // The first round's panel goes through the same template as later ones, so a change to
    // MakePictures applies to every round.
    ui->uiImageMerge = canvas->engine()
                           .Instantiate(ui->uiImageMergeOrigin, canvas->transform())
                           ->GetComponent<UIImageMerge>();
    ui->objNew =
        Mark(canvas, "New", UiPlacement::Center({-250, 560}, {190, 80}), Color(1, 0.3f, 0.3f, 1), "NEW!", 44)
            ->gameObject();
    ui->objNew->SetActive(false);
    engine::Image* hint = Mark(canvas, "UnlockToUse", UiPlacement::Center({0, 500}, {900, 110}),
                               Color(0, 0, 0, 0.7f), "MAKE IT IN A MERGE FIRST!", 48);
    hint->gameObject()->SetActive(false);
    ui->objUnlockToUse = hint->gameObject();
}

// The end screen; like the picture panel, made from its template for the first round and afresh after each
// back.
SceneObject* MakeEndScreen(SceneObject* parent, UIBrainrotMix* ui) {
    // Creates the end screen hidden, with one hole and one beauty effect per rarity and a callback
    // that tells the ui when the stars have been shown.
    SceneObject* root = UiFactory::AddPanel(parent, "UIEndMix");
    auto* end = root->AddComponent<UIEndMix>();
    end->objBGMerge =
        UiFactory::AddImage(root, "BGMerge", UiPlacement::Stretch(), Color(0.08f, 0.05f, 0.15f, 0.9f))
            ->gameObject();
    end->pointDadFx = UiFactory::AddPanel(root, "PointDadFx", UiPlacement::Center(ui->centerPoint, {10, 10}));
    // Counting from 1 to 5 puts rarity r at index r - 1 in both lists. The hole takes the rarity
    // colour at 40% brightness, so a channel of 1.0 becomes 0.4, while the beauty effect keeps the
    // full colour at alpha 0.45.
    for (int r = 1; r <= 5; ++r) {
        Color c = RareColor(r);
        end->objFxBlackHole.emplace_back("MixFxHole_Round", Color(c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 0.8f));
        end->objFxBGBeauty.emplace_back("MixFxBeauty_Round", c.WithAlpha(0.45f));
    }
    end->starDisplay = BuildStars(root, "StarDisplay", UiPlacement::Center({0, -160}, {900, 300}), 150.0f);
    end->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::Center({-230, -560}, {380, 150}),
                                        "BACK", {}, kBlue);
    end->btnReplay = UiFactory::AddButton(root, "BtnReplay", UiPlacement::Center({230, -560}, {380, 150}),
                                          "REPLAY", {}, kGreen);
    // Replay starts hidden and Back starts disabled, so neither can be pressed when the screen
    // first appears.
    end->btnReplay->gameObject()->SetActive(false);
    end->btnBack->setInteractable(false);
    root->SetActive(false);
    // The callback holds a Ref and tests it, so a star display that finishes after the ui is gone
    // does nothing.
    engine::Ref<UIBrainrotMix> uiRef(ui);
    end->starDisplay->onShown = [uiRef] {
        if (uiRef) uiRef->OnStarsShown();
    };
    return root;
}

// Stores the template for later rounds and makes the first end screen at once, so uiEndMix is
// already set when play starts.
void BuildEndScreen(SceneObject* canvas, UIBrainrotMix* ui) {
    ui->parentUIEnd = canvas;
    ui->uiEndMixOrigin = [ui](engine::Engine&, engine::Transform* parent) {
        return MakeEndScreen(parent->gameObject(), ui);
    };
    ui->uiEndMix =
        canvas->engine().Instantiate(ui->uiEndMixOrigin, canvas->transform())->GetComponent<UIEndMix>();
}

// Next and Merge occupy the same spot and both start hidden, as do their two TAP marks, so only
// one of each pair should be shown at a time. Each mark's left edge is at 290 - 65 = 225, 15 clear
// of the button's right edge at 210.
void BuildControls(SceneObject* canvas, UIBrainrotMix* ui) {
    ui->btnNext = UiFactory::AddButton(canvas, "BtnNext", UiPlacement::Center({0, -50}, {420, 140}), "NEXT",
                                       {}, kGreen);
    ui->btnNext->gameObject()->SetActive(false);
    ui->btnMerge = UiFactory::AddButton(canvas, "BtnMerge", UiPlacement::Center({0, -50}, {420, 140}),
                                        "MERGE", {}, kOrange);
    ui->btnMerge->gameObject()->SetActive(false);
    ui->objTutNext = Mark(canvas, "TutNext", UiPlacement::Center({290, -50}, {130, 80}),
                          Color(1, 0.85f, 0.2f, 1), "TAP", 40)
                         ->gameObject();
    ui->objTutNext->SetActive(false);
    ui->objTutMerge = Mark(canvas, "TutMerge", UiPlacement::Center({290, -50}, {130, 80}),
                           Color(1, 0.85f, 0.2f, 1), "TAP", 40)
                          ->gameObject();
    ui->objTutMerge->SetActive(false);
    ui->btnBack = UiFactory::AddButton(canvas, "BtnBack", UiPlacement::At({0, 1}, {40, -20}, {150, 110}), "<",
                                       {}, kPurple);
    ui->btnBack->gameObject()->SetActive(false);
    SceneObject* tabs =
        UiFactory::AddPanel(canvas, "Tabs", UiPlacement::At({0.5f, 1}, {-60, -300}, {560, 120}));
    // Two tabs 260 wide, centred at -140 and 140, leave a gap of 20 between them and a margin of
    // 10 at each end of the 560 wide panel.
    ui->btnChangeMerge1 = UiFactory::AddButton(
        tabs, "BtnMergeTab", UiPlacement::Center({-140, 0}, {260, 110}), "MERGE", {}, kBlue);
    ui->btnChangeMerge2 = UiFactory::AddButton(
        tabs, "BtnFusionTab", UiPlacement::Center({140, 0}, {260, 110}), "FUSION", {}, kPurple);
    // The dot is a child of its tab button, so it moves and hides together with it.
    ui->objNotiFusion = Mark(ui->btnChangeMerge2->gameObject(), "Noti_Round",
                             UiPlacement::At({1, 1}, {10, 10}, {44, 44}), Color(1, 0.2f, 0.2f, 1), "", 20)
                            ->gameObject();
    ui->objNotiFusion->SetActive(false);
    ui->objButtonTab = tabs;
    ui->btnBook = UiFactory::AddButton(canvas, "BtnBook", UiPlacement::At({1, 1}, {-40, -245}, {180, 120}),
                                       "BOOK", {}, kOrange);
    auto* pulse = ui->btnBook->gameObject()->AddComponent<engine::TweenAnimation>();
    pulse->animationType = engine::TweenAnimationType::PunchScale;
    // For a punch these values are the strength of the swing in x and y, not a scale to end at.
    pulse->endValueV3 = {0.15f, 0.15f, 0};
    pulse->duration = 0.6f;
    pulse->autoPlay = false;
    ui->doScaleBtnBook = pulse;
    ui->objNotiBook = Mark(ui->btnBook->gameObject(), "Noti_Round",
                           UiPlacement::At({1, 1}, {10, 10}, {44, 44}), Color(1, 0.2f, 0.2f, 1), "", 20)
                          ->gameObject();
    ui->objNotiBook->SetActive(false);
}

// The manager must already have its data and playerData, because both are handed to the book at
// the end of this function.
UICollector* BuildCollector(SceneObject* canvas, MergeMixManager* manager) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "UICollector", 8);
    auto* book = root->AddComponent<UICollector>();
    // The book component sits on the root and only this panel is hidden, so the component stays
    // active while the book is closed.
    SceneObject* panel = UiFactory::AddPanel(root, "Panel");
    UiFactory::AddImage(panel, "Back", UiPlacement::Stretch(), kPanel);
    UiFactory::AddLabel(panel, "Title", UiPlacement::At({0.5f, 1}, {0, -40}, {800, 100}), "COLLECTION", 76);
    book->detailImage =
        UiFactory::AddImage(panel, "DetailImage", UiPlacement::At({0.5f, 1}, {0, -170}, {300, 300}), "");
    book->detailImage->raycastTarget = false;
    book->detailImage->gameObject()->SetActive(false);
    book->detailNameText = UiFactory::AddLabel(
        panel, "DetailName", UiPlacement::At({0.5f, 1}, {0, -480}, {900, 80}), "TAP A CHARACTER", 52);
    book->starDisplay =
        BuildStars(panel, "StarDisplay", UiPlacement::At({0.5f, 1}, {0, -570}, {900, 200}), 90.0f);
    engine::ScrollRect* scroll = UiFactory::AddScrollView(
        panel, "Scroll", UiPlacement::At({0.5f, 0}, {0, 200}, {1000, 1000}), false, true, {1000, 1000});
    book->contentParent = UiFactory::ContentOf(scroll);
    book->entryTemplate = [](SceneObject* parent) { return MakeEntry(parent); };
    book->closeButton = UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::At({0.5f, 0}, {0, 40}, {400, 140}), "CLOSE", {}, kGreen);
    book->objUnlockHint = Mark(panel, "UnlockHint", UiPlacement::Center({0, 500}, {900, 110}),
                               Color(0, 0, 0, 0.8f), "NOT MADE YET!", 48)
                              ->gameObject();
    book->objUnlockHint->SetActive(false);
    book->collectorPanel = panel;
    panel->SetActive(false);
    book->brainrotMixData = manager->brainrotMixData;
    // This is a plain pointer into the manager's unique_ptr. Replacing manager->playerData later
    // would leave the book with a dangling pointer.
    book->playerData = manager->playerData.get();
    return book;
}

}  // namespace

// The order matters: art is registered before objects name it, the manager gets its data before
// the book borrows it, and the lists exist before one is shown.
void BrainrotMixSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterMixArt(engine);
    // Fields are filled in well after AddComponent, and MergeMixManager::Start needs the recipes,
    // the ui and the button template. The batch therefore stays open until the last reference is
    // set.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* cam = scene.CreateObject("MixCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    // An orthographic size is half the visible height, so the view is 19.2 units high.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = Color(0.35f, 0.25f, 0.6f, 1);

    auto* manager = scene.CreateObject("MergeMixManager")->AddComponent<MergeMixManager>();
    manager->brainrotMixData = MixData();
    // MergeMixManager::Awake creates a PlayerData only when there is none, so this one is kept and
    // the pointer given to the book remains valid.
    manager->playerData = std::make_unique<PlayerData>(engine.prefs());
    manager->soundAll = Sounds(scene);
    auto* level = scene.CreateObject("LevelControl")->AddComponent<LevelControl>();
    // The key has to be set before MergeMixManager::Start calls Init on this level control.
    level->LEVEL_KEY = "LevelBrainrotMix";
    manager->levelControl = level;
    manager->buttonTemplate = [](SceneObject* list) { return MakeItem(list); };

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "MixCanvas", -1);
    UiFactory::AddImage(canvas, "Background", UiPlacement::Stretch(), Color(0.35f, 0.25f, 0.6f, 1))
        ->raycastTarget = false;
    SceneObject* screen = UiFactory::AddPanel(canvas, "UIBrainrotMix");
    auto* ui = screen->AddComponent<UIBrainrotMix>();
    manager->uiBrainrotMix = ui;
    // The end screen comes first so that its full-size backdrop lies behind the pictures, list and
    // buttons, which are later siblings under the same parent.
    BuildEndScreen(screen, ui);
    BuildPictures(screen, ui);
    BuildListPanel(screen, ui);
    BuildControls(screen, ui);
    // Shows the first-step list of the normal merge; the lists must have been built by now.
    ui->ShowList(1);
    manager->uiCollector = BuildCollector(canvas, manager);
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::BrainrotMix
