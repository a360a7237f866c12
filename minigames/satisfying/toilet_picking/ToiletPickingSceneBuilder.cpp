/*
 * Assembles the playable scene in code and wires it into one ToiletLevelManager. Build registers
 * sprites and pooled templates first, since the later helpers look them up by name, then passes
 * the manager to BuildBoard and BuildUi, which fill in its references. Order matters between them:
 * BuildBoard creates the booster controller to which Build then gives tap relays and BuildUi gives
 * buttons. Order matters on the canvas too, where later children lie over earlier ones: input
 * surfaces come first, then the in-game bar, hints and lobby, and finally the shared screens.
 */
#include "minigames/satisfying/toilet_picking/ToiletPickingSceneBuilder.h"

#include <cmath>
#include <string>

#include "core/game/LevelManager.h"
#include "core/kits/SceneKit.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiRevive.h"
#include "core/utilities/input/InputHandler.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/satisfying/toilet_picking/BoosterController.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/InteractManager.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PooledBurst.h"
#include "minigames/satisfying/toilet_picking/SoundBank.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"
#include "minigames/satisfying/toilet_picking/ToiletTutorial.h"
#include "minigames/satisfying/toilet_picking/UiIngame.h"
#include "minigames/satisfying/toilet_picking/WaitingRoom.h"

namespace Quillo::Minigame::ToiletPicking {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

// These names are the keys that the renderers, templates and tutorial images use later, so a
// sprite renamed here must be renamed where it is loaded as well.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, Toilet::kReadySprite, {1.0f, 1.3f}, {0.96f, 0.97f, 1.0f, 1});
    SceneKit::UnitSprite(engine, Toilet::kBrokenSprite, {1.0f, 1.3f}, {0.45f, 0.38f, 0.32f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Wall", {0.12f, 1.8f}, {0.55f, 0.62f, 0.72f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Guest", {0.7f, 0.9f}, {0.25f, 0.55f, 0.95f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Npc", {0.7f, 0.9f}, {0.95f, 0.55f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Toilet_MovingNpc", {0.7f, 0.9f}, {0.7f, 0.3f, 0.85f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Bubble", {0.55f, 0.45f}, {1, 1, 1, 0.95f});
    SceneKit::UnitSprite(engine, "Toilet_Ok", {0.3f, 0.3f}, {0.2f, 0.75f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Toilet_No", {0.3f, 0.3f}, {0.9f, 0.2f, 0.2f, 1});
    // One colour per emote sprite. The loop indexes both tables up to kEmoteSprites, so raising
    // that count above 3 needs a new colour in each table. Index 0 yields "Toilet_Happy0" and
    // "Toilet_Angry0".
    const Color happy[] = {{1.0f, 0.85f, 0.2f, 1}, {0.55f, 0.9f, 0.35f, 1}, {1.0f, 0.65f, 0.8f, 1}};
    const Color angry[] = {{0.85f, 0.15f, 0.1f, 1}, {0.6f, 0.2f, 0.55f, 1}, {0.95f, 0.45f, 0.1f, 1}};
    for (int i = 0; i < ToiletLevelManager::kEmoteSprites; ++i) {
        SceneKit::UnitSprite(engine, "Toilet_Happy" + std::to_string(i), {0.2f, 0.2f}, happy[i]);
        SceneKit::UnitSprite(engine, "Toilet_Angry" + std::to_string(i), {0.2f, 0.2f}, angry[i]);
    }
    SceneKit::UnitSprite(engine, "Toilet_Arrow", {0.4f, 0.5f}, {1.0f, 0.85f, 0.1f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Plunger", {0.35f, 0.9f}, {0.75f, 0.15f, 0.15f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Bench", {8.4f, 1.6f}, {0.62f, 0.45f, 0.3f, 1});
    SceneKit::UnitSprite(engine, "Toilet_Floor", {9.5f, 9.4f}, {0.82f, 0.88f, 0.9f, 1});
    SceneKit::UnitSprite(engine, "Toilet_TutHand", {1.1f, 1.1f}, {1.0f, 0.86f, 0.72f, 1});
    SceneKit::UnitSprite(engine, "Toilet_TutTrail", {1, 0.25f}, {1.0f, 0.85f, 0.1f, 1});
}

// Registers a factory for an object with a single sprite. The factory keeps name and sprite as raw
// character pointers and reads them each time it runs, so callers must pass strings that live as
// long as the template, such as literals.
void RegisterSpriteTemplate(engine::Engine& engine, const char* path, const char* name, const char* sprite,
                            int order) {
    // The first registration of a path wins, so building the scene again on the same engine adds
    // no second factory.
    if (engine.templates().Has(path)) return;
    engine.templates().Register(path, [name, sprite, order](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = e.CreateObject(name, parent);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load(sprite);
        r->sortingOrder = order;
        return o;
    });
}

void RegisterBurstTemplate(engine::Engine& engine, const char* path, const char* name, Color color,
                           int count) {
    if (engine.templates().Has(path)) return;
    engine.templates().Register(path, [name, color, count](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = e.CreateObject(name, parent);
        auto* fx = o->AddComponent<engine::ParticleSystem>();
        // Neither plays on awake nor loops: a new instance stays still until something plays it,
        // and then runs once.
        fx->playOnAwake = false;
        fx->looping = false;
        fx->duration = 0.3f;
        fx->startLifetime = 0.5f;
        fx->startSpeed = 2.5f;
        fx->startSize = 0.2f;
        fx->startColor = color;
        // With no continuous emission, the one burst at time 0 is the sole source of particles, so
        // count is the number per play: 16 for the splash, 8 for the blink.
        fx->emission.rateOverTime = 0.0f;
        fx->emission.bursts = {engine::ParticleBurst{0.0f, count}};
        // Above the arrow at 40 and the plunger at 41, so the burst is drawn over the tool.
        fx->sortingOrder = 45;
        o->AddComponent<PooledBurst>();
        return o;
    });
}

// The boosters' pooled pieces: arrows over targets, the plunger at work and the bursts that end a use.
void RegisterBoosterTemplates(engine::Engine& engine) {
    RegisterSpriteTemplate(engine, Booster::kArrowTemplate, "Arrow", "Toilet_Arrow", 40);
    RegisterSpriteTemplate(engine, PlungBooster::kPlungerTemplate, "Plunger", "Toilet_Plunger", 41);
    RegisterBurstTemplate(engine, PlungBooster::kSplashTemplate, "Splash", {0.45f, 0.75f, 1.0f, 1}, 16);
    RegisterBurstTemplate(engine, PlungBooster::kBlinkTemplate, "Blink", {1, 1, 0.7f, 1}, 8);
    RegisterBurstTemplate(engine, RemoveBooster::kDisappearTemplate, "FxDisappear", {0.9f, 0.9f, 0.95f, 1},
                          18);
}

// The canvas point (from the screen's centre) over a world point: the camera shows 16 units of height
// around the origin.
engine::Vector2 ScreenOf(float x, float y) {
    // 16 world units of height at 120 canvas units each make 1920. The bench at y -4.6, for
    // example, lands at -552. The factor holds only while the camera keeps its size and stays on
    // the origin.
    return {120.0f * x, 120.0f * y};
}

SoundBank* Sounds(engine::Scene& scene) {
    SceneObject* obj = scene.CreateObject("ToiletPick_SoundStorage");
    auto* bank = obj->AddComponent<SoundBank>();
    engine::AudioClipLibrary& library = engine::AudioClipLibrary::Of(scene.engine());
    bank->flush = library.Get("Toilet_Flush");
    bank->bgm = library.Get("Toilet_Bgm");
    bank->plung = library.Get("Toilet_Plung");
    bank->npcJump = library.Get("Toilet_NpcJump");
    bank->reliefSounds = {library.Get("Toilet_Relief0"), library.Get("Toilet_Relief1")};
    bank->wrongSounds = {library.Get("Toilet_Wrong0"), library.Get("Toilet_Wrong1")};
    return bank;
}

// Creates the boosters along with the rows and the bench, because m->boosterController must be set
// before the relays and buttons are attached to it.
void BuildBoard(engine::Scene& scene, ToiletLevelManager* m) {
    SceneObject* board = scene.CreateObject("Board");
    SceneObject* floor = board->CreateChild("Floor");
    floor->transform()->setPosition({0, 1.0f, 0});
    auto* fr = floor->AddComponent<engine::SpriteRenderer>();
    fr->sprite = engine::SpriteLibrary::Load("Toilet_Floor");
    // The floor at -10 lies under the bench at -5, and both lie under anything left at the default
    // order of 0.
    fr->sortingOrder = -10;
    // The loop's 3 must match the length of kRowY. The position in that table becomes the index in
    // arrRows, and the tutorials rely on entry 1 being the middle row.
    for (int i = 0; i < 3; ++i) {
        SceneObject* row = board->CreateChild(std::string("Row").append(std::to_string(i)));
        row->transform()->setPosition({0, ToiletPickingSceneBuilder::kRowY[i], 0});
        m->arrRows.push_back(row);
    }
    SceneObject* roomObj = board->CreateChild("WaitingRoom");
    roomObj->transform()->setPosition({0, ToiletPickingSceneBuilder::kWaitingY, 0});
    auto* bench = roomObj->AddComponent<engine::SpriteRenderer>();
    bench->sprite = engine::SpriteLibrary::Load("Toilet_Bench");
    bench->sortingOrder = -5;
    // This is the layer that the whatIsInteractable mask in BuildInteract selects; on a layer
    // outside that mask, a query using it would miss the bench.
    roomObj->setLayer(CollideHandler::kInteractableLayer);
    auto* roomArea = roomObj->AddComponent<engine::BoxCollider2D>();
    roomArea->setIsTrigger(true);
    // As wide as the bench sprite but 2.0 high against its 1.6, so the area reaches slightly above
    // and below the picture. The outermost slot centres, at x -3.2 and 3.2, fall well inside its
    // half width of 4.2.
    roomArea->setSize({8.4f, 2.0f});
    auto* room = roomObj->AddComponent<WaitingRoom>();
    room->detectCollider = roomArea;
    room->arrSlots.resize(ToiletPickingSceneBuilder::kWaitingSlots);
    // Centres the slots on x 0 by subtracting half of the last index: with five slots 1.6 apart,
    // slot 0 gets (0 - 2) * 1.6 = -3.2, slot 2 gets 0 and slot 4 gets 3.2. The y is the full
    // kWaitingY although the room already sits there, so slotPos is a scene position, not an
    // offset from the room.
    for (int i = 0; i < ToiletPickingSceneBuilder::kWaitingSlots; ++i)
        room->arrSlots[static_cast<size_t>(i)].slotPos = {
            (static_cast<float>(i) - (ToiletPickingSceneBuilder::kWaitingSlots - 1) * 0.5f) *
                ToiletPickingSceneBuilder::kWaitingSpacing,
            ToiletPickingSceneBuilder::kWaitingY, 0};
    m->waitingRoom = room;
    m->boardRoot = board;

    SceneObject* boosters = scene.CreateObject("Boosters");
    auto* controller = boosters->AddComponent<BoosterController>();
    // The plunger goes in first and the remover second, the same order in which BuildUi adds the
    // REPAIR and REMOVE buttons to arrButtons. Keep the two lists in step when adding a booster.
    controller->arrBoosters.push_back(boosters->CreateChild("PlungBooster")->AddComponent<PlungBooster>());
    controller->arrBoosters.push_back(boosters->CreateChild("RemoveBooster")->AddComponent<RemoveBooster>());
    m->boosterController = controller;
}

// The board's drag and drop: its pointer relay covers the screen beneath every button of the canvas (it is
// the canvas's first child) and stays off until a level starts.
InteractManager* BuildInteract(engine::Scene& scene, SceneObject* canvas) {
    // Alpha 0 hides the surface. Its raycastTarget is left alone, unlike that of the decorative
    // images, because this image has to receive the pointer.
    engine::Image* surface =
        UiFactory::AddImage(canvas, "BoardInput", UiPlacement::Stretch(), Color(1, 1, 1, 0));
    auto* input = surface->gameObject()->AddComponent<Quillo::InputHandler>();
    SceneObject* obj = scene.CreateObject("InteractManager");
    auto* interact = obj->AddComponent<InteractManager>();
    auto* collide = obj->AddComponent<CollideHandler>();
    // Turns layer numbers into bit masks: a layer n becomes 1 << n, so layer 3 would give 8.
    // Separate masks let interactable and broken things be looked up apart.
    collide->whatIsInteractable = 1 << CollideHandler::kInteractableLayer;
    collide->whatIsBroken = 1 << CollideHandler::kBrokenLayer;
    interact->inputHandler = input;
    interact->collideHandler = collide;
    input->Toggle(false);
    return interact;
}

// A tutorial: its hint text, and a hand sliding from the bench's first guest to `to` over a filling arrow.
SceneObject* Hint(SceneObject* canvas, const char* name, const char* text, engine::Vector2 to) {
    SceneObject* root = UiFactory::AddPanel(canvas, name);
    SceneObject* tut =
        UiFactory::AddPanel(root, "Hint", UiPlacement::At({0.5f, 1.0f}, {0, -440}, {960, 110}));
    // The background, label, arrow and hand all ignore raycasts, so the player can perform the
    // drag while the hint shows; otherwise they would catch the pointer before the board's input
    // surface.
    UiFactory::AddImage(tut, "Background", UiPlacement::Stretch(), Color(0.05f, 0.05f, 0.1f, 0.75f))
        ->raycastTarget = false;
    UiFactory::AddLabel(tut, "Text", UiPlacement::Stretch(10), text, 46)->raycastTarget = false;
    // Repeats the formula for slot 0 in BuildBoard: x -3.2 and y -4.6, which is (-384, -552) on
    // the canvas. A change to the slot layout there must be made here too.
    engine::Vector2 from = ScreenOf(
        -(ToiletPickingSceneBuilder::kWaitingSlots - 1) * 0.5f * ToiletPickingSceneBuilder::kWaitingSpacing,
        ToiletPickingSceneBuilder::kWaitingY);
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // The arrow is centred on the midpoint and as long as the distance, so once rotated its ends
    // meet both points. For the second tutorial's target (0, 120), dx is 384 and dy 672, giving a
    // length of about 774 around (-192, -216).
    engine::Image* arrow = UiFactory::AddImage(
        root, "ImgArrow",
        UiPlacement::At({0.5f, 0.5f}, {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f}, {length, 26}),
        "Toilet_TutTrail");
    arrow->raycastTarget = false;
    // The filled type is what lets ToiletTutorial::Apply grow the arrow through setFillAmount,
    // starting from the hand's end.
    arrow->type = engine::Image::Type::Filled;
    arrow->fillMethod = engine::Image::FillMethod::Horizontal;
    // The factor converts radians to degrees. atan2 takes both differences, so a target straight
    // above the start needs no special case; 672 over 384 gives about 60 degrees.
    arrow->transform()->setLocalEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
    // The position given here matters beyond the first frame: ToiletTutorial::Build reads it back
    // as the start of the slide. Adding the hand after the arrow keeps it on top.
    engine::Image* hand = UiFactory::AddImage(
        root, "ImgHand", UiPlacement::At({0.5f, 0.5f}, from, {110, 110}), "Toilet_TutHand");
    hand->raycastTarget = false;
    auto* tutorial = root->AddComponent<ToiletTutorial>();
    tutorial->imgArrow = arrow;
    tutorial->imgHand = hand;
    tutorial->targetHandPos = to;
    // Starts hidden; ToggleTutorial rewinds the animation and shows this root.
    root->SetActive(false);
    return root;
}

// Reads m->boosterController without a check, so BuildBoard must have run. The lobby is added last
// and stretched over everything, which puts it above the bar and the hints.
void BuildUi(SceneObject* canvas, ToiletLevelManager* m) {
    SceneObject* ingame = UiFactory::AddPanel(canvas, "UiIngame");
    auto* ui = ingame->AddComponent<UiIngame>();
    ui->txtLevel = UiFactory::AddLabel(ingame, "TxtLevel",
                                       UiPlacement::At({0.5f, 1.0f}, {0, -200}, {600, 100}), "LEVEL 1", 70);
    SceneObject* timer =
        UiFactory::AddPanel(ingame, "TimerHolder", UiPlacement::At({0.5f, 1.0f}, {0, -300}, {300, 90}));
    UiFactory::AddImage(timer, "Background", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 0.7f))
        ->raycastTarget = false;
    ui->timerHolder = timer;
    ui->txtTimer = UiFactory::AddLabel(timer, "TxtTimer", UiPlacement::Stretch(), "02:00", 60);
    SceneObject* holder =
        UiFactory::AddPanel(ingame, "BoosterHolder", UiPlacement::At({0.5f, 0.0f}, {0, 130}, {700, 130}));
    ui->boosterHolder = holder;
    auto* controller = m->boosterController.get();
    controller->arrButtons.push_back(
        UiFactory::AddButton(holder, "BtnPlung", UiPlacement::At({0.5f, 0.5f}, {-170, 0}, {300, 110}),
                             "REPAIR", {}, Color(0.3f, 0.65f, 0.95f, 1)));
    controller->arrButtons.push_back(UiFactory::AddButton(holder, "BtnRemove",
                                                          UiPlacement::At({0.5f, 0.5f}, {170, 0}, {300, 110}),
                                                          "REMOVE", {}, Color(0.95f, 0.5f, 0.3f, 1)));
    // The button callbacks hold this handle instead of the raw pointer and test it on each click,
    // so a click after the handle has gone empty does nothing.
    engine::Ref<ToiletLevelManager> self = m;
    ui->btnBack = UiFactory::AddButton(
        ingame, "BtnBack", UiPlacement::At({1.0f, 1.0f}, {-40, -280}, {150, 100}), "BACK",
        [self] {
            if (self) self->OnClickBack();
        },
        Color(0.85f, 0.85f, 0.9f, 1));
    ingame->SetActive(false);
    m->uiIngame = ui;
    // The first level's row of three and the second's row of five with an NPC at its left end: the hand
    // shows a first good toilet.
    const float d = D_ToiletGeneral::Authored().distanceBtwToilet;
    const float y = ToiletPickingSceneBuilder::kRowY[1];
    // In a row of three centred on x 0, one toilet distance to the left is the leftmost toilet.
    m->firstTutorial =
        Hint(canvas, "FirstTutorial", "Drag a guest from the bench onto a toilet", ScreenOf(-d, y));
    // In a row of five, x 0 is the third toilet. With the NPC on the first, the second stays
    // empty, which is the gap the text asks for.
    m->secondTutorial =
        Hint(canvas, "SecondTutorial", "Nobody wants a neighbour: leave a toilet between", ScreenOf(0, y));

    SceneObject* lobby = UiFactory::AddPanel(canvas, "UiLobby");
    UiFactory::AddImage(lobby, "Background", UiPlacement::Stretch(), Color(0.1f, 0.2f, 0.35f, 0.92f));
    UiFactory::AddLabel(lobby, "Title", UiPlacement::At({0.5f, 0.5f}, {0, 300}, {900, 160}), "TOILET PICKING",
                        90)
        ->raycastTarget = false;
    UiFactory::AddButton(
        lobby, "BtnPlay", UiPlacement::At({0.5f, 0.5f}, {0, -100}, {420, 150}), "PLAY",
        [self] {
            if (self) self->StartLevel();
        },
        Color(0.3f, 0.8f, 0.4f, 1));
    // The lobby pops in when it opens.
    lobby->AddComponent<::UICanvas>();
    auto* pop = lobby->AddComponent<engine::TweenAnimation>();
    pop->animationType = engine::TweenAnimationType::Scale;
    // With isFrom set, endValueV3 is where the tween begins: the lobby grows from 0.6 to its own
    // scale, and OutBack carries it slightly past that before it settles.
    pop->isFrom = true;
    pop->endValueV3 = {0.6f, 0.6f, 0.6f};
    pop->duration = 0.3f;
    pop->easeType = engine::Ease::OutBack;
    lobby->SetActive(false);
    m->uiLobby = lobby;
}

}  // namespace

void ToiletPickingSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    RegisterBoosterTemplates(engine);
    // Brackets the construction until EndActivationBatch, so an early return added in between
    // would leave the batch open.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    SceneObject* cam = scene.CreateObject("ToiletCamera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    // Orthographic size is half the visible height, so 8 gives the 16 units ScreenOf counts on.
    // Changing one without the other moves the tutorial hands off their toilets.
    camera->orthographicSize = 8.0f;
    camera->backgroundColor = {0.55f, 0.75f, 0.85f, 1};

    SceneObject* managerObj = scene.CreateObject("ToiletLevelManager");
    // Kept inactive while its references are filled in, so the manager does not start up half
    // wired.
    managerObj->SetActive(false);
    auto* m = managerObj->AddComponent<ToiletLevelManager>();
    m->dataGeneral = &D_ToiletGeneral::Authored();
    m->mainCamera = camera;
    m->levelTimer = managerObj->AddComponent<LevelTimer>();
    m->soundStorage = Sounds(scene);
    BuildBoard(scene, m);
    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ToiletCanvas");
    m->interactManager = BuildInteract(scene, canvas);
    // Each booster's own tap relay, beneath the buttons too; on only while its booster is active.
    for (auto& booster : m->boosterController->arrBoosters) {
        // Named after its booster, as in "PlungBoosterInput". It lies over the board's input
        // surface, so when switched on it gets the tap before the board; it has to be off
        // otherwise, or dragging guests would be blocked.
        engine::Image* relay = UiFactory::AddImage(canvas, booster->gameObject()->name() + "Input",
                                                   UiPlacement::Stretch(), Color(1, 1, 1, 0));
        booster->inputHandler = relay->gameObject()->AddComponent<Quillo::InputHandler>();
        booster->inputHandler->Toggle(false);
    }
    BuildUi(canvas, m);
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    m->uiRevive = Pelican::BuildUiRevive(screens);
    m->uiGameWin = Pelican::BuildUIGameWin(screens);
    m->uiLoseNormal = Pelican::BuildUILoseNormal(screens);
    // Comes after the last reference is set; anything assigned below this line could be too late
    // for the manager's startup.
    managerObj->SetActive(true);
    engine.EndActivationBatch();
}

}  // namespace Quillo::Minigame::ToiletPicking
