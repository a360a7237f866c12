/*
 * Assembles the whole jigsaw scene in code, creating objects, adding their components and writing
 * the references between them by hand. The normal and the princess mode go through the same build,
 * with a flag choosing levels, chapters, title and background colour. References are passed
 * through two hubs: the piece manager receives the world containers, boosters and menu card
 * factory, while the brain receives the screens. The builders therefore depend on order: notices
 * come before the board, which fills in the tutorial and praise objects, and the board comes
 * before the in-game bar, which reads the boosters from the manager. The manager's object stays
 * inactive until everything it refers to has been set.
 */
#include "minigames/jigsaw_prediction/jigsaw/TessarineSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/utilities/screen/CanvasSwitchRenderMode.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/jigsaw_prediction/common/SoundController.h"
#include "minigames/jigsaw_prediction/jigsaw/GroupDragByPhysics2D.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawArt.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoosters.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawLevels.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawScreens.h"
#include "minigames/jigsaw_prediction/jigsaw/ParentColliderFromChildren2D.h"
#include "minigames/jigsaw_prediction/jigsaw/PieceManager.h"
#include "minigames/jigsaw_prediction/jigsaw/UiBrain.h"

namespace Minigame::Tessarine {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;

const Color kGold(1.0f, 0.8f, 0.25f, 1);
const Color kBlue(0.3f, 0.55f, 0.95f, 1);
const Color kPink(0.95f, 0.45f, 0.65f, 1);

// Registers plain sprites that consist of a name, a pixel size and a tint. It has to run before
// the other builders, because they look these sprites up by name while they create their objects.
void RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    auto add = [&library](const char* name, Vector2 pixels, Color color) {
        // A name that is already registered keeps its sprite, so building the scene again, or
        // having registered other art under the name earlier, replaces nothing.
        if (library.Contains(name)) return;
        engine::Sprite sprite(name, pixels);
        sprite.color = color;
        library.Register(sprite);
    };
    add("Tessarine_Hand_Round", {60, 60}, Color(0.3f, 0.15f, 0.45f, 1));
    add("Tessarine_Arrow", {100, 30}, Color(1, 1, 1, 0.85f));
    add("Tessarine_Like_Heart", {80, 80}, Color(1, 0.35f, 0.5f, 1));
    add("Tessarine_CardCover", {160, 200}, Color(0.35f, 0.55f, 0.95f, 1));
    add("Tessarine_Lock", {200, 200}, Color(0.35f, 0.35f, 0.4f, 1));
}

// Creates one object with four audio sources and the named clips. The music source loops and the
// three effect sources do not, which lets effects overlap on separate sources.
SoundController* BuildSound(engine::Scene& scene) {
    SceneObject* o = scene.CreateObject("SoundController");
    auto source = [o](bool loop) {
        // Each source gets a child object of its own, and playOnAwake is turned off so that
        // nothing sounds merely because the scene was built.
        SceneObject* child = o->CreateChild("Source");
        auto* s = child->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        return s;
    };
    auto* sound = o->AddComponent<SoundController>();
    // The manager is looked up at each call and not captured, so the callback can be set before
    // the manager is ready. With no manager it returns false and effects are not held; otherwise
    // the answer follows isFirstInit.
    sound->holdEffects = [] {
        const PieceManager* m = PieceManager::Instance();
        return m && m->isFirstInit;
    };
    sound->bgmSound = source(true);
    sound->fxSound = source(false);
    sound->fxSound1 = source(false);
    sound->fxSound2 = source(false);
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    sound->bgm = clips.Get("Tessarine_Bgm");
    sound->dealCards = clips.Get("Tessarine_Deal");
    sound->drag = clips.Get("Tessarine_Drag");
    sound->drop = clips.Get("Tessarine_Drop");
    sound->pairing = clips.Get("Tessarine_Pairing");
    sound->openCard = clips.Get("Tessarine_OpenCard");
    sound->levelCompelete = clips.Get("Tessarine_Complete");
    sound->like = clips.Get("Tessarine_Like");
    sound->AudioClickBtn = clips.Get("Tessarine_Click");
    sound->pop = clips.Get("Tessarine_Pop");
    sound->swap = clips.Get("Tessarine_Swap");
    sound->completeImage = clips.Get("Tessarine_CompleteImage");
    return sound;
}

// Creates a sprite object under the given parent and returns its renderer, so callers can go on to
// set tint, position or active state. The order decides what is drawn in front: the overlays of
// the board use 310 to 340.
engine::SpriteRenderer* WorldSprite(engine::Engine& e, const char* name, engine::Transform* parent,
                                    const std::string& sprite, int order) {
    SceneObject* o = e.CreateObject(name, parent);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::SpriteLibrary::Of(e).Get(sprite);
    r->sortingOrder = order;
    return r;
}

// The board and the objects drawn over it: the full picture of the booster, the tutorial hand, the like.
SceneObject* BuildBoard(engine::Scene& scene, PieceManager* m, UiBrain* brain) {
    engine::Engine& e = scene.engine();
    SceneObject* play = scene.CreateObject("IngamePlay");
    // The backs and the pieces live in two sibling containers at the same height, kBoardY. Because
    // their origins coincide, a local position in one is the same place in the other; moving only
    // one would shift pieces against their backs.
    SceneObject* backs = play->CreateChild("ImageBackContainer");
    backs->transform()->setPosition({0, TessarineSceneBuilder::kBoardY, 0});
    SceneObject* container = play->CreateChild("PieceContainer");
    container->transform()->setPosition({0, TessarineSceneBuilder::kBoardY, 0});
    m->imgContainer = backs;
    m->pieceParent1Container = container;
    SceneObject* frame = play->CreateChild("BoardFrame");
    frame->transform()->setPosition({0, TessarineSceneBuilder::kBoardY, 0});
    // The frame is scaled from the board size plus 0.3 on both axes. If the mask sprite is one
    // unit wide, a board 6 units wide gets a frame of 6.3, which leaves 0.15 showing on each side.
    frame->transform()->setLocalScale({m->containerSize.x + 0.3f, m->containerSize.y + 0.3f, 1});
    auto* look = frame->AddComponent<engine::SpriteRenderer>();
    // Takes the first mask sprite, so the mask list must hold at least one entry.
    look->sprite = JigsawArt::MaskSprites().front();
    look->color = Color(0.2f, 0.15f, 0.3f, 0.35f);
    look->sortingOrder = 1;
    // The frame's box follows what it draws.
    frame->AddComponent<ParentColliderFromChildren2D>();

    SceneObject* booster = play->CreateChild("ImageCompelete");
    booster->transform()->setPosition({0, TessarineSceneBuilder::kBoardY, 0});
    auto* full = booster->AddComponent<engine::SpriteRenderer>();
    full->sortingOrder = 300;
    // The full picture starts with zero alpha as well as inactive, so activating the object alone
    // shows nothing until the alpha is raised.
    full->color = Color(1, 1, 1, 0);
    booster->SetActive(false);
    // The booster itself lives on an object that stays active, so that it loads its stock at once.
    auto* image = play->CreateChild("ImageCompeleteBooster")->AddComponent<ImageCompelete>();
    image->imageCompelete = full;
    // The manager keeps both boosters. BuildIngame reads them from there to connect its two
    // buttons, so these assignments must be made before it runs.
    m->imageCompelete = image;
    m->swapTruePosition = play->CreateChild("SwapTruePosition")->AddComponent<SwapTruePosition>();

    SceneObject* tutorialWorld = play->CreateChild("Tutorial");
    SceneObject* hand = tutorialWorld->CreateChild("Hand");
    // The carried slice and the finger are both children of the hand, so moving the hand object
    // moves them together.
    SceneObject* carried = hand->CreateChild("Carried");
    engine::SpriteRenderer* slice = WorldSprite(e, "ImageTutorial", carried->transform(), "", 320);
    slice->color = Color(1, 1, 1, 0.8f);
    engine::SpriteRenderer* finger = WorldSprite(e, "Finger", hand->transform(), "Tessarine_Hand_Round", 330);
    // Shifts the finger 0.35 right and 0.35 down from the hand's origin, where the slice sits, so
    // that it does not cover the middle of the slice. Order 330 puts it in front of the slice at
    // 320.
    finger->transform()->setLocalPosition({0.35f, -0.35f, 0});
    finger->transform()->setLocalScale({1.4f, 1.4f, 1});
    hand->SetActive(false);
    SceneObject* arrow =
        WorldSprite(e, "Arrow", tutorialWorld->transform(), "Tessarine_Arrow", 310)->gameObject();
    arrow->transform()->setLocalScale({1, 0.6f, 1});
    arrow->SetActive(false);
    // The tutorial component was created by BuildNotices and is used here without a null check, as
    // is uiPraise further down. Calling this function first would dereference empty references.
    brain->uiTutorial->tutTransform = hand;
    brain->uiTutorial->image = carried;
    brain->uiTutorial->imageTutorial = slice;
    brain->uiTutorial->arrowRect = arrow;

    engine::SpriteRenderer* like = WorldSprite(e, "IconLike", play->transform(), "Tessarine_Like_Heart", 340);
    like->gameObject()->SetActive(false);
    brain->uiPraise->iconLike = like->gameObject();
    return play;
}

// Builds a booster button and writes its parts into the given stock, which belongs to the booster
// component. The stock is taken by reference so that the booster itself, and not a copy, ends up
// with the counter, the icon and the button.
engine::Button* BoosterButton(SceneObject* parent, const char* name, Vector2 at, const char* label,
                              Color color, BoosterStock& stock, std::function<void()> onClick) {
    engine::Button* b = UiFactory::AddButton(parent, name, UiPlacement::At({0.5f, 0.0f}, at, {330, 140}),
                                             label, std::move(onClick), color);
    SceneObject* badge =
        UiFactory::AddImage(b->gameObject(), "Badge", UiPlacement::At({1, 1}, {10, 10}, {70, 70}),
                            Color(0.9f, 0.2f, 0.25f, 1))
            ->gameObject();
    // The badge is decoration on top of the button, so it is kept out of touch hit testing.
    badge->GetComponent<engine::Image>()->raycastTarget = false;
    stock.quantityText = UiFactory::AddLabel(badge, "Count", UiPlacement::Stretch(), "3", 44);
    // The video icon has the same anchor, offset and size as the count badge, so the two share one
    // corner of the button. It starts hidden, which leaves the badge visible at first.
    stock.videoIcon = UiFactory::AddImage(b->gameObject(), "icon_video",
                                          UiPlacement::At({1, 1}, {10, 10}, {70, 70}), "icon_video")
                          ->gameObject();
    stock.videoIcon->GetComponent<engine::Image>()->raycastTarget = false;
    stock.videoIcon->SetActive(false);
    stock.haveBooster = b;
    return b;
}

// Builds the in-game bar with its level text, back and replay buttons and the two booster buttons.
// The manager must already hold both boosters, since their stocks are passed on here.
UIIngameTessaro* BuildIngame(SceneObject* canvas, PieceManager* m, UiBrain* brain) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIIngameTessaro");
    auto* screen = root->AddComponent<UIIngameTessaro>();
    screen->textLevel = UiFactory::AddLabel(
        root, "TextLevel", UiPlacement::At({0.5f, 1.0f}, {0, -210}, {600, 100}), "LEVEL 1", 68);
    // The click handlers outlive this function, so they capture a Ref and test it on each click
    // instead of relying on the raw pointer.
    engine::Ref<UiBrain> b = brain;
    screen->btnBack = UiFactory::AddButton(
        root, "BtnBack", UiPlacement::At({0, 1}, {40, -200}, {200, 110}), "BACK",
        [b] {
            if (b) b->OnClickBack();
        },
        Color(0.85f, 0.85f, 0.9f, 1));
    // With the pivot in the top left corner, the offset of 40 and -200 places that corner, so the
    // 200 wide button covers 40 to 240 from the left edge. The replay button mirrors this with a
    // top right pivot.
    screen->btnBack->gameObject()->GetComponent<engine::RectTransform>()->setPivot({0, 1});
    screen->btnReplay = UiFactory::AddButton(
        root, "BtnReplay", UiPlacement::At({1, 1}, {-40, -200}, {200, 110}), "REPLAY",
        [b] {
            if (b) b->OnClickReplay();
        },
        Color(0.85f, 0.85f, 0.9f, 1));
    screen->btnReplay->gameObject()->GetComponent<engine::RectTransform>()->setPivot({1, 1});
    // Local Refs are taken so that the handlers capture the boosters themselves and do not have to
    // go through the manager when clicked.
    engine::Ref<SwapTruePosition> swap = m->swapTruePosition;
    engine::Ref<ImageCompelete> image = m->imageCompelete;
    screen->btnHint1 = BoosterButton(root, "BtnHint1", {-190, 170}, "PLACE", kGold, swap->stock, [swap] {
        Pelican::SoundManager::PlayClick();
        if (swap) swap->ShowBoosterTruePosition();
    });
    screen->btnHint2 = BoosterButton(root, "BtnHint2", {190, 170}, "PICTURE", kPink, image->stock, [image] {
        Pelican::SoundManager::PlayClick();
        if (image) image->ShowImageCompelete();
    });
    // The bar starts hidden and is brought up later through the brain.
    root->SetActive(false);
    return screen;
}

// Creates one card of the menu grid: a face, a faint frame and a number on top. It is called
// through the manager's pieceMenuPref, once for each card wanted, and not during the scene build.
PieceMenu* MenuCard(engine::Engine& e, engine::Transform* parent) {
    SceneObject* o = e.CreateObject("PieceMenu", parent);
    UiFactory::Place(o, UiPlacement::Center({0, 0}, {160, 200}));
    auto* card = o->AddComponent<PieceMenu>();
    card->backCard = engine::SpriteLibrary::Of(e).Get("Tessarine_CardCover");
    card->imagePieceMenu = UiFactory::AddImage(o, "Face", UiPlacement::Stretch(6), "Tessarine_CardCover");
    card->imagePieceMenu->raycastTarget = false;
    card->imageBoderMenu = UiFactory::AddImage(o, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.25f));
    card->imageBoderMenu->raycastTarget = false;
    card->textLevelMenu = UiFactory::AddLabel(o, "Number", UiPlacement::Stretch(), "1", 54);
    // Reset comes last, when the cover sprite, the face image and the number label have all been
    // assigned.
    card->ResetBackCard();
    return card;
}

// Builds the menu screen and also hands the manager what it needs to fill it: the grid container,
// the card factory and the objects for the finished picture.
UIMainMenuTessarine* BuildMenu(SceneObject* canvas, PieceManager* m, bool princess) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UIMainMenuTessarine");
    auto* screen = root->AddComponent<UIMainMenuTessarine>();
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.16f, 0.12f, 0.28f, 1))
        ->raycastTarget = false;
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {900, 110}),
                        princess ? "PRINCESS JIGSAW" : "JIGSAW SWAP", 76)
        ->raycastTarget = false;
    screen->textMeshProUGUI = UiFactory::AddLabel(
        root, "TextLevel", UiPlacement::At({0.5f, 1.0f}, {0, -340}, {700, 90}), "LEVEL 1", 64);
    // The grid takes its size from the manager's menuContainerSize, so the layout has one source
    // for that value.
    SceneObject* grid =
        UiFactory::AddPanel(root, "MenuContainer", UiPlacement::Center({0, -40}, m->menuContainerSize));
    m->menuContainer = grid;
    // The factory below runs after this function has returned, so it captures a pointer to the
    // engine and no local variable by reference.
    engine::Engine* e = &canvas->engine();
    m->pieceMenuPref = [e](engine::Transform* parent) { return MenuCard(*e, parent); };
    // The finished picture occupies the same centre as the grid and starts hidden. Its inner image
    // is inset by 16, which leaves the white outer image visible as a border: 800 by 1000 outside
    // gives 768 by 968 inside.
    SceneObject* complete = UiFactory::AddImage(root, "ImageMenuComplete",
                                                UiPlacement::Center({0, -40}, {800, 1000}), Color(1, 1, 1, 1))
                                ->gameObject();
    complete->GetComponent<engine::Image>()->raycastTarget = false;
    m->imageMenuComplete = complete;
    m->imageMenuComplete2 =
        UiFactory::AddImage(complete, "Picture", UiPlacement::Stretch(16), Color(1, 1, 1, 1))->gameObject();
    complete->SetActive(false);
    engine::Ref<UIMainMenuTessarine> self = screen;
    screen->btnPlay = UiFactory::AddButton(
        root, "BtnPlay", UiPlacement::At({0.5f, 0.0f}, {0, 200}, {420, 150}), "PLAY",
        [self] {
            if (!self) return;
            // The choice is made at click time, so the same button starts a listed level or a
            // random one depending on the flag's current value.
            if (self->playsRandomLevel)
                self->OnClickPlayRandomLevel();
            else
                self->OnClickPlay();
        },
        Color(0.3f, 0.8f, 0.4f, 1));
    screen->btnCollection = UiFactory::AddButton(
        root, "BtnCollection", UiPlacement::At({1.0f, 0.0f}, {-40, 200}, {220, 150}), "ALBUM",
        [self] {
            if (self) self->OnClickCollection();
        },
        kBlue);
    root->SetActive(false);
    return screen;
}

// Builds the album: a recycling list of chapter rows, a close button, and a panel laid over them
// that shows one picture enlarged.
UICollection* BuildCollection(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UICollection");
    auto* screen = root->AddComponent<UICollection>();
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.12f, 0.1f, 0.22f, 1));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {900, 110}), "COLLECTION", 76)
        ->raycastTarget = false;
    auto* controller = Pelican::ScrollerControllerCustom::Build(root, 320, 260, 560.0f);
    screen->scroller = controller;
    engine::Engine* e = &canvas->engine();
    // This is a factory for list rows, called by the list when it needs a new cell. A row carries
    // two chapters, so both of its pages are built here and filled in later through the item
    // references.
    controller->animalCellViewTemplate = [e](engine::Transform* parent) -> engine::RecyclingListCell* {
        SceneObject* row = e->CreateObject("ChapterRow", parent);
        // The row is 560 high, the same number that was passed to the scroller's Build above.
        UiFactory::Place(row, UiPlacement::At({0.5f, 1.0f}, {0, 0}, {1000, 560}));
        auto* cell = row->AddComponent<Pelican::AnimalCellViewCustom>();
        // The page centres lie 250 to either side of the row's centre. At 440 wide, the left page
        // covers -470 to -30 and the right one 30 to 470, which leaves a gap of 60 between them
        // and 30 at each end of the 1000 wide row.
        for (int side = 0; side < 2; ++side) {
            SceneObject* page =
                UiFactory::AddPanel(row, side == 0 ? "ChapterLeft" : "ChapterRight",
                                    UiPlacement::Center({side == 0 ? -250.0f : 250.0f, 0.0f}, {440, 540}));
            UiFactory::AddImage(page, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.9f))->raycastTarget =
                false;
            auto* item = page->AddComponent<ItemCollection>();
            item->_image =
                UiFactory::AddImage(page, "Picture", UiPlacement::At({0.5f, 1.0f}, {0, -20}, {380, 360}), "");
            item->_image->raycastTarget = false;
            // With a top pivot the picture hangs from its upper edge. It begins 20 below the top
            // of the page and, being 360 high, ends at 380, which leaves the lower part of the 540
            // high page for the two labels.
            item->_image->gameObject()->GetComponent<engine::RectTransform>()->setPivot({0.5f, 1.0f});
            item->_text =
                UiFactory::AddLabel(page, "Name", UiPlacement::At({0.5f, 0.0f}, {0, 110}, {400, 60}), "", 44);
            item->_text->color = Color(0.2f, 0.15f, 0.3f, 1);
            item->_textLevel = UiFactory::AddLabel(page, "Levels",
                                                   UiPlacement::At({0.5f, 0.0f}, {0, 45}, {400, 60}), "", 40);
            item->_textLevel->color = Color(0.2f, 0.15f, 0.3f, 1);
            item->_lockImage =
                UiFactory::AddImage(page, "Lock", UiPlacement::Center({0, 60}, {160, 160}), "icon_lock")
                    ->gameObject();
            item->_lockImage->GetComponent<engine::Image>()->raycastTarget = false;
            item->spriteLock = engine::SpriteLibrary::Of(*e).Get("Tessarine_Lock");
            // A fully transparent button stretched over the page makes the whole page the tap
            // area. It is added after the picture, labels and lock so that it lies on top of them,
            // and it gets no click action here.
            item->btnView =
                UiFactory::AddButton(page, "BtnView", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0));
            (side == 0 ? cell->itemLevel1 : cell->itemLevel2) = item;
        }
        return cell;
    };
    engine::Ref<UICollection> self = screen;
    screen->btnClose = UiFactory::AddButton(
        root, "BtnClose", UiPlacement::At({0.5f, 0.0f}, {0, 140}, {360, 130}), "CLOSE",
        [self] {
            if (self) self->Close();
        },
        Color(0.85f, 0.85f, 0.9f, 1));
    // The enlarged view is added after the list and the close button, so as a later sibling it is
    // drawn over them. It has its own close button and stays hidden until a picture is opened.
    SceneObject* view = UiFactory::AddPanel(root, "PanelCollection");
    UiFactory::AddImage(view, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.8f));
    screen->imageViewCollection =
        UiFactory::AddImage(view, "ImageView", UiPlacement::Center({0, 80}, {900, 1200}), "");
    screen->buttonCloseCollection =
        UiFactory::AddButton(view, "BtnCloseView", UiPlacement::At({0.5f, 0.0f}, {0, 140}, {360, 130}),
                             "BACK", {}, Color(0.85f, 0.85f, 0.9f, 1));
    view->SetActive(false);
    screen->panelCollection = view;
    root->SetActive(false);
    return screen;
}

// Builds a one-line banner and adds the screen component T to it. Neither the background nor the
// text takes touches, so a banner does not block what lies under it.
template <typename T>
T* Notice(SceneObject* canvas, const char* name, const char* text, float y, Color color) {
    SceneObject* root = UiFactory::AddPanel(canvas, name, UiPlacement::At({0.5f, 0.5f}, {0, y}, {960, 150}));
    engine::Image* back = UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), color);
    back->raycastTarget = false;
    UiFactory::AddLabel(root, "Text", UiPlacement::Stretch(10), text, 54)->raycastTarget = false;
    root->SetActive(false);
    // The component is added once the root is already inactive, so it joins a hidden banner.
    T* notice = root->AddComponent<T>();
    // Only types that have an image member receive the background. For a T without one the
    // requires test is false and the assignment is not compiled, which lets plain UICanvas use the
    // same template.
    if constexpr (requires { notice->image; }) notice->image = back;
    return notice;
}

// Creates the overlays and stores them in the brain. It has to come before BuildBoard, which
// writes its world objects into uiTutorial and uiPraise.
void BuildNotices(SceneObject* canvas, UiBrain* brain) {
    brain->uiHardLevel =
        Notice<UIHardLevel>(canvas, "UIHardLevel", "HARD LEVEL!", 0, Color(0.8f, 0.15f, 0.2f, 0.9f));
    SceneObject* noif = UiFactory::AddPanel(canvas, "UINoif");
    auto* notice = noif->AddComponent<UINoif>();
    SceneObject* box =
        UiFactory::AddPanel(noif, "Noif", UiPlacement::At({0.5f, 0.5f}, {0, -300}, {960, 140}));
    UiFactory::AddImage(box, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.85f))
        ->raycastTarget = false;
    notice->_textNoif = UiFactory::AddLabel(box, "Text", UiPlacement::Stretch(10), "", 46);
    // Only the inner box is hidden. The panel that carries the component is left active, so the
    // component can keep running while no message is on screen.
    box->SetActive(false);
    notice->_noif = box;
    brain->uiNoif = notice;

    SceneObject* tut = UiFactory::AddPanel(canvas, "UITutorial");
    auto* tutorial = tut->AddComponent<UITutorial>();
    SceneObject* text = UiFactory::AddPanel(tut, "Text", UiPlacement::At({0.5f, 0.0f}, {0, 330}, {960, 120}));
    UiFactory::AddImage(text, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.7f))
        ->raycastTarget = false;
    UiFactory::AddLabel(text, "Label", UiPlacement::Stretch(10), "Drag the card to its place", 48)
        ->raycastTarget = false;
    tutorial->text = text;
    // Here the whole panel is hidden, including the object that carries the tutorial component.
    tut->SetActive(false);
    brain->uiTutorial = tutorial;

    brain->uiPraise = canvas->CreateChild("UIPraise")->AddComponent<UIPraise>();
    SceneObject* intro = canvas->CreateChild("UIIntroBooster");
    auto* hints = intro->AddComponent<UIIntroBooster>();
    // Both hints have the same position and size, so they are meant to be shown one at a time.
    // They are stored as objects, because the intro component switches objects and not screens.
    hints->intro1 = Notice<UICanvas>(intro, "Intro1", "PICTURE shows the whole image", -560,
                                     Color(0.05f, 0.05f, 0.1f, 0.8f))
                        ->gameObject();
    hints->intro2 = Notice<UICanvas>(intro, "Intro2", "PLACE puts a neighbour in place", -560,
                                     Color(0.05f, 0.05f, 0.1f, 0.8f))
                        ->gameObject();
    brain->uiIntroBooster = hints;
}

}  // namespace

void TessarineSceneBuilder::Build(engine::Scene& scene) {
    BuildMode(scene, false);
}

void TessarineSceneBuilder::BuildPrincess(engine::Scene& scene) {
    BuildMode(scene, true);
}

// Runs the shared build for both modes. The order of the calls matters, since later builders read
// what earlier ones stored in the manager and the brain.
void TessarineSceneBuilder::BuildMode(engine::Scene& scene, bool princess) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // Everything from here on is created inside one activation batch, closed at the end of the
    // function. There is no return in between; an early exit added later would have to end the
    // batch too.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("TessarineCamera");
    cam->setTag("MainCamera");
    // The camera stands 10 units back on the z axis, while the board's objects are placed at z 0.
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = kOrthoSize;
    camera->backgroundColor = princess ? Color(0.98f, 0.78f, 0.86f, 1) : Color(0.55f, 0.7f, 0.92f, 1);

    SceneObject* managerObj = scene.CreateObject("PieceManager");
    // The object is switched off before the manager is added, so that the manager does not start
    // up with an empty level list and no camera, sounds or containers.
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<PieceManager>();
    m->typeModeJig = princess ? PieceManager::TypeModeJig::PRINCESS : PieceManager::TypeModeJig::NORMAL;
    m->listLevel = princess ? JigsawLevels::Princess() : JigsawLevels::Normal();
    // The chapters are made from the level list, so the list must be assigned first.
    m->collectionImageJig = JigsawLevels::Chapters(m->listLevel, princess);
    m->initTutorialIndex = JigsawLevels::TutorialOrder();
    m->mainCamera = camera;
    m->soundController = BuildSound(scene);
    // The drag handler sits on the manager's object and therefore becomes active together with it,
    // once both of its references are set.
    auto* drag = managerObj->AddComponent<GroupDragByPhysics2D>();
    drag->cam = camera;
    drag->manager = m;

    SceneObject* brainObj = scene.CreateObject("UiBrain");
    auto* brain = brainObj->AddComponent<UiBrain>();
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "TessarineCanvas", -1);
    BuildNotices(canvas, brain);
    // The tutorial needs the world camera because its text is on the canvas while its hand and
    // arrow are world sprites. It can only be set once BuildNotices has created the component.
    brain->uiTutorial->worldCamera = camera;
    auto* switcher = canvas->AddComponent<CanvasSwitchRenderMode>();
    switcher->canvas = canvas->GetComponent<engine::Canvas>();
    switcher->targetCamera = camera;
    brain->canvasSwitchRenderMode = switcher;
    // The returned root holds the board and all its world overlays, so the brain can switch the
    // play view on and off through this single object.
    brain->ingamePlay = BuildBoard(scene, m, brain);
    brain->uiIngame = BuildIngame(canvas, m, brain);
    brain->uiMainMenu = BuildMenu(canvas, m, princess);
    // The menu view and the menu screen are the same object, so deactivating menuPlay also takes
    // the screen component's object out of the scene.
    brain->menuPlay = brain->uiMainMenu->gameObject();
    brain->uiCollection = BuildCollection(canvas);
    // The win screen gets a sub-canvas of its own, which keeps it separate from the other screens
    // on the main canvas.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    brain->uiGameWin = Pelican::BuildUIGameWin(screens);
    // Activation comes after all the builders, when every reference they give the manager is in
    // place, and still inside the batch.
    managerObj->SetActive(true);
    engine.EndActivationBatch();
}

}  // namespace Minigame::Tessarine
