/*
 * Builds the objects the tap-timing games share: config, camera, track, racers, judgement words,
 * and the lobby, tutorial, score and result screens. The builders hand their results over through
 * fields of the manager and the racers, so the order of calls matters. Racers must be in the
 * manager's list before the race canvas and the score board are built, and the level control must
 * be set before BuildScreens(). BuildContinuePopUp() then looks up the sub-canvas that
 * BuildScreens() made. Panels that belong to a later phase are left inactive for the manager or
 * its games to show.
 */
#include "minigames/tap_timing/core/TapTimingSceneKit.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game/LevelManager.h"
#include "core/kits/LabelBackdrop.h"
#include "core/kits/ParticlePool.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundData.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UILoseNormal.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/tap_timing/core/AnimalCatalogue.h"
#include "minigames/tap_timing/core/Character.h"
#include "minigames/tap_timing/core/CharacterBot.h"
#include "minigames/tap_timing/core/CharacterName.h"
#include "minigames/tap_timing/core/ChoosThemeUI.h"
#include "minigames/tap_timing/core/ChooseAnimal.h"
#include "minigames/tap_timing/core/ConfigManager.h"
#include "minigames/tap_timing/core/Const.h"
#include "minigames/tap_timing/core/FocusObjectTut.h"
#include "minigames/tap_timing/core/GamePlayText.h"
#include "minigames/tap_timing/core/Player.h"
#include "minigames/tap_timing/core/PopUp.h"
#include "minigames/tap_timing/core/ProjectileLauncher.h"
#include "minigames/tap_timing/core/TapTimingManager.h"

namespace MiniGame::HorseRacing::TapTimingSceneKit {

using engine::Color;
using engine::PrimitiveType;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector3;

namespace {

constexpr const char* kHitBurst = "TapTiming/HitBurst";
constexpr const char* kCoinBurst = "TapTiming/CoinBurst";

// Registers a one-shot particle template under `path`. An existing registration is kept, so
// calling it again for another scene is harmless and a different colour then has no effect.
void Burst(engine::Engine& engine, const char* path, Color color) {
    if (engine.templates().Has(path)) return;
    // The colour is captured by value because the factory runs later, after Burst() has returned.
    engine.templates().Register(path, [color](engine::Engine& e, engine::Transform* parent) {
        SceneObject* o = e.CreateObject("Burst", parent);
        auto* ps = o->AddComponent<engine::ParticleSystem>();
        ps->looping = false;
        ps->playOnAwake = false;
        ps->duration = 0.3f;
        ps->startLifetime = 0.5f;
        ps->startSpeed = 4.0f;
        ps->startSize = 0.3f;
        ps->startColor = color;
        // With no steady emission and no looping, the particles come from the burst list alone.
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {{0.0f, 16, 1, 0.01f}};
        return o;
    });
}

engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size, Color color = Color::white()) {
    engine::Text* t = UiFactory::AddLabel(parent, name, at, text, size);
    // Text ignores the pointer, so a tap on a label reaches the button or panel behind it.
    t->raycastTarget = false;
    t->color = color;
    return t;
}

}  // namespace

void RegisterParticles(engine::Engine& engine) {
    Burst(engine, kHitBurst, Color(1.0f, 0.92f, 0.2f, 1));
    Burst(engine, kCoinBurst, Color(1.0f, 0.8f, 0.1f, 1));
    // The shortcuts refer to the same path strings as the templates registered above, so a changed
    // path has to stay shared through the constants.
    ParticlePool::Shortcut(ParticleType::Hit, kHitBurst);
    ParticlePool::Shortcut(ParticleType::GainCoin, kCoinBurst);
}

void AddMusic(TapTimingManager* manager, const std::string& clip) {
    auto* music = manager->gameObject()->AddComponent<engine::AudioSource>();
    // Playback is left to the manager's PlayMusic(), which checks the player's sound setting
    // first; playing on awake would bypass that check.
    music->playOnAwake = false;
    music->loop = true;
    music->clip = engine::AudioClipLibrary::Of(manager->engine()).Get(clip);
    manager->audioSource = music;
}

// Joins a stem and an index, so "Ring" and 3 give "Ring3".
std::string Numbered(const char* stem, int i) {
    std::string s = stem;
    s.append(std::to_string(i));
    return s;
}

void BuildConfig(engine::Scene& scene, HandObjectFactory handObject) {
    auto* config = scene.CreateObject("ConfigManager")->AddComponent<ConfigManager>();
    // The factory is moved into the catalogue, so `handObject` must not be used after this call.
    config->characterData = BuildAnimalCatalogue(scene.engine(), std::move(handObject));
}

void BeginScene(engine::Scene& scene, const std::vector<std::pair<SoundEffect, const char*>>& effects,
                HandObjectFactory handObject) {
    // The batch is opened here and still open on return, so ending it is up to the code that
    // builds the rest of the scene.
    scene.engine().BeginActivationBatch();
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();
    SoundManager::Build(scene, effects);
    BuildConfig(scene, std::move(handObject));
}

// Registers the template of a ball or fruit that the launchers throw. As with the bursts, a path
// already registered keeps its first template, along with that one's size and colour.
void RegisterThrownTarget(engine::Engine& engine, const char* path, const char* name,
                          MiniGame::ValdekJO::PoolType type, float size, Color color) {
    if (engine.templates().Has(path)) return;
    // The name is copied into a string because the factory outlives this call and the caller's
    // pointer might not.
    const std::string objectName = name;
    engine.templates().Register(
        path, [objectName, type, size, color](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject(objectName, parent);
            // Thrown targets carry the same tag as the rings on the ground, so code that tests for
            // that tag treats both alike.
            o->setTag(Const::RING_TRIGGER_TAG);
            o->AddComponent<Fruit>()->poolType = type;
            auto* body = o->AddComponent<engine::Rigidbody>();
            // The launch velocity is worked out for a body that falls; without gravity the shot
            // would keep climbing instead of arcing.
            body->setUseGravity(true);
            auto* sphere = o->AddComponent<engine::SphereCollider>();
            // The collider radius is fixed, while `size` changes only the visible sphere. A bigger
            // look therefore doesn't make the target easier to touch.
            sphere->setRadius(0.3f);
            sphere->setIsTrigger(true);
            SceneKit::Block(e, "Look", o->transform(), {0, 0, 0}, {size, size, size}, color,
                            PrimitiveType::Sphere);
            return o;
        });
}

SceneObject* AddRing(engine::Engine& e, engine::Transform* lane, int index, float z, Color disc) {
    SceneObject* ring = e.CreateObject(Numbered("Ring", index), lane);
    ring->setTag(Const::RING_TRIGGER_TAG);
    ring->transform()->setLocalPosition({0, 0, z});
    auto* box = ring->AddComponent<engine::BoxCollider>();
    // The trigger reaches from the ground to 2 units up and 1.2 units before and behind the ring's
    // centre. A ring at z 10 therefore covers lane positions 8.8 to 11.2. Changing the depth
    // changes how early and how late a racer is in contact with the ring.
    box->setSize({1.6f, 2.0f, 2.4f});
    box->setCenter({0, 1.0f, 0});
    box->setIsTrigger(true);
    SceneKit::Block(e, "Disc", ring->transform(), {0, 0.02f, 0}, {1.9f, 0.02f, 1.9f}, disc,
                    PrimitiveType::Cylinder);
    return ring;
}

engine::Camera* BuildCamera(engine::Scene& scene, const std::string& name, Vector3 at, Vector3 euler,
                            Color background) {
    SceneObject* cam = scene.CreateObject(name);
    cam->setTag("MainCamera");
    cam->transform()->setPosition(at);
    cam->transform()->setEulerAngles(euler);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = false;
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = background;
    return camera;
}

// Lists positions from `first` up to and including `last`: 10, 5, 22 gives 10, 15 and 20. A
// `first` beyond `last` gives an empty list. The step must be positive, or the loop would not
// advance towards its end.
std::vector<float> Spaced(float first, float step, float last) {
    std::vector<float> z;
    for (float v = first; v <= last; v += step) z.push_back(v);
    return z;
}

void BuildRoadside(engine::Engine& e, engine::Transform* root, int rows, float firstZ, float fenceZ,
                   float length, Color side, Color tree, bool snow) {
    for (int i = 0; i < rows; ++i) {
        // Rows stand 18 units apart, so with firstZ 10 the third row is at z 46.
        float z = firstZ + 18.0f * static_cast<float>(i);
        // The trees stand outside the lane edges at -4.5 and 7.5. Both pairs are centred on x 1.5,
        // where BuildFinishLine() also puts its line, so the three have to be moved together.
        for (float x : {-8.0f, 11.0f}) {
            SceneObject* t = e.CreateObject(Numbered("Tree", i), root);
            t->transform()->setLocalPosition({x, 0, z});
            SceneKit::Block(e, "Trunk", t->transform(), {0, 0.7f, 0}, {0.4f, 0.7f, 0.4f},
                            Color(0.45f, 0.3f, 0.15f, 1), PrimitiveType::Cylinder);
            SceneKit::Block(e, "Crown", t->transform(), {0, 2.0f, 0}, {1.8f, 1.8f, 1.8f}, tree,
                            PrimitiveType::Sphere);
            if (snow)
                SceneKit::Block(e, "Cap", t->transform(), {0, 2.7f, 0}, {1.2f, 0.6f, 1.2f}, Color(1, 1, 1, 1),
                                PrimitiveType::Sphere);
        }
    }
    // The lane edges.
    for (float x : {-4.5f, 7.5f})
        SceneKit::Block(e, "Fence", root, {x, 0.3f, fenceZ}, {0.2f, 0.6f, length}, side);
}

SceneObject* BuildThemeQuestion(SceneObject* lobby, const std::string& question, bool isRacing) {
    // Under the lobby's title and level, which it would otherwise cover.
    SceneObject* panel = UiFactory::AddImage(lobby, "ChoosThemeUI", UiPlacement::Center({0, 180}, {760, 300}),
                                             Color(0.1f, 0.15f, 0.3f, 0.75f))
                             ->gameObject();
    UiFactory::AddLabel(panel, "Question", UiPlacement::Center({0, 70}, {720, 90}), question, 52)
        ->raycastTarget = false;
    auto* theme = panel->AddComponent<ChoosThemeUI>();
    theme->isRacing = isRacing;
    // Neither button gets a click handler here; both are handed to the component through its
    // fields.
    theme->chooseThemeButton =
        UiFactory::AddButton(panel, "BtnYes", UiPlacement::Center({-170, -60}, {300, 120}), "YES", {},
                             Color(0.3f, 0.75f, 0.45f, 1));
    theme->noButton = UiFactory::AddButton(panel, "BtnNo", UiPlacement::Center({170, -60}, {300, 120}), "NO",
                                           {}, Color(0.6f, 0.6f, 0.7f, 1));
    return panel;
}

SceneObject* BuildFinishLine(engine::Scene& scene, float z, Color banner) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject("Finish");
    o->setTag("Finish");
    o->transform()->setPosition({1.5f, 0, z});
    auto* box = o->AddComponent<engine::BoxCollider>();
    // Centred on x 1.5, the 14 units reach from -5.5 to 8.5, one unit past each lane edge, so
    // racers on any lane between the edges cross the trigger. A trigger lets them pass through
    // instead of stopping them.
    box->setSize({14, 4, 1});
    box->setCenter({0, 1.5f, 0});
    box->setIsTrigger(true);
    // Twelve one-unit tiles centred from -5.5 to 5.5 fill the span from -6 to 6 between the posts,
    // alternating dark and white.
    for (int i = 0; i < 12; ++i)
        SceneKit::Block(e, Numbered("Check", i), o->transform(), {-5.5f + static_cast<float>(i), 0.03f, 0},
                        {1, 0.03f, 1}, i % 2 == 0 ? Color(0.1f, 0.1f, 0.1f, 1) : Color(1, 1, 1, 1));
    for (float x : {-6.5f, 6.5f})
        SceneKit::Block(e, "Post", o->transform(), {x, 2, 0}, {0.3f, 2, 0.3f}, Color(1, 1, 1, 1),
                        PrimitiveType::Cylinder);
    SceneKit::Block(e, "Banner", o->transform(), {0, 4, 0}, {13.6f, 0.8f, 0.2f}, banner);
    return o;
}

// Builds a racer of either type with its body, trigger, ground circles, animal models and boost
// glow, and stores the parts in the racer's fields. Only the tag and the component depend on T;
// the judgement word, name label and score entry are added by other builders afterwards.
template <typename T>
T* BuildRacer(engine::Scene& scene, const std::string& name, Vector3 at) {
    engine::Engine& e = scene.engine();
    SceneObject* o = scene.CreateObject(name);
    o->setTag(std::is_same_v<T, Player> ? "Player" : "Actor");
    o->transform()->setPosition(at);
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    // With height, sideways position and rotation frozen and gravity off, z is the one direction
    // physics can move a racer in, which keeps it upright and on its lane.
    body->setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                         engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezePositionX);
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->setSize({0.8f, 1.6f, 0.8f});
    box->setCenter({0, 0.8f, 0});
    // As triggers, racers report contacts with rings, targets and the finish without being pushed
    // by them.
    box->setIsTrigger(true);
    T* racer = o->AddComponent<T>();
    SceneObject* circle = SceneKit::Block(e, "CircleOnGround", o->transform(), {0, 0.03f, 0},
                                          {1.6f, 0.02f, 1.6f}, Color::white(), PrimitiveType::Cylinder);
    SceneObject* inside = SceneKit::Block(e, "InsideCircle", circle->transform(), {0, 0.6f, 0},
                                          {0.6f, 1.0f, 0.6f}, Color::white(), PrimitiveType::Cylinder);
    racer->circleOnGround = circle->GetComponent<engine::MeshRenderer>();
    racer->insideCircle = inside->GetComponent<engine::MeshRenderer>();
    SceneObject* models = o->CreateChild("Models");
    racer->modelParent = models;
    // The models are added in the order of the AnimalRider values, so an animal's value is also
    // its index in characterModel. Only the first one starts visible; a different order would show
    // the wrong animal for a value.
    for (int i = 0; i < AnimalRiders::kFirstCatalogue; ++i) {
        SceneObject* bird = BuildAnimalModel(e, static_cast<AnimalRider>(i), models->transform());
        bird->SetActive(i == 0);
        racer->characterModel.emplace_back(bird);
    }
    SceneObject* glow =
        SceneKit::Block(e, "SpeedBoostEffect", o->transform(), {0, 0.8f, -0.9f}, {1.2f, 1.2f, 0.2f},
                        Color(1.0f, 0.85f, 0.2f, 0.6f), PrimitiveType::Sphere);
    glow->SetActive(false);
    racer->speedBoostEffect = glow;
    return racer;
}

// The template's body lives in this source file, so other files can link only against the types
// instantiated here. A new racer type needs its own line.
template Player* BuildRacer<Player>(engine::Scene&, const std::string&, Vector3);
template CharacterBot* BuildRacer<CharacterBot>(engine::Scene&, const std::string&, Vector3);

// Creates the word shown for a racer's judged tap, with a smaller score text beside it, and links
// word and racer to each other. Both texts start empty. The racer must not be null, as its object
// name is read at once.
void BuildJudgementWord(SceneObject* canvas, Character* racer, engine::Camera* camera) {
    SceneObject* holder = UiFactory::AddPanel(canvas, racer->gameObject()->name() + "Word",
                                              UiPlacement::Center({0, 0}, {420, 120}));
    auto* word = holder->AddComponent<GamePlayText>();
    word->gameplayText = Label(holder, "Text", UiPlacement::Center({0, 0}, {420, 120}), "", 64);
    word->player1Transform = racer->gameObject();
    word->camera = camera;
    word->rectTransform = holder->GetComponent<engine::RectTransform>();
    // The score text is a child of the word's holder, so it moves along when the holder is moved.
    SceneObject* plus = UiFactory::AddPanel(holder, "Plus", UiPlacement::Center({140, 44}, {120, 80}));
    auto* add = plus->AddComponent<AddScoreText>();
    add->gameplayText = Label(plus, "Text", UiPlacement::Stretch(), "", 44, Color(1, 0.92f, 0.2f, 1));
    word->scoreText = add;
    racer->gamePlayText = word;
}

void BuildNameLabel(CharacterBot* bot, engine::Camera* camera) {
    // A null bot is accepted, so callers can pass the result of a failed lookup.
    if (!bot) return;
    SceneObject* label = bot->gameObject()->CreateChild("NameLabel");
    // As a child of the bot, the label follows it 2.3 units above its origin.
    label->transform()->setLocalPosition({0, 2.3f, 0});
    auto* text = label->AddComponent<engine::TextMeshWorld>();
    text->fontSize = 48.0f;
    text->color = Color(0.08f, 0.08f, 0.14f, 1);  // dark ink reads on the grass and on the snow
    bot->nameLabel = text;
    auto* facing = label->AddComponent<CharacterName>();
    if (camera) facing->cameraTransform = camera->gameObject();
}

// Fills in most of the manager's UI fields and returns the lobby panel, to which callers can add
// their own parts. The manager's level control is read twice here, for the lobby's level label and
// for the lose screen; if it is set later, neither is linked.
SceneObject* BuildScreens(SceneObject* canvas, TapTimingManager* m, const std::string& title,
                          const std::string& hint, const std::string& focusHint) {
    // The lobby: the title, the level and the tap-to-play button.
    SceneObject* lobby = UiFactory::AddPanel(canvas, "LobbyUI");
    // On the track and the grass behind them, the lobby's words each have a band of their own.
    LabelBackdrop::Add(Label(lobby, "Title", UiPlacement::At({0.5f, 1}, {0, -330}, {1000, 140}), title, 96,
                             Color(1, 0.95f, 0.5f, 1)));
    engine::Text* level =
        Label(lobby, "TxtLevel", UiPlacement::At({0.5f, 1}, {0, -460}, {600, 90}), "LEVEL 1", 64);
    LabelBackdrop::Add(level);
    if (m->levelControl) m->levelControl->levelText = level;
    LabelBackdrop::Add(Label(lobby, "Hint", UiPlacement::At({0.5f, 0}, {0, 560}, {1000, 90}), hint, 44));
    // The manager attaches StartGame() to this button in its Awake(), and only if the field is
    // already set, so this must run before then.
    m->tapToPlay =
        UiFactory::AddButton(lobby, "BtnTapToPlay", UiPlacement::At({0.5f, 0}, {0, 380}, {640, 170}),
                             "TAP TO PLAY", {}, Color(0.95f, 0.55f, 0.15f, 1));
    m->LobbyUI = lobby;

    SceneObject* start = UiFactory::AddPanel(canvas, "StartText", UiPlacement::Center({0, 300}, {800, 200}));
    Label(start, "Text", UiPlacement::Stretch(), "GO!", 150, Color(1, 0.9f, 0.2f, 1));
    auto* cue = start->AddComponent<engine::AudioSource>();
    cue->playOnAwake = false;
    cue->clip = engine::AudioClipLibrary::Of(canvas->engine()).Get("TapTiming_StartCue");
    m->startCue = cue;
    // Hidden until StartGame() shows it; CheckGameStart() hides it again a second later.
    start->SetActive(false);
    m->startText = start;

    // The tutorial panel: tapping anywhere on it closes it (the tap is judged too).
    engine::Button* panel =
        UiFactory::AddButton(canvas, "TutorialPanel", UiPlacement::Stretch(), "", {}, Color(0, 0, 0, 0.25f));
    // Above the racers and the games' boards and decks, where nothing of the game sits under it.
    LabelBackdrop::Add(Label(panel->gameObject(), "Text", UiPlacement::Center({0, 420}, {1000, 140}),
                             "TAP NOW!", 110, Color(1, 0.92f, 0.2f, 1)));
    // The button can outlive the manager, so the listener holds a Ref and tests it.
    engine::Ref<TapTimingManager> self = m;
    panel->onClick.AddListener([self] {
        if (self) self->ShowTut(false);
    });
    panel->gameObject()->SetActive(false);
    m->tutorialPanel = panel->gameObject();

    // The focus overlay of the tutorial's start.
    SceneObject* focusRoot = UiFactory::AddPanel(canvas, "FocusTut");
    auto* focus = focusRoot->AddComponent<FocusObjectTut>();
    engine::Image* shade =
        UiFactory::AddImage(focusRoot, "Focus", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    shade->material = std::make_shared<engine::Material>("FocusHole");
    // The shade and the focus component are given the same material, so what the component changes
    // on it shows on the shade.
    focus->focusMaterial = shade->material;
    focus->focus = shade->gameObject();
    // The shade, its text and the whole overlay each start inactive. On level 0 the manager
    // activates the overlay's root and then calls ShowTutFocus() with the game's delay.
    shade->gameObject()->SetActive(false);
    SceneObject* tutText =
        Label(focusRoot, "TutText", UiPlacement::Center({0, 200}, {1000, 260}), focusHint, 56)->gameObject();
    tutText->SetActive(false);
    focus->tutText = tutText;
    engine::Ref<FocusObjectTut> focusRef = focus;
    // The button belongs to the darkened overlay: it shows when the focus does, after the delay.
    focus->tutButton = UiFactory::AddButton(
        shade->gameObject(), "BtnTut", UiPlacement::Center({0, -80}, {420, 150}), "OK",
        [focusRef] {
            if (focusRef) focusRef->TurnOffTut();
        },
        Color(0.3f, 0.75f, 0.45f, 1));
    focusRoot->SetActive(false);
    m->focusTut = focus;

    m->fadingPanel = UiFactory::AddImage(canvas, "FadingPanel", UiPlacement::Stretch(), Color(1, 1, 1, 0.15f))
                         ->gameObject();
    // The panel spans the whole canvas and would otherwise catch taps meant for what lies beneath
    // it.
    m->fadingPanel->GetComponent<engine::Image>()->raycastTarget = false;
    m->fadingPanel->SetActive(false);

    // BuildContinuePopUp() finds this sub-canvas by the name "Screens", and the loading panel
    // below by "LoadingPanel", so the names have to change in both places.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 10);
    m->winUI = Pelican::BuildUIGameWin(screens);
    m->loseUI = Pelican::BuildUILoseNormal(screens);
    if (m->loseUI) m->loseUI->levelControl = m->levelControl;

    SceneObject* loading =
        UiFactory::AddImage(screens, "LoadingPanel", UiPlacement::Stretch(), Color(0.1f, 0.1f, 0.2f, 1))
            ->gameObject();
    Label(loading, "Text", UiPlacement::Center({0, 0}, {800, 120}), "LOADING...", 72);
    loading->SetActive(false);
    // LoadNextScene() shows this panel before the reload.
    m->loadingPanel = loading;
    return lobby;
}

// Builds the hidden popup and returns it without a strategy. PopUp::Start() searches the popup's
// own object, so the caller adds the game's strategy component there, or assigns popUpStrategy,
// before Start() runs.
PopUp* BuildContinuePopUp(SceneObject* canvas) {
    engine::Transform* screensT = canvas->transform()->Find("Screens");
    // Without BuildScreens() beforehand there is no sub-canvas, and the popup goes straight onto
    // the given canvas.
    SceneObject* screens = screensT ? screensT->gameObject() : canvas;
    SceneObject* root =
        UiFactory::AddImage(screens, "PopUp", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f))->gameObject();
    SceneObject* window = UiFactory::AddImage(root, "Window", UiPlacement::Center({0, 0}, {860, 700}),
                                              Color(0.98f, 0.95f, 0.88f, 1))
                              ->gameObject();
    Label(window, "Title", UiPlacement::Center({0, 190}, {780, 120}), "KEEP GOING?", 72,
          Color(0.2f, 0.2f, 0.3f, 1));
    auto* popUp = root->AddComponent<PopUp>();
    popUp->continueButton =
        UiFactory::AddButton(window, "BtnContinue", UiPlacement::Center({0, -140}, {460, 150}), "CONTINUE",
                             {}, Color(0.3f, 0.75f, 0.45f, 1));
    if (engine::Transform* loading = screens->transform()->Find("LoadingPanel"))
        root->transform()->SetSiblingIndex(loading->GetSiblingIndex());
    root->SetActive(false);
    return popUp;
}

void BuildScoreBoard(SceneObject* gameplayUI, TapTimingManager* m, const std::vector<std::string>& names) {
    SceneObject* board =
        UiFactory::AddPanel(gameplayUI, "ScoreBoard", UiPlacement::At({0.5f, 1}, {0, -300}, {1040, 130}));
    const int n = static_cast<int>(m->characters.size());
    // Four racers get 260 units each; an empty list counts as one, which avoids dividing by zero.
    const float width = 1040.0f / static_cast<float>(n > 0 ? n : 1);
    for (int i = 0; i < n; ++i) {
        Character* c = m->characters[static_cast<size_t>(i)].get();
        std::string name = "Score";
        name.append(std::to_string(i));
        SceneObject* entry =
            UiFactory::AddImage(
                board, name,
                UiPlacement::At({0, 0.5f}, {width * static_cast<float>(i) + 8.0f, 0}, {width - 16, 120}),
                Color(0.1f, 0.1f, 0.2f, 0.6f))
                ->gameObject();
        engine::Image* icon =
            UiFactory::AddImage(entry, "Icon", UiPlacement::At({0, 0.5f}, {15, 0}, {80, 80}), "");
        icon->raycastTarget = false;
        // A names list shorter than the racers leaves the remaining labels empty.
        const std::string who = static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : "";
        // With four racers the text is 260 - 16 - 110 = 134 wide. Starting at 100, it ends at 234,
        // 10 units before the entry's right edge.
        const float textW = width - 16.0f - 110.0f;
        // Placements pivot on their anchor (the left edge): the icon, then the name over the score.
        const float textX = 100.0f;
        engine::Text* label =
            Label(entry, "Name", UiPlacement::At({0, 0.5f}, {textX, 30}, {textW, 44}), who, 30);
        engine::Text* score = Label(entry, "Text", UiPlacement::At({0, 0.5f}, {textX, -22}, {textW, 56}), "0",
                                    44, i == 0 ? Color(1, 0.92f, 0.2f, 1) : Color::white());
        if (c) {
            c->characterIcon = icon;
            c->scoreText = score;
            // Bots keep a reference to their name label, while the player's label just keeps the
            // text given here.
            if (auto* bot = dynamic_cast<CharacterBot*>(c)) bot->botName = label;
        }
        // An entry is added even for an empty racer slot, so characterScore keeps the same indices
        // as the racers. The manager relies on that when it hides the entries of racers it
        // removes.
        m->characterScore.emplace_back(entry);
    }
}

SceneObject* BuildRaceCanvas(engine::Scene& scene, const std::string& name, TapTimingManager* m,
                             engine::Camera* camera) {
    SceneObject* canvas = UiFactory::CreateCanvas(scene, name, -1);
    // The words are the canvas's first children, so panels added to it later draw over them.
    // Racers missing from the manager's list at this point get no word, and the list must hold no
    // empty slot.
    for (auto& c : m->characters) BuildJudgementWord(canvas, c.get(), camera);
    return canvas;
}

SceneObject* BuildGameplayUI(SceneObject* canvas, TapTimingManager* m,
                             const std::vector<std::string>& names) {
    SceneObject* gameplay = UiFactory::AddPanel(canvas, "GameplayUI");
    BuildScoreBoard(gameplay, m, names);
    // CheckGameStart() shows it when play begins.
    gameplay->SetActive(false);
    m->gameplayUI = gameplay;
    return gameplay;
}

void BuildFinishText(SceneObject* canvas, TapTimingManager* m, engine::Vector2 at, engine::Vector2 size,
                     int fontSize, Color color) {
    engine::Text* finish =
        UiFactory::AddLabel(canvas, "FinishText", UiPlacement::Center(at, size), "FINISH!", fontSize);
    finish->raycastTarget = false;
    finish->color = color;
    // Hidden until a game shows it; OpenWinUI() hides it again when the win screen opens.
    finish->gameObject()->SetActive(false);
    m->finishText = finish->gameObject();
}

// Connects the skin screen to the player: the ChooseAnimal component holds the screen, the level
// control, the lobby and a callback that sets the chosen animal. BuildConfig() should have run
// before, since the sprites come from the config's catalogue.
void BuildAnimalChooser(engine::Scene& scene, engine::SceneObject* canvas, LevelControl* level,
                        engine::SceneObject* lobby, Player* player, const std::string& videoKey,
                        const std::string& levelName) {
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(canvas);
    for (int i = 0; i < AnimalRiders::kCount; ++i)
        chooser->spriteSkin.push_back(
            ConfigManager::instance
                ? ConfigManager::instance->characterData.GetSprite(static_cast<AnimalRider>(i))
                : nullptr);
    chooser->textVideo = videoKey;
    // An empty name leaves the screen's own text in place.
    if (!levelName.empty()) chooser->textNameLvl = levelName;
    auto* choose = scene.CreateObject("ChooseAnimal")->AddComponent<ChooseAnimal>();
    choose->uIChooseSkinAll = chooser;
    choose->levelControl = level;
    choose->lobbyUI = lobby;
    // The callback may be called after the player is gone, so it keeps a Ref and does nothing in
    // that case.
    engine::Ref<Player> ref = player;
    choose->player = [ref](AnimalRider a) {
        if (ref) ref->SetAnimal(a);
    };
}

}  // namespace MiniGame::HorseRacing::TapTimingSceneKit
