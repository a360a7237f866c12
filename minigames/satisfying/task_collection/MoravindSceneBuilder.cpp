/*
 * Assembles the scene for the Moravind mini-game in code: sprites, managers, sound, and the menu,
 * play and popup screens. Build drives everything from inside one activation batch. Small builder
 * functions each create one screen under the canvas, fill in its component's fields and return it,
 * and Build stores the result on the shared UiBrain. The gameplay manager and loader are added
 * last and linked to the timer, the UiBrain and the level list. Buttons built with an empty
 * handler get no click action here; the owning component receives the button through a field.
 */
#include "minigames/satisfying/task_collection/MoravindSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/ui/BannerBand.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/satisfying/task_collection/ItemChooseLevel.h"
#include "minigames/satisfying/task_collection/LevelKit.h"
#include "minigames/satisfying/task_collection/LoadManager.h"
#include "minigames/satisfying/task_collection/LoadingAnim.h"
#include "minigames/satisfying/task_collection/MoravendTimer.h"
#include "minigames/satisfying/task_collection/MoravindGameplayManager.h"
#include "minigames/satisfying/task_collection/MoravindLevels.h"
#include "minigames/satisfying/task_collection/QuilloDataManager.h"
#include "minigames/satisfying/task_collection/SoundManager.h"
#include "minigames/satisfying/task_collection/TutManager.h"
#include "minigames/satisfying/task_collection/UiBrain.h"
#include "minigames/satisfying/task_collection/UiMoravindIngame.h"
#include "minigames/satisfying/task_collection/UiSelectLevel.h"
#include "minigames/satisfying/task_collection/UiTimesUp.h"

namespace Quillo::Moravind {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kTeal{0.2f, 0.65f, 0.62f, 1};
const Color kPink{0.95f, 0.45f, 0.62f, 1};
const Color kBlue{0.3f, 0.55f, 0.95f, 1};
// The alpha of 0.92 lets a little of the screen behind show through the boxes that use this
// colour.
const Color kPanel{0.15f, 0.12f, 0.22f, 0.92f};

// Sprites are looked up later by these exact strings, so this has to run before the builders place
// images, and a renamed sprite must be changed at each use as well. Build calls it first for that
// reason.
void RegisterArt(engine::Engine& e) {
    LevelKit::DefineSprite(e, "Moravind_StarOn", {0.8f, 0.8f}, {1.0f, 0.82f, 0.2f, 1});
    LevelKit::DefineSprite(e, "Moravind_StarOff", {0.8f, 0.8f}, {0.45f, 0.45f, 0.5f, 1});
    LevelKit::DefineSprite(e, "Moravind_IconVideo", {1.0f, 0.8f}, {0.9f, 0.3f, 0.3f, 1});
    LevelKit::DefineSprite(e, "Moravind_IconTicket", {1.0f, 0.8f}, {1.0f, 0.82f, 0.2f, 1});
    LevelKit::DefineSprite(e, "Moravind_Finger", {1.2f, 1.2f}, {1, 1, 1, 1});
    LevelKit::DefineSprite(e, "Moravind_Iris", {2.0f, 2.0f}, {0.1f, 0.08f, 0.15f, 1});
}

// Puts each source on a child object of its own, so that one parent can carry several channels
// that are told apart by name. The parent owns the child; the returned pointer is only a handle
// for wiring.
engine::AudioSource* Channel(SceneObject* parent, const char* name) {
    auto* source = parent->CreateChild(name)->AddComponent<engine::AudioSource>();
    // A source must stay silent until something asks it to play, so automatic start is switched
    // off as soon as it is created.
    source->playOnAwake = false;
    return source;
}

::Minigame::Moravinth::SoundManager* BuildSound(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("MoravinthSound");
    auto* bank = obj->AddComponent<::Minigame::Moravinth::SoundDataMoravinth>();
    // The bank is filled before the manager is given it, so the manager does not start out with an
    // empty set of sounds.
    bank->LoadAll();
    auto* sound = obj->AddComponent<::Minigame::Moravinth::SoundManager>();
    sound->soundData = bank;
    // Each kind of sound gets a separate channel, so background music and footsteps, for example,
    // do not have to share one source.
    sound->fxSound = Channel(obj, "FxSound");
    sound->fxSoundMax = Channel(obj, "FxSoundMax");
    sound->fxSoundMin = Channel(obj, "FxSoundMin");
    sound->fxSoundFootStep = Channel(obj, "FxSoundFootStep");
    sound->bgMusic = Channel(obj, "BgMusic");
    return sound;
}

// One level page of the list: frame, icon, name, stars, lock with its price, and the first-play finger.
::Minigame::Moravind::ItemChooseLevel* BuildPage(SceneObject* row, int side) {
    // Side 0 is the left page and any other value the right one. With centres at -250 and 250 and
    // a width of 460, the pages span -480 to -20 and 20 to 480, which leaves a gap of 40 and fits
    // the 1000-wide row.
    SceneObject* page =
        UiFactory::AddPanel(row, side == 0 ? "PageLeft" : "PageRight",
                            UiPlacement::Center({side == 0 ? -250.0f : 250.0f, 0.0f}, {460, 560}));
    UiFactory::AddImage(page, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.92f))->raycastTarget = false;
    auto* item = page->AddComponent<::Minigame::Moravind::ItemChooseLevel>();
    // Keeps the address of the list that All() returns, not a copy, so that list has to outlive
    // every page pointing at it.
    item->dataLevel = &MoravindLevels::All();
    // The order matters: the lit star comes first and the unlit one second, as in the other sprite
    // pairs built here.
    item->starSprites = {"Moravind_StarOn", "Moravind_StarOff"};
    // Icon, name and price start empty because a page is built without knowing its level; the row
    // factory receives only a parent, no index.
    item->icon = UiFactory::AddImage(page, "Icon", UiPlacement::Center({0, 90}, {280, 260}), "");
    item->icon->raycastTarget = false;
    item->txtLevel =
        UiFactory::AddLabel(page, "TxtLevel", UiPlacement::At({0.5f, 0.0f}, {0, 140}, {440, 70}), "", 40);
    item->txtLevel->color = Color(0.25f, 0.15f, 0.2f, 1);
    SceneObject* stars =
        UiFactory::AddPanel(page, "Stars", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {300, 80}));
    for (int i = 0; i < 3; ++i) {
        // The offsets work out to -95, 0 and 95. Stars 80 wide therefore sit 15 apart and cover
        // -135 to 135 inside the 300-wide holder.
        engine::Image* star = UiFactory::AddImage(
            stars, std::string("Star").append(std::to_string(i)),
            UiPlacement::Center({-95.0f + 95.0f * static_cast<float>(i), 0}, {80, 80}), "Moravind_StarOff");
        star->raycastTarget = false;
        // Stars are pushed from left to right, so index 0 in arrStars is the leftmost star.
        item->arrStars.push_back(engine::Ref<engine::Image>(star));
    }
    item->starHolder = stars;
    // The lock uses the same anchor and offset as the star holder, so the two cover each other if
    // both are visible. They are stored as separate groups, starHolder and lockGroup, which can be
    // switched independently.
    engine::Image* lock = UiFactory::AddImage(page, "Lock", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {300, 90}),
                                              Color(0.2f, 0.2f, 0.25f, 0.9f));
    lock->raycastTarget = false;
    item->lockGroup = lock->gameObject();
    item->lockIcon = UiFactory::AddImage(lock->gameObject(), "LockIcon",
                                         UiPlacement::Center({-80, 0}, {100, 80}), "Moravind_IconVideo");
    item->lockIcon->raycastTarget = false;
    item->txtPrice =
        UiFactory::AddLabel(lock->gameObject(), "TxtPrice", UiPlacement::Center({50, 0}, {160, 80}), "", 40);
    // The button is fully transparent and stretched over the page, which makes the whole page the
    // tap target. The images around it give up raycasts so that they do not catch the tap first.
    item->btnSelect =
        UiFactory::AddButton(page, "BtnSelect", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.0f));
    engine::Image* finger =
        UiFactory::AddImage(page, "TapFinger", UiPlacement::Center({150, 20}, {90, 90}), "Moravind_Finger");
    // The finger lies on top of the page's tap area, so it must not take raycasts or it would
    // block the very tap it points at.
    finger->raycastTarget = false;
    item->tapFinger = finger->gameObject();
    return item;
}

// Builds the scrolling level list and hooks its refresh into the UiBrain, which is why it needs
// the brain as a parameter. Its root is left active, unlike those of the play screen and the
// popups.
SceneObject* BuildMenu(SceneObject* canvas, UiBrain* brain) {
    SceneObject* root = UiFactory::AddPanel(canvas, "MenuBackground");
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.98f, 0.93f, 0.85f, 1));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {960, 120}),
                        "SATISFYING TASKS", 72)
        ->color = Color(0.3f, 0.15f, 0.25f, 1);
    // The 580 passed here matches the row height used in the cell factory below; change both
    // together or rows will overlap or drift apart.
    auto* controller = Pelican::ScrollerControllerCustom::Build(root, 420, 200, 580.0f);
    engine::RecyclingListView* list = controller->myScroller.get();
    // The number handed over is the count of levels, while each row built below has room for two
    // of them.
    controller->SetPageCount(static_cast<int>(MoravindLevels::All().arrAllLevels.size()));
    engine::Engine* e = &canvas->engine();
    // The factory is stored and runs after this function has returned, so it captures the engine
    // pointer by value and no local by reference. Each call makes one row with a left and a right
    // page and returns the cell that holds both.
    controller->animalCellViewTemplate = [e](engine::Transform* parent) -> engine::RecyclingListCell* {
        SceneObject* row = e->CreateObject("LevelRow", parent);
        UiFactory::Place(row, UiPlacement::At({0.5f, 1.0f}, {0, 0}, {1000, 580}));
        auto* cell = row->AddComponent<Pelican::AnimalCellViewCustom>();
        cell->itemLevel1 = BuildPage(row, 0);
        cell->itemLevel2 = BuildPage(row, 1);
        return cell;
    };
    engine::Ref<engine::RecyclingListView> listRef(list);
    // The list is rebuilt whenever the brain reports the menu as shown, so changes made during
    // play can appear in it. The Ref is tested first because the callback is kept by the brain and
    // may be called when the list no longer exists.
    brain->onMenuShown = [listRef] {
        if (listRef) listRef->ReloadData(0);
    };
    return root;
}

// Builds the play screen with its title, clock and side buttons. The root is switched off only at
// the end, once every field of the component has been filled.
UiMoravindIngame* BuildInGame(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiMoravindIngame");
    auto* screen = root->AddComponent<UiMoravindIngame>();
    SceneObject* group = UiFactory::AddPanel(root, "TimeLevel");
    UiFactory::AddImage(group, "Back", UiPlacement::At({0.5f, 1.0f}, {0, -90}, {480, 200}), kPanel)
        ->raycastTarget = false;
    screen->txtDes = UiFactory::AddLabel(group, "TxtDes", UiPlacement::At({0.5f, 1.0f}, {0, -80}, {460, 80}),
                                         "LEVEL 1", 52);
    screen->txtTime = UiFactory::AddLabel(group, "TxtTime",
                                          UiPlacement::At({0.5f, 1.0f}, {0, -185}, {460, 90}), "00:00", 64);
    // The timer display and the screen component share a single label, so whatever either one
    // writes to txtTime is what the player sees.
    group->AddComponent<DisplayIngTimer>()->txtTime = screen->txtTime;
    // The group holds the backdrop, the title and the clock, so toggling this one object shows or
    // hides all three.
    screen->objTimeLevel = group;
    screen->btnHome = UiFactory::AddButton(root, "BtnHome", UiPlacement::At({0, 1}, {120, -130}, {180, 150}),
                                           "HOME", {}, kBlue);
    screen->btnHint = UiFactory::AddButton(root, "BtnHint", UiPlacement::At({1, 1}, {-120, -130}, {180, 150}),
                                           "HINT", {}, kPink);
    // The badge is a child of the hint button, so it moves and hides with it, and it can also be
    // switched off alone through imgHintAds.
    engine::Image* badge =
        UiFactory::AddImage(screen->btnHint->gameObject(), "ImgHintAds",
                            UiPlacement::At({1, 1}, {-20, -20}, {64, 52}), "Moravind_IconVideo");
    badge->raycastTarget = false;
    screen->imgHintAds = badge->gameObject();
    screen->btnAddTime = UiFactory::AddButton(
        root, "BtnAddTime", UiPlacement::At({1, 1}, {-120, -300}, {180, 130}), "+60s", {}, kTeal);
    screen->btnWin = UiFactory::AddButton(root, "BtnWin", UiPlacement::At({0, 1}, {120, -300}, {180, 110}),
                                          "WIN", {}, kTeal);
    screen->btnLose = UiFactory::AddButton(root, "BtnLose", UiPlacement::At({0, 1}, {120, -430}, {180, 110}),
                                           "LOSE", {}, kPink);
    root->SetActive(false);
    return screen;
}

// Builds the popup shown when time runs out, with a countdown bar, a revive offer and a way to
// decline. Only the dark backing image keeps its raycast setting, so it can stop taps from
// reaching the play screen behind.
UiTimesUp* BuildTimesUp(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiTimesUp");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    auto* screen = root->AddComponent<UiTimesUp>();
    SceneObject* box = UiFactory::AddPanel(root, "Box", UiPlacement::Center({0, 80}, {860, 900}));
    UiFactory::AddImage(box, "Back", UiPlacement::Stretch(), kPanel)->raycastTarget = false;
    UiFactory::AddLabel(box, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -110}, {800, 120}), "TIME'S UP!", 80);
    SceneObject* bar = UiFactory::AddPanel(box, "Bar", UiPlacement::At({0.5f, 1.0f}, {0, -260}, {640, 50}));
    UiFactory::AddImage(bar, "Back", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.15f, 1))->raycastTarget =
        false;
    // The inset of 6 leaves a rim of the dark bar visible around the fill: inside the 640 by 50
    // bar the fill measures 628 by 38.
    screen->timeLeftFill = UiFactory::AddImage(bar, "Fill", UiPlacement::Stretch(6), kPink);
    // With the Filled type the bar shrinks through its fill amount, so its rectangle never needs
    // resizing.
    screen->timeLeftFill->type = engine::Image::Type::Filled;
    screen->timeLeftFill->raycastTarget = false;
    screen->textTimeLeft = UiFactory::AddLabel(box, "TextTimeLeft",
                                               UiPlacement::At({0.5f, 1.0f}, {0, -330}, {300, 110}), "5", 80);
    screen->buttonReviveByAd = UiFactory::AddButton(
        box, "BtnReviveByAd", UiPlacement::At({0.5f, 0.0f}, {0, 270}, {620, 150}), "REVIVE +60s", {}, kTeal);
    screen->buttonReviveByCoin = UiFactory::AddButton(
        box, "BtnReviveByCoin", UiPlacement::At({0.5f, 0.0f}, {0, 300}, {620, 150}), "REVIVE", {}, kTeal);
    // The coin button takes nearly the same place as the ad button, at 300 against 270 from the
    // bottom, so only one of them should be visible at a time. The ad button is the one that
    // starts out shown.
    screen->buttonReviveByCoin->gameObject()->SetActive(false);
    screen->buttonClose = UiFactory::AddButton(
        box, "BtnClose", UiPlacement::At({0.5f, 0.0f}, {0, 120}, {420, 120}), "NO THANKS", {}, kBlue);
    root->SetActive(false);
    return screen;
}

::Minigame::Moravinth::TutManager* BuildTut(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UITut");
    auto* tut = root->AddComponent<::Minigame::Moravinth::TutManager>();
    SceneObject* overlay = UiFactory::AddPanel(root, "ObjTut");
    UiFactory::AddImage(overlay, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.55f));
    tut->imgTut = UiFactory::AddImage(overlay, "ImgTut", UiPlacement::Center({0, 100}, {600, 400}), "");
    tut->imgTut->raycastTarget = false;
    UiFactory::AddLabel(overlay, "Text", UiPlacement::Center({0, -240}, {900, 90}), "DO THIS NEXT", 52)
        ->raycastTarget = false;
    tut->btnOffTut = UiFactory::AddButton(overlay, "BtnOffTut", UiPlacement::Center({0, -420}, {360, 130}),
                                          "GOT IT", {}, kBlue);
    // Only the overlay is hidden here. The root carrying the TutManager stays active, so the
    // component can later show the overlay through objTut.
    overlay->SetActive(false);
    tut->objTut = overlay;
    return tut;
}

// Builds the transition image used by the loader. The component gets the transform of the mask,
// not the image, so it can animate the mask while the root remains a plain container.
LoadingAnim* BuildIris(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "LoadingAnim");
    auto* iris = root->AddComponent<LoadingAnim>();
    engine::Image* mask =
        UiFactory::AddImage(root, "MaskIcon", UiPlacement::Center({0, 0}, {200, 200}), "Moravind_Iris");
    mask->raycastTarget = false;
    iris->maskIcon = mask->transform();
    root->SetActive(false);
    return iris;
}

// The paged select: two pages of four cells, with indicators and arrows.
UiSelectLevel* BuildPaged(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiSelectLevel");
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.93f, 0.96f, 0.98f, 1));
    auto* screen = root->AddComponent<UiSelectLevel>();
    screen->dataLevel = &MoravindLevels::All();
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {960, 120}), "CHOOSE A TASK",
                        72)
        ->color = Color(0.2f, 0.25f, 0.4f, 1);
    // Content width, page offsets and the number of indicators all follow from this value, but the
    // indicator positions further down are centred only for two pages.
    const int kPages = 2;
    // The content is 2 x 1080 = 2160 wide and exactly as tall as the 1200 viewport, so there is
    // room to scroll sideways only.
    engine::ScrollRect* scroll =
        UiFactory::AddScrollView(root, "Pages", UiPlacement::At({0.5f, 0.5f}, {0, -40}, {1080, 1200}), true,
                                 false, {1080.0f * kPages, 1200});
    screen->scrollBar = scroll;
    SceneObject* content = UiFactory::ContentOf(scroll);
    for (int p = 0; p < kPages; ++p) {
        // Page 0 starts at offset 0 and page 1 at 1080, so each page fills the viewport exactly
        // when scrolled to.
        SceneObject* pageObj = UiFactory::AddPanel(
            content, std::string("Page").append(std::to_string(p)),
            UiPlacement::At({0, 0.5f}, {1080.0f * static_cast<float>(p), 0}, {1080, 1200}));
        auto* page = pageObj->AddComponent<Page>();
        for (int c = 0; c < 4; ++c) {
            // Cells run left to right, then top to bottom: cell 0 is at (-250, 290) and cell 3 at
            // (250, -290). At 540 high, the two rows are 40 apart.
            float x = c % 2 == 0 ? -250.0f : 250.0f, y = c < 2 ? 290.0f : -290.0f;
            SceneObject* cell = UiFactory::AddPanel(pageObj, std::string("Item").append(std::to_string(c)),
                                                    UiPlacement::Center({x, y}, {460, 540}));
            UiFactory::AddImage(cell, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.95f))->raycastTarget =
                false;
            auto* item = cell->AddComponent<ItemSelectLevel>();
            item->starSprites = {"Moravind_StarOn", "Moravind_StarOff"};
            item->imgIcon = UiFactory::AddImage(cell, "Icon", UiPlacement::Center({0, 80}, {260, 250}), "");
            item->imgIcon->raycastTarget = false;
            item->txtName = UiFactory::AddLabel(cell, "TxtName",
                                                UiPlacement::At({0.5f, 0.0f}, {0, 140}, {440, 70}), "", 38);
            item->txtName->color = Color(0.2f, 0.2f, 0.3f, 1);
            SceneObject* stars =
                UiFactory::AddPanel(cell, "Stars", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {300, 80}));
            for (int i = 0; i < 3; ++i) {
                engine::Image* star = UiFactory::AddImage(
                    stars, std::string("Star").append(std::to_string(i)),
                    UiPlacement::Center({-95.0f + 95.0f * static_cast<float>(i), 0}, {80, 80}),
                    "Moravind_StarOff");
                star->raycastTarget = false;
                item->arrStars.push_back(engine::Ref<engine::Image>(star));
            }
            item->starHolder = stars;
            engine::Image* lock =
                UiFactory::AddImage(cell, "Lock", UiPlacement::At({0.5f, 0.0f}, {0, 60}, {300, 90}),
                                    Color(0.2f, 0.2f, 0.25f, 0.9f));
            lock->raycastTarget = false;
            UiFactory::AddLabel(lock->gameObject(), "Text", UiPlacement::Stretch(), "LOCKED", 40)
                ->raycastTarget = false;
            item->lockHolder = lock->gameObject();
            // An empty panel, kept inactive, that only reserves a parent inside the cell.
            item->adNativeHolder = UiFactory::AddPanel(cell, "AdHolder");
            item->adNativeHolder->SetActive(false);
            item->btnSelect =
                UiFactory::AddButton(cell, "BtnSelect", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.0f));
            // Items are stored page after page, so cell c of page p is at index 4 * p + c; cell 2
            // of page 1, for example, is item 6. Two pages give eight slots, whatever the length
            // of the level list.
            screen->arrItems.push_back(engine::Ref<ItemSelectLevel>(item));
        }
        // Runs after the inner loop, when the four items of the page are already in place.
        page->AutoCount();
        screen->arrPages.push_back(engine::Ref<Page>(page));
        // The offsets are -40 and 40 for two pages, which centres the pair. A third page would
        // land at 120 and push the row off centre.
        auto* pi = UiFactory::AddImage(
                       root, std::string("Indicator").append(std::to_string(p)),
                       UiPlacement::At({0.5f, 0.0f}, {-40.0f + 80.0f * static_cast<float>(p), 230}, {50, 50}),
                       "Moravind_StarOff")
                       ->gameObject()
                       ->AddComponent<PageIndicator>();
        // The indicator component was added to the object that already carries the image, so
        // looking it up on the same object finds it.
        pi->imgPi = pi->gameObject()->GetComponent<engine::Image>();
        pi->imgPi->raycastTarget = false;
        pi->arrSprite = {"Moravind_StarOn", "Moravind_StarOff"};
        screen->arrPageIndicators.push_back(engine::Ref<PageIndicator>(pi));
    }
    screen->btnPrev = UiFactory::AddButton(root, "BtnPrev", UiPlacement::At({0, 0}, {130, 230}, {180, 130}),
                                           "<", {}, kBlue);
    screen->btnNext = UiFactory::AddButton(root, "BtnNext", UiPlacement::At({1, 0}, {-130, 230}, {180, 130}),
                                           ">", {}, kBlue);
    // The click handler is stored in the button, so it holds a checked Ref and not the raw screen
    // pointer. It passes false to Show, where the PAGES button on the menu passes true.
    engine::Ref<UiSelectLevel> ref(screen);
    UiFactory::AddButton(
        root, "BtnList", UiPlacement::At({0.5f, 0.0f}, {0, 100}, {320, 110}), "LIST",
        [ref] {
            if (ref) ref->Show(false, true);
        },
        kTeal);
    root->SetActive(false);
    return screen;
}

// Builds the popup that offers a video in exchange for a locked level. It is created once, starts
// hidden and keeps no level of its own in this builder.
UiUnlockLevel* BuildUnlock(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiUnlockLevel");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    auto* popup = root->AddComponent<UiUnlockLevel>();
    SceneObject* box = UiFactory::AddPanel(root, "Box", UiPlacement::Center({0, 60}, {820, 640}));
    UiFactory::AddImage(box, "Back", UiPlacement::Stretch(), kPanel)->raycastTarget = false;
    UiFactory::AddLabel(box, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -110}, {760, 110}), "UNLOCK LEVEL",
                        64);
    UiFactory::AddLabel(box, "Text", UiPlacement::At({0.5f, 1.0f}, {0, -230}, {760, 90}),
                        "Watch a video to play it", 44);
    popup->btnWatch = UiFactory::AddButton(
        box, "BtnWatch", UiPlacement::At({0.5f, 0.0f}, {0, 230}, {520, 140}), "WATCH", {}, kTeal);
    popup->btnClose = UiFactory::AddButton(
        box, "BtnClose", UiPlacement::At({0.5f, 0.0f}, {0, 80}, {360, 110}), "CLOSE", {}, kBlue);
    root->SetActive(false);
    return popup;
}

// Builds the settings popup. A local helper makes the two volume rows alike, so a layout change in
// the helper applies to both.
UiSetting* BuildSetting(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UiSetting");
    UiFactory::AddImage(root, "Dim", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    auto* screen = root->AddComponent<UiSetting>();
    SceneObject* box = UiFactory::AddPanel(root, "Box", UiPlacement::Center({0, 60}, {860, 1000}));
    UiFactory::AddImage(box, "Back", UiPlacement::Stretch(), kPanel)->raycastTarget = false;
    UiFactory::AddLabel(box, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -100}, {760, 110}), "SETTINGS", 68);
    // Makes one volume row. The two buttons go out through the reference parameters, straight into
    // the fields of the screen, and the fill image is the return value. Capturing by reference is
    // fine because the helper is used only inside this function.
    auto row = [&](const char* name, const char* label, float y, engine::Ref<engine::Button>& down,
                   engine::Ref<engine::Button>& up) {
        SceneObject* r = UiFactory::AddPanel(box, name, UiPlacement::At({0.5f, 1.0f}, {0, y}, {800, 120}));
        UiFactory::AddLabel(r, "Label", UiPlacement::At({0, 0.5f}, {90, 0}, {180, 80}), label, 36);
        down = UiFactory::AddButton(r, "BtnDown", UiPlacement::At({0, 0.5f}, {270, 0}, {100, 100}), "-", {},
                                    kBlue);
        up = UiFactory::AddButton(r, "BtnUp", UiPlacement::At({1, 0.5f}, {-70, 0}, {100, 100}), "+", {},
                                  kBlue);
        UiFactory::AddImage(r, "Bar", UiPlacement::At({0.5f, 0.5f}, {110, 0}, {240, 40}),
                            Color(0.1f, 0.1f, 0.15f, 1))
            ->raycastTarget = false;
        // The fill has the same place and size as the dark bar before it, so the part of the fill
        // that is not drawn shows the bar underneath.
        engine::Image* fill =
            UiFactory::AddImage(r, "Fill", UiPlacement::At({0.5f, 0.5f}, {110, 0}, {240, 40}), kPink);
        fill->type = engine::Image::Type::Filled;
        fill->raycastTarget = false;
        return fill;
    };
    // The stored slider is the fill image itself, not a draggable control; the level is changed
    // with the minus and plus buttons.
    screen->sfxSlider = row("Sfx", "SOUND", -260, screen->btnSfxDown, screen->btnSfxUp);
    screen->musicSlider = row("Music", "MUSIC", -400, screen->btnMusicDown, screen->btnMusicUp);
    screen->btnVibration = UiFactory::AddButton(
        box, "BtnVibration", UiPlacement::At({0.5f, 1.0f}, {0, -560}, {420, 120}), "VIBRATION", {}, kTeal);
    screen->vibrationIcon =
        UiFactory::AddImage(screen->btnVibration->gameObject(), "Icon",
                            UiPlacement::At({1, 0.5f}, {-40, 0}, {50, 50}), "Moravind_StarOn");
    screen->vibrationIcon->raycastTarget = false;
    screen->arrVibrateIcon = {"Moravind_StarOn", "Moravind_StarOff"};
    screen->btnHome = UiFactory::AddButton(
        box, "BtnHome", UiPlacement::At({0.5f, 0.0f}, {-190, 110}, {320, 120}), "LEVELS", {}, kBlue);
    screen->btnClose = UiFactory::AddButton(
        box, "BtnClose", UiPlacement::At({0.5f, 0.0f}, {190, 110}, {320, 120}), "CLOSE", {}, kPink);
    root->SetActive(false);
    return screen;
}

}  // namespace

// Order matters in this function: sprites and level scenes are registered first, then managers and
// screens are created, and the components that depend on them come last.
void MoravindSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterArt(engine);
    MoravindLevels::RegisterLevelScenes(engine);
    // Components are added first and given their fields afterwards, so activation is held back
    // until the batch ends. Without it, a component could wake with its pointers still unset.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* managers = scene.CreateObject("MoravindManagers");
    managers->AddComponent<QuilloDataManager>();
    managers->AddComponent<EventManager>();
    // The timer is created early but kept in a local, because the gameplay manager that needs it
    // is added only after all the screens.
    auto* timer = managers->AddComponent<MoravendTimer>();
    BuildSound(scene);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "MoravindCanvas", 0);
    auto* brain = canvas->AddComponent<UiBrain>();
    brain->menuBackground = BuildMenu(canvas, brain);
    brain->uiMoravindIngame = BuildInGame(canvas);
    brain->uiTut = BuildTut(canvas);
    brain->uiTimesUp = BuildTimesUp(canvas);
    brain->uiSelectLevel = BuildPaged(canvas);
    brain->uiUnlockLevel = BuildUnlock(canvas);
    brain->uiSetting = BuildSetting(canvas);
    // Both handlers below look up their target screen on the brain at the moment of the click, and
    // do nothing if the brain or that screen is not there.
    engine::Ref<UiBrain> brainRef(brain);
    // Added here and not in BuildMenu because its handler needs uiSelectLevel, which BuildPaged
    // supplies. The offset starts from kBannerBandHeight plus 30, which keeps the button above the
    // banner strip.
    UiFactory::AddButton(
        brain->menuBackground.get(), "BtnPages",
        UiPlacement::At({0.5f, 0.0f}, {0, kBannerBandHeight + 30.0f}, {360, 120}), "PAGES",
        [brainRef] {
            if (brainRef && brainRef->uiSelectLevel) brainRef->uiSelectLevel->Show(true, true);
        },
        kTeal);
    UiFactory::AddButton(
        brain->uiMoravindIngame->gameObject(), "BtnSetting", UiPlacement::At({0, 1}, {120, -300}, {180, 130}),
        "SETUP",
        [brainRef] {
            if (brainRef && brainRef->uiSetting) brainRef->uiSetting->Open();
        },
        kTeal);
    // The win, lose and transition screens go on a sub-canvas of their own, apart from the main
    // screens that sit directly on the canvas.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    brain->uiWin = Pelican::BuildUIGameWin(screens);
    brain->uiLose = Pelican::BuildUILoseNormal(screens);
    brain->uiLoadingWithAnim = BuildIris(screens);

    auto* gameplay = managers->AddComponent<MoravindGameplayManager>();
    gameplay->timer = timer;
    // The loader wakes last, with its screens and level list in place.
    auto* loader = managers->AddComponent<LoadManager>();
    loader->uiBrain = brain;
    loader->dataAllLevels = &MoravindLevels::All();
    // The link is completed here because the loader did not exist when the gameplay manager was
    // set up.
    gameplay->loadManager = loader;
    // The batch may close only after the last assignment above; anything wired later would come
    // after the components have woken.
    engine.EndActivationBatch();
}

}  // namespace Quillo::Moravind
