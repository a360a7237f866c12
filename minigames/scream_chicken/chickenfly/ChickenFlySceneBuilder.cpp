/*
 * Builds the whole chicken fly scene in code and wires it to one FlyManager. Build registers the
 * sprites first, because the later steps look them up by name, then creates the manager with its
 * microphone and sounds, the flight objects, and last the canvas with its HUD, score screen and
 * skin chooser. Game objects live in depth and height, while SideView children draw them on the
 * screen plane. Several objects are built inactive and wait for FlyManager to show them during the
 * run.
 */
#include "minigames/scream_chicken/chickenfly/ChickenFlySceneBuilder.h"

#include <string>

#include "core/LevelName.h"
#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/MicrophoneInput.h"
#include "core/kits/SceneKit.h"
#include "core/kits/SoundAll.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseHighscore.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/scream_chicken/chickenfly/ChickenFly.h"
#include "minigames/scream_chicken/chickenfly/ChickenSkin.h"
#include "minigames/scream_chicken/chickenfly/EggSpawn.h"
#include "minigames/scream_chicken/chickenfly/FlyManager.h"
#include "minigames/scream_chicken/chickenfly/MapLoop.h"
#include "minigames/scream_chicken/chickenfly/SideView.h"
#include "minigames/scream_chicken/chickenfly/UIHighscore.h"
#include "minigames/scream_chicken/chickenfly/UIMicChicken.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

const Color kInk = {0.2f, 0.15f, 0.1f, 1};
// The order matters: a model's index here is also its index in chickenAlls and in the chooser's
// spriteSkin, and FlyManager::ChangeAnimal uses the chooser's pick as that index. A new model also
// needs its own sprite and an icon sprite registered below.
const char* kModels[] = {"ChickenFly_Chicken", "ChickenFly_Hen"};

void RegisterSprites(engine::Engine& engine) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    SceneKit::UnitSprite(library, kModels[0], {0.9f, 0.8f}, {1.0f, 0.88f, 0.3f, 1});
    SceneKit::UnitSprite(library, kModels[1], {0.9f, 0.8f}, {0.95f, 0.93f, 0.88f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_ChickenIcon", {2.4f, 2.1f}, {1.0f, 0.88f, 0.3f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_HenIcon", {2.4f, 2.1f}, {0.95f, 0.93f, 0.88f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_Grass", {7.0f, 4.0f}, {0.45f, 0.7f, 0.3f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_GrassSeam", {0.08f, 4.0f}, {0.35f, 0.55f, 0.22f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_Egg", {0.5f, 0.62f}, {0.98f, 0.95f, 0.85f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_Wind", {1.2f, 0.25f}, {1, 1, 1, 0.6f});
    SceneKit::UnitSprite(library, "ChickenFly_Stun", {0.7f, 0.25f}, {1.0f, 0.9f, 0.3f, 1});
    SceneKit::UnitSprite(library, "ChickenFly_Explo", {1.6f, 1.6f}, {1.0f, 0.6f, 0.2f, 0.6f});
}

// The sorting orders used here stack the picture from back to front: grass 2, tile seams 3,
// explosion 8, wind 9, chicken 10, stun 11, egg 12.
engine::SpriteRenderer* Draw(SceneObject* obj, const std::string& sprite, int order) {
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::SpriteLibrary::Load(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// A picture of a point of the flight, drawn side-on.
SceneObject* View(SceneObject* parent, const std::string& name, SceneObject* source,
                  const std::string& sprite, engine::Vector2 offset, int order) {
    SceneObject* obj = parent->CreateChild(name);
    auto* view = obj->AddComponent<SideView>();
    view->source = source;
    view->offset = offset;
    Draw(obj, sprite, order);
    return obj;
}

// Returns a function that builds the model later under a given parent, so that a new look can
// replace the old one at any time. The lambda keeps just the pointer to the sprite name, which
// stays valid because the names in kModels are string literals.
FlyManager::ModelBuilder Model(const char* sprite) {
    return [sprite](engine::Transform* parent) {
        SceneObject* obj = parent->gameObject()->CreateChild("ChickenSkin");
        auto* skin = obj->AddComponent<ChickenSkin>();
        skin->aniChicken = obj->AddComponent<engine::Animator>();
        // The model is the source of its own picture, so the picture follows the sway holder and
        // the flier above it.
        View(obj, "Visual", obj, sprite, {0, 0.4f}, 10);
        SceneObject* point = obj->CreateChild("PointMongGa");
        // The egg leaves from here: a little above the model's origin and behind it, since forward
        // is positive z.
        point->transform()->setLocalPosition({0, 0.2f, -0.45f});
        skin->pointMongGa = point;
        return skin;
    };
}

// Creates the flier, the camera point, the effects, the egg and the ground as children of one
// Flight root. The effects are siblings of the flier, not its children, and follow it through
// their view's source. The manager's fields are filled along the way, and the flier is returned
// for the caller to store.
ChickenFly* BuildFlight(engine::Scene& scene, FlyManager* m) {
    SceneObject* root = scene.CreateObject("Flight");
    SceneObject* cameraPoint = root->CreateChild("PointCamera");
    SceneObject* flierObj = root->CreateChild("ChickenFly");
    auto* flier = flierObj->AddComponent<ChickenFly>();
    flier->pointCamera = cameraPoint;
    // The model hangs from this holder and not from the flier itself, so swaying leaves alone the
    // flier's own height, which the ceiling and landing tests read.
    SceneObject* sway = flierObj->CreateChild("Sway");
    flier->doMoveZicZac = sway;
    // Moves the holder up by 0.25 and back without end. ChickenFly restarts and pauses this same
    // tween at the ceiling, so it has to outlive each pause.
    flier->swayTween = engine::Tweens::DOLocalMove(sway->transform(), {0, 0.25f, 0}, 0.35f)
                           .SetEase(engine::Ease::InOutQuad)
                           .SetLoops(-1, engine::LoopType::Yoyo)
                           .SetAutoKill(false);
    // The sway waits until ChickenFly::Fly finds the flier above its ceiling.
    flier->swayTween.Pause();
    for (const char* sprite : kModels) m->chickenAlls.push_back(Model(sprite));
    // The first model is built at once, so a run that skips the chooser still has a chicken.
    m->chickenSkin = m->chickenAlls[0](sway->transform());
    m->fxWind = View(root, "FxWind", flierObj, "ChickenFly_Wind", {-1.0f, 0.5f}, 9);
    // Shown by FlyManager::StartFly and hidden again by EndFly; the other two effects appear in
    // EndFly.
    m->fxWind->SetActive(false);
    m->fxStun = View(root, "FxStun", flierObj, "ChickenFly_Stun", {0, 1.1f}, 11);
    m->fxStun->SetActive(false);
    m->fxExplo = View(root, "FxExplo", flierObj, "ChickenFly_Explo", {0, 0.4f}, 8);
    m->fxExplo->SetActive(false);

    SceneObject* egg = root->CreateChild("EggSpawn");
    auto* eggSpawn = egg->AddComponent<EggSpawn>();
    egg->AddComponent<engine::SphereCollider>()->setRadius(0.3f);
    auto* body = egg->AddComponent<engine::Rigidbody>();
    body->setMass(1.0f);
    eggSpawn->rgEgg = body;
    // Starts almost invisible, and SpawnEgg grows it from this scale to its final one.
    egg->transform()->setLocalScale({0.01f, 0.01f, 0.01f});
    View(egg, "Visual", egg, "ChickenFly_Egg", {0, 0}, 12);
    // Stays inactive until the landing, so the body does not fall during the flight.
    egg->SetActive(false);
    m->eggSpawn = eggSpawn;

    SceneObject* ground = root->CreateChild("MapLoop");
    ground->AddComponent<MapLoop>()->flier = flier;
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->setSize({6, 1, MapLoop::kTileLength * 3});
    // A box 1 high centred at -0.5 has its top at 0, the height at which ChickenFly::Fall lands.
    box->setCenter({0, -0.5f, 0});
    // Lays three tiles side by side, centred one tile length behind, at and ahead of the ground
    // object, to cover the same length as the box. Each seam sits half a tile before its tile's
    // centre, on the border between two tiles.
    for (int i = -1; i <= 1; ++i) {
        float x = MapLoop::kTileLength * static_cast<float>(i);
        View(ground, std::string("Tile").append(std::to_string(i + 1)), ground, "ChickenFly_Grass",
             {x, -2.0f}, 2);
        View(ground, std::string("Edge").append(std::to_string(i + 1)), ground, "ChickenFly_GrassSeam",
             {x - MapLoop::kTileLength * 0.5f, -2.0f}, 3);
    }

    SceneObject* cam = scene.CreateObject("ChickenFlyCamera");
    cam->setTag("MainCamera");
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = ChickenFlySceneBuilder::kOrthoSize;
    camera->backgroundColor = {0.7f, 0.88f, 1.0f, 1};
    auto* follow = cam->AddComponent<SideView>();
    // The camera follows the camera point, of which ChickenFly changes just the depth, so the view
    // slides sideways but does not bob with the flier's height.
    follow->source = cameraPoint;
    follow->offset = {1.5f, 3.0f};
    follow->z = -10.0f;
    // This is the follow offset at depth 0, so the camera already stands in the right place before
    // SideView first moves it.
    cam->transform()->setPosition({1.5f, 3.0f, -10.0f});
    return flier;
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = kInk) {
    engine::Text* label = UiFactory::AddLabel(parent, name, at, text, size);
    label->color = color;
    return label;
}

// Builds the score labels, the microphone meter, the song label and the start button, and hands
// each part to the manager or to the component that updates it.
void BuildHud(SceneObject* canvas, FlyManager* m) {
    SceneObject* scores = UiFactory::AddPanel(canvas, "UIHighscore", UiPlacement::Stretch());
    auto* hud = scores->AddComponent<UIHighscore>();
    hud->txtScoreNow =
        Label(scores, "TxtScoreNow", UiPlacement::At({0.5f, 1}, {0, -330}, {600, 190}), "0", 160);
    hud->txtHighscore =
        Label(scores, "TxtHighscore", UiPlacement::At({0.5f, 1}, {0, -500}, {600, 80}), "BEST 0", 56);
    m->uIHighscore = hud;

    SceneObject* meter = UiFactory::AddPanel(canvas, "UIMicChicken", UiPlacement::Stretch());
    auto* mic = meter->AddComponent<UIMicChicken>();
    UiFactory::AddImage(meter, "MicBar", UiPlacement::At({1, 0.5f}, {-90, 100}, {70, 520}),
                        Color(0.2f, 0.2f, 0.3f, 0.6f))
        ->raycastTarget = false;
    // The fill is 16 smaller than the bar in both directions, which leaves an even border of 8
    // around it. It starts empty and grows vertically with the fill amount.
    engine::Image* fill = UiFactory::AddImage(
        meter, "ImgMic", UiPlacement::At({1, 0.5f}, {-90, 100}, {54, 504}), Color(0.95f, 0.45f, 0.3f, 1));
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Vertical;
    fill->setFillAmount(0.0f);
    fill->raycastTarget = false;
    mic->imgMic = fill;
    mic->warningMessage = Label(meter, "WarningMessage", UiPlacement::Center({0, 300}, {1000, 90}),
                                "Allow the microphone to fly", 50, Color(0.85f, 0.2f, 0.2f, 1))
                              ->gameObject();
    // Hidden until the player refuses the microphone permission.
    mic->warningMessage->SetActive(false);
    m->uIMicChicken = mic;

    m->objSong = Label(canvas, "ObjSong", UiPlacement::At({0, 1}, {200, -620}, {260, 100}), "LA LA LA", 52,
                       Color(0.5f, 0.3f, 0.8f, 1))
                     ->gameObject();
    // The tap comes long after this build, so the button's callback keeps a Ref and tests it
    // before use.
    engine::Ref<FlyManager> self = m;
    engine::Button* start = UiFactory::AddButton(
        canvas, "ObjSingToPlay", UiPlacement::Center({0, -700}, {720, 170}), "TAP, THEN SHOUT TO FLY!",
        [self] {
            if (self) self->StartGame();
        },
        Color(1.0f, 0.75f, 0.3f, 1));
    m->objSingToPlay = start->gameObject();
    // FlyManager::BeginGame shows the button, and StartFly hides it at the first loud shout.
    m->objSingToPlay->SetActive(false);
    engine::Tweens::DOScale(start->transform(), 1.08f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void ChickenFlySceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The scene is wired between this call and EndActivationBatch. FlyManager::Start reads the
    // score labels and the chooser, which are set close to the end, so new wiring belongs inside
    // the batch too.
    engine.BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SceneObject* managerObj = scene.CreateObject("FlyManager");
    auto* m = managerObj->AddComponent<FlyManager>();
    auto* mic = managerObj->AddComponent<MicrophoneInput>();
    auto* source = managerObj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    mic->audioSource = source;
    m->microphoneInput = mic;
    m->microInput = mic;
    auto* sounds = managerObj->AddComponent<SoundAll>();
    auto* fx = scene.CreateObject("SoundAll")->AddComponent<engine::AudioSource>();
    fx->playOnAwake = false;
    sounds->fxSound = fx;
    engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine);
    // FlyManager::EndFly picks its sound with Range(0, 2), so that range and this list of two
    // clips must change together.
    for (const char* clip : {"ChickenFly_EggPop", "ChickenFly_EggCluck"})
        sounds->audioClips.push_back(clips.Get(clip));
    m->soundAll = sounds;
    m->chickenFly = BuildFlight(scene, m);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "ChickenFlyCanvas");
    BuildHud(canvas, m);
    m->uILoseHighscore = Pelican::BuildUILoseHighscore(canvas);
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // The icon name is the model name plus "Icon": "ChickenFly_Hen" gives "ChickenFly_HenIcon", as
    // registered in RegisterSprites.
    for (const char* model : kModels)
        chooser->spriteSkin.push_back(library.Get(std::string(model).append("Icon")));
    // Matches the model that BuildFlight has already put on the flier.
    chooser->startChoose = 0;
    chooser->textVideo = "video_skin_chicken_fly";
    m->uIChooseSkinAll = chooser;
    // Chicken fly has no level value of its own, so it plays under the family's;
    // FlyManager::EndRoutine later reads this field to decide which minigame earns the star.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        gm->CurrentMinigamePlaying = LEVEL_NAME::LVL_SCREAM_CHICKEN;
    engine.EndActivationBatch();
}
