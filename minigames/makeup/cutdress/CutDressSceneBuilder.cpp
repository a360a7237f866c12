/*
 * Builds the whole dress-cutting scene in code and wires its parts to the manager. The level table
 * comes first, then the world, the canvas with its play area, in-level screen, score and
 * countdown, and last the manager with the level list and end screens. Everything happens inside
 * one activation batch, so components can be added first and have their fields filled afterwards.
 * Canvas children are added from back to front, which decides what covers what and what takes a
 * tap.
 */
#include "minigames/makeup/cutdress/CutDressSceneBuilder.h"

#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/AnimalCellViewCustom.h"
#include "hub/chooser/ScrollerControllerCustom.h"
#include "minigames/makeup/cutdress/CutDressLevels.h"
#include "minigames/makeup/cutdress/CutDressManager.h"
#include "minigames/makeup/cutdress/CutDressProgress.h"
#include "minigames/makeup/cutdress/ItemChooseLevel.h"
#include "minigames/makeup/cutdress/UICutDress.h"

namespace TobiRK::Minigame::CutDress {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kPink{0.96f, 0.45f, 0.65f, 1.0f};
const Color kBlue{0.3f, 0.55f, 0.95f, 1.0f};
const Color kPanel{0.18f, 0.12f, 0.24f, 0.9f};
constexpr float kCountdownSeconds = 15.0f;

// Returns the background's renderer rather than its object, because the in-level screen needs it
// to swap the backdrop per level.
engine::SpriteRenderer* BuildWorld(engine::Scene& scene) {
    SceneObject* cam = scene.CreateObject("CutDressCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = Color(0.98f, 0.93f, 0.86f, 1.0f);
    SceneObject* bg = scene.CreateObject("Background");
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Of(scene.engine()).Get("CutDress_BG");
    // The low order keeps the backdrop behind sprites with a higher one.
    sr->sortingOrder = -10;
    return sr;
}

SoundAll* BuildSound(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("SoundAll");
    auto* source = obj->AddComponent<engine::AudioSource>();
    // The source stays silent until a sound is asked for.
    source->playOnAwake = false;
    auto* sound = obj->AddComponent<SoundAll>();
    sound->fxSound = source;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(scene.engine());
    // The order is part of the contract: position 0 is the cut sound and position 1 the losing
    // sound, for whatever plays them by index.
    sound->audioClips = {clips.Get("CutDressCut"), clips.Get("CutDressLose")};
    return sound;
}

// Needs the manager to exist already, since it stores the scroller there; the returned root is
// what the manager keeps as its level list.
SceneObject* BuildList(SceneObject* canvas, CutDressManager* manager) {
    SceneObject* root = UiFactory::AddPanel(canvas, "ChooseLevel");
    UiFactory::AddImage(root, "Background", UiPlacement::Stretch(), Color(0.99f, 0.92f, 0.85f, 1.0f));
    UiFactory::AddLabel(root, "Title", UiPlacement::At({0.5f, 1.0f}, {0, -330}, {900, 120}), "CUT THE DRESS",
                        72)
        ->raycastTarget = false;
    // The last argument, 620, equals the height given to each row below, so change the two
    // together.
    auto* controller = Pelican::ScrollerControllerCustom::Build(root, 420, 0, 620.0f);
    manager->scrollerControllerCustom = controller;
    // The row template runs later, when the list asks for a row, so it captures the engine pointer
    // by value and no reference to this function's locals.
    engine::Engine* e = &canvas->engine();
    controller->animalCellViewTemplate = [e](engine::Transform* parent) -> engine::RecyclingListCell* {
        SceneObject* row = e->CreateObject("LevelRow", parent);
        UiFactory::Place(row, UiPlacement::At({0.5f, 1.0f}, {0, 0}, {1000, 620}));
        auto* cell = row->AddComponent<Pelican::AnimalCellViewCustom>();
        // Each row holds two levels, the left page in itemLevel1 and the right in itemLevel2.
        // Pages are 440 wide and centred at -250 and 250, so they span -470 to -30 and 30 to 470,
        // with a gap of 60 between them in a row 1000 wide.
        for (int side = 0; side < 2; ++side) {
            SceneObject* page =
                UiFactory::AddPanel(row, side == 0 ? "PageLeft" : "PageRight",
                                    UiPlacement::Center({side == 0 ? -250.0f : 250.0f, 0.0f}, {440, 600}));
            UiFactory::AddImage(page, "Frame", UiPlacement::Stretch(), Color(1, 1, 1, 0.9f))->raycastTarget =
                false;
            auto* item = page->AddComponent<ItemChooseLevel>();
            // Built without a sprite: the page's Init sets it along with the level label, as a row
            // does not know its levels yet.
            item->icon = UiFactory::AddImage(page, "Icon",
                                             UiPlacement::At({0.5f, 1.0f}, {0, -169.7f}, {300, 360}), "");
            item->icon->raycastTarget = false;
            // With the pivot on the top edge, icons of different native sizes hang from the same
            // height and grow downwards.
            item->icon->gameObject()->GetComponent<engine::RectTransform>()->setPivot({0.5f, 1.0f});
            item->txtLevel = UiFactory::AddLabel(page, "TxtLevel",
                                                 UiPlacement::At({0.5f, 0.0f}, {0, 60}, {400, 80}), "", 48);
            item->txtLevel->color = Color(0.3f, 0.15f, 0.2f, 1);
            // The group is the image's own object, so switching it off hides the label inside it
            // as well.
            item->lockGroup = UiFactory::AddImage(page, "Lock", UiPlacement::Center({0, 60}, {180, 120}),
                                                  Color(0.2f, 0.2f, 0.25f, 0.9f))
                                  ->gameObject();
            UiFactory::AddLabel(item->lockGroup.get(), "Video", UiPlacement::Stretch(), "VIDEO", 36)
                ->raycastTarget = false;
            // Invisible but stretched over the page and added last, so a tap anywhere on the page
            // selects the level.
            item->btnSelect =
                UiFactory::AddButton(page, "BtnSelect", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.0f));
            (side == 0 ? cell->itemLevel1 : cell->itemLevel2) = item;
        }
        return cell;
    };
    return root;
}

UICutDress* BuildInLevel(SceneObject* canvas) {
    SceneObject* root = UiFactory::AddPanel(canvas, "UICutDress");
    auto* screen = root->AddComponent<UICutDress>();
    screen->btnBack = UiFactory::AddButton(root, "BtnBack", UiPlacement::At({0, 1}, {110, -110}, {160, 130}),
                                           "BACK", {}, kBlue);
    screen->btnHint = UiFactory::AddButton(root, "BtnHint", UiPlacement::At({1, 1}, {-110, -110}, {160, 130}),
                                           "HINT", {}, kPink);
    screen->txtLevel =
        UiFactory::AddLabel(root, "TxtLevel", UiPlacement::At({0.5f, 1.0f}, {0, -90}, {500, 90}), "", 64);
    screen->txtLevel->color = Color(0.3f, 0.15f, 0.2f, 1);
    screen->txtHighscore = UiFactory::AddLabel(root, "TxtHighscore",
                                               UiPlacement::At({0.5f, 1.0f}, {0, -170}, {500, 60}), "", 40);
    screen->txtHighscore->color = Color(0.3f, 0.15f, 0.2f, 1);
    // Starts hidden, while the list's root is left active.
    root->SetActive(false);
    return screen;
}

}  // namespace

void CutDressSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    // The manager keeps a pointer to this table, so the reference must stay valid after Build
    // returns.
    const CutDressLevelItemDB& db = RegisterCutDressLevels(engine);
    // Holds back waking until the matching EndActivationBatch; without it the manager would wake
    // before its fields are set.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    engine::SpriteRenderer* bg = BuildWorld(scene);

    SceneObject* managerObj = scene.CreateObject("CutDressManager");
    auto* progress = managerObj->AddComponent<CutDressProgress>();
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "CutDressCanvas", -1);
    // The play area takes the tap that cuts; the in-level buttons lie over it.
    UiFactory::AddButton(canvas, "PlayArea", UiPlacement::Stretch(), "", {}, Color(1, 1, 1, 0.0f));
    UICutDress* inLevel = BuildInLevel(canvas);
    // The default name repeats the sprite BuildWorld put up, so a level without its own background
    // gets the same picture back.
    inLevel->spriteRendererBG = bg;
    inLevel->spriteBGDefault = "CutDress_BG";
    engine::Text* score = UiFactory::AddLabel(canvas, "TxtScore",
                                              UiPlacement::At({0.5f, 1.0f}, {0, -260}, {400, 130}), "0", 110);
    score->color = Color(1, 1, 1, 1);
    // At a win the score rises out of the way of the win screen.
    auto* moveUp = score->gameObject()->AddComponent<engine::TweenAnimation>();
    moveUp->animationType = engine::TweenAnimationType::AnchorPos;
    // An offset from the label's place, not a target: the score sits at -260 from the top edge and
    // ends at -260 + 160 = -100. OutBack runs a little past that before settling.
    moveUp->endValueV3 = {0.0f, 160.0f, 0.0f};
    moveUp->isRelative = true;
    moveUp->duration = 0.5f;
    moveUp->easeType = engine::Ease::OutBack;
    // Must wait for the win instead of running when the scene wakes.
    moveUp->autoPlay = false;
    SceneObject* timeBox =
        UiFactory::AddPanel(canvas, "MissionTime", UiPlacement::At({0.5f, 0.0f}, {0, 200}, {360, 120}));
    UiFactory::AddImage(timeBox, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.75f))
        ->raycastTarget = false;
    auto* countdown = timeBox->AddComponent<MissionTime>();
    countdown->numTime = kCountdownSeconds;
    // The starting text spells out kCountdownSeconds by hand, so a new duration needs a new text
    // here too.
    countdown->txtTime = UiFactory::AddLabel(timeBox, "TxtTime", UiPlacement::Stretch(), "00:15", 64);
    timeBox->SetActive(false);
    SceneObject* tut =
        UiFactory::AddImage(canvas, "Tutorial", UiPlacement::At({0.5f, 0.0f}, {0, 420}, {620, 110}), kPanel)
            ->gameObject();
    // Lets a tap on the tutorial banner fall through to the play area, so that it still cuts.
    tut->GetComponent<engine::Image>()->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(), "TAP TO CUT AT THE LINE!", 44)->raycastTarget =
        false;
    tut->SetActive(false);

    // The manager wakes after its fields are set, so that it sizes the list from its table.
    auto* manager = managerObj->AddComponent<CutDressManager>();
    manager->cutDressProgress = progress;
    manager->itemDB = &db;
    manager->uiCutDress = inLevel;
    manager->missionTime = countdown;
    manager->txtScore = score;
    manager->tweenUIMoveUp = moveUp;
    manager->objTut = tut;
    manager->soundAll = BuildSound(scene);
    // Added after the play area and the in-level screen, so the list's full-size background covers
    // both.
    manager->objChooseLevel = BuildList(canvas, manager);
    // The listener tests this reference on each tap, so a tap after the manager is destroyed does
    // nothing. The button is looked up by name, and renaming it would leave the tap unconnected
    // without an error.
    engine::Ref<CutDressManager> ref(manager);
    if (auto* area = canvas->transform()->Find("PlayArea"))
        area->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->StartCut();
        });
    // Order 5 against the main canvas's -1 puts the end screens above everything built so far.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    manager->uIGameWin = Pelican::BuildUIGameWin(screens);
    manager->uILoseNormal = Pelican::BuildUILoseNormal(screens);
    // The countdown gets the same losing screen as the manager, so this has to follow the line
    // that builds it.
    countdown->uILoseNormal = manager->uILoseNormal;
    engine.EndActivationBatch();
}

}  // namespace TobiRK::Minigame::CutDress
