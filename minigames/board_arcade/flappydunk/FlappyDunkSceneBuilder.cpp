/*
 * Builds the whole playable scene in code: camera, ball, course controller, floor and ceiling,
 * background, play-area UI and popups. Build is the entry point. It registers sprites, collision
 * layers and the heart burst first, because the builders below refer to them by name or number,
 * and then creates objects and passes raw pointers between them. The game manager, object pool,
 * ball and course are the shared hubs: the pool must exist before the edges and course that hold
 * it, and the ball before the camera follower and skin chooser. Button handlers hold weak-style
 * Ref handles and test them before calling a popup or the manager.
 */
#include "minigames/board_arcade/flappydunk/FlappyDunkSceneBuilder.h"

#include <memory>
#include <string>

#include "core/game/GameManager.h"
#include "core/game/LevelManager.h"
#include "core/kits/ParticlePool.h"
#include "core/kits/SceneKit.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/ui/CoreScreens.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UILoseHighscore.h"
#include "core/ui/UiRevive.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/board_arcade/common/SceneKit.h"
#include "minigames/board_arcade/flappydunk/BallController.h"
#include "minigames/board_arcade/flappydunk/CameraController.h"
#include "minigames/board_arcade/flappydunk/CheckLose.h"
#include "minigames/board_arcade/flappydunk/EndlessUIBackground.h"
#include "minigames/board_arcade/flappydunk/FlappyDunkPieces.h"
#include "minigames/board_arcade/flappydunk/GameController.h"
#include "minigames/board_arcade/flappydunk/GameManager.h"
#include "minigames/board_arcade/flappydunk/HeartFlyController.h"
#include "minigames/board_arcade/flappydunk/LosePopup.h"
#include "minigames/board_arcade/flappydunk/MenuPopup.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"
#include "minigames/board_arcade/flappydunk/ParticalBall.h"
#include "minigames/board_arcade/flappydunk/PausePopup.h"
#include "minigames/board_arcade/flappydunk/SpriteController.h"
#include "minigames/board_arcade/flappydunk/StartPopup.h"
#include "minigames/board_arcade/flappydunk/WinPopup.h"

namespace FlappyDunk::SamoLD {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;
using engine::Vector2;
using engine::Vector3;
using MiniGame::HorseRacing::SoundEffect;

const Color kPanelColor{0.1f, 0.12f, 0.25f, 0.95f};
const Color kButtonColor{0.98f, 0.55f, 0.2f, 1.0f};
const Color kSecondColor{0.35f, 0.45f, 0.75f, 1.0f};
// Shared by the ball and the camera's starting position, so moving the start keeps the two
// aligned.
const Vector3 kBallStart{0.0f, 0.0f, 0.0f};
// In world units. The collider, the hazard sensor and the ball's sprite sizes all derive from it,
// so changing it here rescales them together.
constexpr float kBallRadius = 0.45f;
// Order matters: RegisterSprites pairs each name with a colour by index, and BuildPlayArea copies
// the names to the manager in this order. Entry 0 is the image first shown beside the "0/3" text.
const char* const kHeartSprites[] = {"Hearts0_Heart", "Hearts1_Heart", "Hearts2_Heart", "Hearts3_Heart"};
const char* const kHeartBurst = "FlappyDunk/HeartBoom";

// Adds a text that ignores pointer hits, so a label lying over a button or panel does not swallow
// the tap meant for what is beneath it.
engine::Text* Label(SceneObject* parent, const std::string& name, const UiPlacement& at,
                    const std::string& text, int size) {
    engine::Text* label = UiFactory::AddLabel(parent, name, at, text, size);
    label->raycastTarget = false;
    return label;
}

// Ties each sound effect to a clip name, then hands the manager two callbacks so it can ask for
// sound and vibration without holding the engine itself.
void BuildSound(engine::Scene& scene, GameManager* gm) {
    engine::Engine& engine = scene.engine();
    MiniGame::HorseRacing::SoundManager::Build(
        scene, {
                   {SoundEffect::BallTap, "BallTap"},
                   {SoundEffect::FlappyDunkThroughRing, "FlappyDunkThroughRing"},
                   {SoundEffect::FlappyDunkGetItem, "FlappyDunkGetItem"},
                   {SoundEffect::LoseGame, "LoseGame"},
                   {SoundEffect::Contact, "Contact"},
                   {SoundEffect::BreakChain, "BreakChain"},
                   {SoundEffect::FireBoom, "FireBoom"},
               });
    gm->playSound = [](SoundEffect effect) { MiniGame::HorseRacing::SoundManager::PlaySound(effect); };
    // The lambda copies this pointer, so it does not depend on the local reference once this
    // function returns. The engine has to outlive the manager that stores the callback.
    engine::Engine* e = &engine;
    gm->vibrate = [e](int milliseconds) { Pelican::GameManager::Vibrate(*e, milliseconds); };
}

void RegisterHeartBurst(engine::Engine& engine) {
    // The template registry belongs to the engine, not to this scene, so the guard keeps a second
    // build from registering the same key again. The shortcut below is set on every build, whether
    // or not the template was new.
    if (!engine.templates().Has(kHeartBurst))
        engine.templates().Register(kHeartBurst, [](engine::Engine& e, engine::Transform* parent) {
            SceneObject* o = e.CreateObject("HeartBoom", parent);
            auto* ps = o->AddComponent<engine::ParticleSystem>();
            ps->looping = false;
            ps->duration = 0.3f;
            ps->startLifetime = 0.5f;
            ps->startSpeed = 3.0f;
            ps->startSize = 0.25f;
            // A copy stays idle until it is told to play, so creating one does not show a burst by
            // itself.
            ps->playOnAwake = false;
            ps->startColor = Color(1.0f, 0.35f, 0.5f, 1.0f);
            // With no continuous emission, the particles come from the burst entry alone: one puff
            // at time zero rather than a stream.
            ps->emission.rateOverTime = 0.0f;
            ps->emission.bursts = {{0.0f, 14, 1, 0.01f}};
            ps->sortingOrder = 8;
            return o;
        });
    ParticlePool::Shortcut(ParticleType::HeartBoom, kHeartBurst);
}

// The background: two panels of sky, hills and a sun or moon, coloured by the time of day.
void BuildBackground(engine::Scene& scene, SceneObject* cam, GameController* course) {
    // Parented to the camera, so the sky moves with the view. The local z of 10 cancels the
    // camera's own z of -10 and puts the panels at world z 0.
    SceneObject* root = scene.engine().CreateObject("Background", cam->transform());
    root->transform()->setLocalPosition({0, 0, 10});
    auto* bg = root->AddComponent<EndlessUIBackground>();
    bg->speedMultiplier = 0.3f;
    // The three arrays are read in parallel: index t gives the sky, hill and sun colours of one
    // time of day. A new time of day needs an entry in each, and the loop limit below raised.
    const Color sky[4] = {
        {0.55f, 0.8f, 0.95f, 1}, {0.4f, 0.7f, 1.0f, 1}, {0.95f, 0.6f, 0.45f, 1}, {0.1f, 0.12f, 0.3f, 1}};
    const Color hill[4] = {
        {0.45f, 0.75f, 0.4f, 1}, {0.35f, 0.7f, 0.3f, 1}, {0.6f, 0.45f, 0.35f, 1}, {0.15f, 0.25f, 0.2f, 1}};
    const Color sun[4] = {
        {1.0f, 0.95f, 0.6f, 1}, {1.0f, 0.9f, 0.3f, 1}, {1.0f, 0.5f, 0.2f, 1}, {0.9f, 0.9f, 1.0f, 1}};
    // Visible width of a 1080 by 1920 portrait view: each unit of orthographic half-height gives 2
    // * 1080 / 1920 = 1.125 units of width. The extra 0.2 makes a panel slightly wider than that
    // view, leaving a margin at the seams.
    float width = 2.0f * FlappyDunkSceneBuilder::kOrthoSize * 1080.0f / 1920.0f + 0.2f;
    for (int panel = 0; panel < 2; ++panel) {
        SceneObject* p = scene.engine().CreateObject(panel == 0 ? "Panel1" : "Panel2", root->transform());
        // Sky and hills are registered 100 pixels wide, which is one unit at the 100 pixels per
        // unit used here, so scaling x by width stretches them across the panel.
        p->transform()->setLocalScale({width, 1, 1});
        SceneObject* skyObj = scene.engine().CreateObject("Sky", p->transform());
        engine::SpriteRenderer* skyR = SceneKit::Draw(skyObj, "Background_Sky", -30);
        SceneObject* hillObj = scene.engine().CreateObject("Hills", p->transform());
        hillObj->transform()->setLocalPosition({0, -6.5f, 0});
        engine::SpriteRenderer* hillR = SceneKit::Draw(hillObj, "Background_Hills", -29);
        SceneObject* sunObj = scene.engine().CreateObject("Sun_Round", p->transform());
        // The x offset is in the panel's scaled space, so 0.25 means a quarter of the panel's
        // width right of centre. The second panel uses -0.2, so the two do not look identical.
        sunObj->transform()->setLocalPosition({panel == 0 ? 0.25f : -0.2f, 5.5f, 0});
        // Undoes the panel's horizontal stretch (width * 1 / width = 1), otherwise the sun would
        // be drawn as a wide ellipse.
        sunObj->transform()->setLocalScale({1.0f / width, 1, 1});
        engine::SpriteRenderer* sunR = SceneKit::Draw(sunObj, "Background_Sun_Round", -28);
        // Must be a reference: the push_back below has to reach the background component's own
        // list, not a copy.
        auto& sets = panel == 0 ? bg->BG_Obj_1 : bg->BG_Obj_2;
        // Every set names the same three renderers and differs in colours alone, so a change of
        // time recolours the existing sprites instead of swapping objects.
        for (int t = 0; t < 4; ++t) sets.push_back({{skyR, hillR, sunR}, {sky[t], hill[t], sun[t]}});
        // Starts on set 0, so the first frame is already tinted; the sprites themselves are
        // registered white.
        skyR->color = sky[0];
        hillR->color = hill[0];
        sunR->color = sun[0];
        (panel == 0 ? bg->bg1 : bg->bg2) = p;
    }
    (void)course;
}

// Assembles the ball with its colliders, trail and child effects, and wires them into
// BallController and SpriteController. The shield, spare heart and fire are built complete but
// inactive, ready to be switched on. The hazard sensor's CheckLose gets its pool later, in Build.
SceneObject* BuildBall(engine::Scene& scene, const Vector3& at) {
    SceneObject* ball = scene.CreateObject("Ball");
    ball->setTag(CheckLose::kBallTag);
    ball->transform()->setPosition(at);
    engine::SpriteRenderer* sr = SceneKit::Draw(ball, "Ball_Round", 3);
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pulled by gravity, so the ball as built hangs at its start position
    // instead of falling behind the start panel.
    body->setBodyType(engine::RigidbodyType2D::Kinematic);
    // Continuous detection tests the path between physics steps, so a fast drop is not stepped
    // straight through a thin rim.
    body->setCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    ball->AddComponent<engine::CircleCollider2D>()->setRadius(kBallRadius);
    auto* trail = ball->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.6f;
    trail->startColor = Color(1, 1, 1, 0.6f);
    trail->sortingOrder = 2;
    auto* sprite = ball->AddComponent<SpriteController>();
    // Both controllers share this one renderer, so a skin set through one is seen by the other.
    sprite->SR = sr;
    auto* controller = ball->AddComponent<BallController>();
    controller->SR = sr;
    controller->setColorComponent = sprite;
    controller->trail = trail;
    // Offsets of four small overlays, one in each quarter of the ball. Each is 27 pixels, or 0.27
    // units, wide and sits inside the 0.45 radius.
    const Vector2 quarters[4] = {{-0.18f, 0.18f}, {0.18f, 0.18f}, {-0.18f, -0.18f}, {0.18f, -0.18f}};
    for (int i = 0; i < 4; ++i) {
        SceneObject* piece = scene.engine().CreateObject("BallPiece_" + std::to_string(i), ball->transform());
        piece->transform()->setLocalPosition({quarters[i].x, quarters[i].y, 0});
        // The sprite controller keeps the renderers and the ball controller keeps the objects, in
        // the same order, so index i means the same piece in both lists.
        sprite->sprites.emplace_back(SceneKit::Draw(piece, "BallPiece_Round", 4));
        controller->piecesBall.emplace_back(piece);
    }
    SceneObject* shield = scene.engine().CreateObject("Shield_Round", ball->transform());
    // Sorted at 2, behind the ball at 3. The shield sprite is one and a half times the ball's
    // diameter, so it shows as a halo around it.
    SceneKit::Draw(shield, "BallShield_Round", 2);
    shield->SetActive(false);
    controller->shield = shield;
    SceneObject* life = scene.engine().CreateObject("LifeHeart", ball->transform());
    life->transform()->setLocalPosition({0, 0.8f, 0});
    SceneKit::Draw(life, "BallLife_Heart", 5);
    life->SetActive(false);
    controller->life = life;
    // The fire has its own child object, so particles, script and looping sound are switched
    // together by activating one object.
    SceneObject* fire = scene.engine().CreateObject("Fire", ball->transform());
    auto* ps = fire->AddComponent<engine::ParticleSystem>();
    ps->startSpeed = 1.5f;
    ps->startSize = 0.35f;
    ps->startColor = Color(1.0f, 0.45f, 0.1f, 0.9f);
    ps->emission.rateOverTime = 40.0f;
    ps->sortingOrder = 2;
    auto* partical = fire->AddComponent<ParticalBall>();
    partical->myParticles.emplace_back(ps);
    // The fire's loop, started 2 s after its boom.
    auto* loop = fire->AddComponent<engine::AudioSource>();
    loop->clip = engine::AudioClipLibrary::Of(scene.engine()).Get("FlappyDunk_FireLoop");
    loop->loop = true;
    loop->playOnAwake = false;
    partical->fireSound = loop;
    fire->SetActive(false);
    controller->particalBall = partical;
    // The hazard sensor: meets only the saws.
    SceneObject* sensor = scene.engine().CreateObject("HazardSensor", ball->transform());
    sensor->setLayer(FlappyDunkPieces::kBallSensorLayer);
    auto* trigger = sensor->AddComponent<engine::CircleCollider2D>();
    // Slightly smaller than the ball: 0.45 * 0.9 = 0.405, so a saw must cut about 0.045 units into
    // the ball's outline before it counts as a hit.
    trigger->setRadius(kBallRadius * 0.9f);
    // A trigger reports the overlap without pushing the ball, leaving its bounce to the solid
    // collider on the parent.
    trigger->setIsTrigger(true);
    sensor->AddComponent<CheckLose>();
    return ball;
}

// Builds a 40-unit-wide solid strip centred on y. With loses set it also gets a CheckLose and a
// visible ground sprite; otherwise it is an invisible wall and the pool argument is ignored.
SceneObject* BuildEdge(engine::Scene& scene, const std::string& name, float y, float height, bool loses,
                       ObjectPool* pool) {
    SceneObject* edge = scene.CreateObject(name);
    edge->transform()->setPosition({0, y, 0});
    // Kinematic, so the strip is not pushed by the ball or pulled by gravity, yet can still be
    // moved along by code.
    edge->AddComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    edge->AddComponent<engine::BoxCollider2D>()->setSize({40.0f, height});
    if (loses) {
        edge->AddComponent<CheckLose>()->objectPool = pool;
        SceneObject* look = scene.engine().CreateObject("Ground", edge->transform());
        // Sorted at 7, in front of the ball and its effects, so anything sinking to the floor is
        // covered by the ground.
        SceneKit::Draw(look, "Ground_Strip", 7);
    }
    return edge;
}

// Lays out the in-game display and shares it between two owners: the course gets the score and
// combo texts, the manager gets the high score and the heart counter.
void BuildPlayArea(SceneObject* gamePlay, GameController* course, GameManager* gm) {
    course->textScore =
        Label(gamePlay, "Score", UiPlacement::At({0.5f, 1.0f}, {0, -40}, {400, 140}), "0", 110);
    gm->textHighScore =
        Label(gamePlay, "HighScore", UiPlacement::At({0.5f, 1.0f}, {0, -190}, {400, 70}), "BEST 0", 44);
    engine::Text* combo = Label(gamePlay, "Combo", UiPlacement::Center({0, 420}, {800, 260}), "", 90);
    // Deactivated with empty text, so no combo shows until one is announced.
    combo->gameObject()->SetActive(false);
    course->textCombo = combo;
    // Captured by value in the button's handler. The test inside turns a tap into a no-op if the
    // manager has already been destroyed.
    engine::Ref<GameManager> gmRef(gm);
    UiFactory::AddButton(
        gamePlay, "BtnPause", UiPlacement::At({0.0f, 1.0f}, {40, -380}, {200, 90}), "PAUSE",
        [gmRef] {
            if (gmRef) gmRef->OnPauseButton();
        },
        kSecondColor);
    SceneObject* hearts =
        UiFactory::AddPanel(gamePlay, "Hearts", UiPlacement::At({1.0f, 1.0f}, {-40, -380}, {220, 90}));
    gm->heartCurrentImage =
        UiFactory::AddImage(hearts, "HeartImage", UiPlacement::Center({-55, 0}, {80, 80}), kHeartSprites[0]);
    // The heart picture is decoration, so it lets taps through as the labels do.
    gm->heartCurrentImage->raycastTarget = false;
    gm->heartCountText = Label(hearts, "HeartCount", UiPlacement::Center({50, 0}, {120, 80}), "0/3", 48);
    // Copies the names in array order, because the position in the list is what selects a heart
    // picture.
    for (const char* sprite : kHeartSprites) gm->heartImages.emplace_back(sprite);
}

// Unlike the other popups built here, this root is left active, so it is what the player sees when
// the scene opens.
StartPopup* BuildStartPanel(SceneObject* canvas) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "StartPopup", 2);
    auto* start = root->AddComponent<StartPopup>();
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.35f));
    Label(root, "Title", UiPlacement::Center({0, 420}, {900, 160}), "FLAPPY DUNK", 110);
    Label(root, "Hint", UiPlacement::Center({0, 250}, {960, 200}),
          "Tap to bounce. Drop through the hoops\nfrom above, never come up through one.", 40);
    engine::Ref<StartPopup> ref(start);
    UiFactory::AddButton(
        root, "BtnStart", UiPlacement::Center({0, -560}, {560, 180}), "TAP TO START",
        [ref] {
            if (ref) ref->OnStartButton();
        },
        kButtonColor);
    return start;
}

// The script goes on the sub-canvas root, not the card, so it sits above both the shade and the
// controls. Order 3 places it over the start panel's 2.
PausePopup* BuildPausePanel(SceneObject* canvas) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, "PausePopup", 3);
    auto* pause = root->AddComponent<PausePopup>();
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {800, 800}), kPanelColor)
            ->gameObject();
    Label(panel, "Title", UiPlacement::Center({0, 280}, {700, 120}), "PAUSED", 90);
    pause->textScore = Label(panel, "TextScore", UiPlacement::Center({0, 140}, {600, 110}), "0", 90);
    engine::Ref<PausePopup> ref(pause);
    UiFactory::AddButton(
        panel, "BtnResume", UiPlacement::Center({0, -60}, {520, 150}), "RESUME",
        [ref] {
            if (ref) ref->OnResumeButton();
        },
        kButtonColor);
    UiFactory::AddButton(
        panel, "BtnTryAgain", UiPlacement::Center({0, -250}, {520, 150}), "TRY AGAIN",
        [ref] {
            if (ref) ref->OnTryAgainButton();
        },
        kSecondColor);
    // Hidden last, once the score text and both buttons are in place.
    root->SetActive(false);
    return pause;
}

// A panel of the game's own look: the shade, a card with its title, and the card to put controls on.
SceneObject* Panel(SceneObject* canvas, const std::string& name, int order, const std::string& title) {
    SceneObject* root = UiFactory::CreateSubCanvas(canvas, name, order);
    UiFactory::AddImage(root, "Shade", UiPlacement::Stretch(), Color(0, 0, 0, 0.6f));
    SceneObject* panel =
        UiFactory::AddImage(root, "Panel", UiPlacement::Center({0, 0}, {800, 800}), kPanelColor)
            ->gameObject();
    Label(panel, "Title", UiPlacement::Center({0, 280}, {700, 120}), title, 90);
    root->SetActive(false);
    return panel;
}

// The game's own lose panel with the run's score and a retry; the shared high-score screen ends a run, so
// nothing opens it and it waits hidden.
LosePopup* BuildLosePanel(SceneObject* canvas) {
    SceneObject* panel = Panel(canvas, "LosePopup", 4, "GAME OVER");
    // Climbs from the card to the sub-canvas root to attach the script there. This relies on Panel
    // making the card a direct child of the root.
    auto* lose = panel->transform()->parent()->gameObject()->AddComponent<LosePopup>();
    lose->textScore = Label(panel, "TextScore", UiPlacement::Center({0, 120}, {600, 110}), "0", 90);
    engine::Ref<LosePopup> ref(lose);
    UiFactory::AddButton(
        panel, "BtnTryAgain", UiPlacement::Center({0, -200}, {520, 150}), "TRY AGAIN",
        [ref] {
            if (ref) ref->OnTryAgainButton();
        },
        kButtonColor);
    return lose;
}

// The menu and win panels: plain panels that only show and hide; nothing opens them.
template <typename PopupType>
PopupType* BuildPlainPanel(SceneObject* canvas, const std::string& name, const std::string& title) {
    // PopupType must be a component with a Hide method, since the OK button calls it. The order of
    // 4 is the same as the lose panel's.
    SceneObject* panel = Panel(canvas, name, 4, title);
    auto* popup = panel->transform()->parent()->gameObject()->template AddComponent<PopupType>();
    engine::Ref<PopupType> ref(popup);
    UiFactory::AddButton(
        panel, "BtnClose", UiPlacement::Center({0, -200}, {520, 150}), "OK",
        [ref] {
            if (ref) ref->Hide();
        },
        kSecondColor);
    return popup;
}

// A heart that trails the ball; it waits hidden until a spare life is shown that way.
void BuildHeartFly(engine::Scene& scene, SceneObject* ball) {
    // A separate scene object rather than a child of the ball, so it can lag behind instead of
    // moving rigidly with it. It starts two units to the left of the ball and one above.
    SceneObject* heart = scene.CreateObject("HeartFly");
    heart->transform()->setPosition(ball->transform()->position() + Vector3{-2.0f, 1.0f, 0});
    SceneKit::Draw(heart, "BallLife_Heart", 5);
    heart->AddComponent<HeartFlyController>()->ballTarget = ball;
    heart->SetActive(false);
}

}  // namespace

// The position in this list is the skin's number: RegisterSprites takes its colour, and Build
// fills the chooser and the ball's sprite list, in the same order. The first entry is the one
// BuildBall draws. The static list is created once, so the returned reference stays valid between
// calls.
const std::vector<std::string>& FlappyDunkSceneBuilder::BallSkins() {
    static const std::vector<std::string> kSkins = {"Ball_Round",        "Ball_Round_Basket",
                                                    "Ball_Round_Tennis", "Ball_Round_Ocean",
                                                    "Ball_Round_Candy",  "Ball_Round_Night"};
    return kSkins;
}

// Must run before the builders draw anything, as they look sprites up by these names. Sizes are in
// pixels, at 100 to the world unit.
void FlappyDunkSceneBuilder::RegisterSprites(engine::Engine& engine) {
    FlappyDunkPieces::RegisterSprites(engine);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    using SceneKit::Sprite;
    // The ball's diameter in pixels: 0.45 * 2 * 100 = 90. The overlay pieces and the shield are
    // fractions of it, 27 and 135 pixels.
    float d = kBallRadius * 200.0f;
    // One colour per name in BallSkins, matched by index. The loop runs over the names, so adding
    // a skin there requires a colour here as well.
    const Color skins[6] = {{1, 1, 1, 1},           {0.95f, 0.55f, 0.2f, 1}, {0.8f, 0.95f, 0.3f, 1},
                            {0.3f, 0.6f, 0.95f, 1}, {1.0f, 0.55f, 0.8f, 1},  {0.35f, 0.3f, 0.55f, 1}};
    for (size_t i = 0; i < BallSkins().size(); ++i) Sprite(library, BallSkins()[i], {d, d}, skins[i]);
    Sprite(library, "BallPiece_Round", {d * 0.3f, d * 0.3f}, Color(1, 1, 1, 0.35f));
    Sprite(library, "BallShield_Round", {d * 1.5f, d * 1.5f}, Color(0.3f, 0.75f, 1.0f, 0.45f));
    Sprite(library, "BallLife_Heart", {45, 45}, Color(1.0f, 0.3f, 0.45f, 1));
    // 4000 by 100 pixels is 40 by 1 units, the same as the ground edge's collider, so the visible
    // floor and the solid one coincide.
    Sprite(library, "Ground_Strip", {4000, 100}, Color(0.35f, 0.25f, 0.2f, 1));
    // The background sprites are plain white because the renderer's colour tints them; a coloured
    // sprite would distort the time-of-day palettes.
    Sprite(library, "Background_Sky", {100, 1900}, Color(1, 1, 1, 1));
    Sprite(library, "Background_Hills", {100, 500}, Color(1, 1, 1, 1));
    Sprite(library, "Background_Sun_Round", {160, 160}, Color(1, 1, 1, 1));
    // From grey through pale pink to full red, so a higher index reads as a fuller heart.
    const Color hearts[4] = {
        {0.45f, 0.45f, 0.5f, 1}, {1.0f, 0.7f, 0.75f, 1}, {1.0f, 0.45f, 0.55f, 1}, {0.95f, 0.15f, 0.3f, 1}};
    for (int i = 0; i < 4; ++i) Sprite(library, kHeartSprites[i], {80, 80}, hearts[i]);
}

// Runs in dependency order: shared resources, then world objects, then UI, then the links between
// them.
void FlappyDunkSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    FlappyDunkPieces::SetUpLayers(engine);
    RegisterHeartBurst(engine);
    // Components are added first and have their fields filled in afterwards, so the whole assembly
    // is kept in one batch. The matching end call has to stay after the last assignment.
    engine.BeginActivationBatch();

    // Registers the scene with the core's game manager on its first frame.
    scene.CreateObject("LevelManager")->AddComponent<Pelican::LobbyManager>();

    auto* camera =
        BoardArcade::CreateMainCamera(scene, "FlappyDunkCamera", kOrthoSize, Color(0.55f, 0.8f, 0.95f, 1));
    SceneObject* cam = camera->gameObject();
    // Starts the camera kAhead from the ball along x, taking the offset from CameraController so
    // the number is kept in one place. The z of -10 keeps it in front of the sprites at z 0.
    cam->transform()->setPosition({kBallStart.x + CameraController::kAhead, 0, -10});

    SceneObject* managerObj = scene.CreateObject("GameManager");
    auto* gm = managerObj->AddComponent<GameManager>();
    BuildSound(scene, gm);

    // Created ahead of the ball, course and edges, because the piece templates and CheckLose
    // components all take this pointer.
    SceneObject* poolObj = scene.CreateObject("ObjectPool");
    auto* pool = poolObj->AddComponent<ObjectPool>();

    SceneObject* ball = BuildBall(scene, kBallStart);
    // The sensor is a child of the ball, so the search goes down the hierarchy; passing true
    // includes inactive objects.
    ball->GetComponentInChildren<CheckLose>(true)->objectPool = pool;

    SceneObject* courseObj = scene.CreateObject("GameController");
    auto* course = courseObj->AddComponent<GameController>();
    course->mainCamera = cam;
    course->ballController = ball->GetComponent<BallController>();
    course->objectPool = pool;
    course->objectPrefabs = FlappyDunkPieces::Pieces(engine, pool);
    // The heart template receives the burst as a callback, so it needs no knowledge of the
    // particle pool. The effect resolves through the shortcut set by RegisterHeartBurst.
    course->itemPrefab = FlappyDunkPieces::Heart(engine, pool, [](Vector3 at) {
        ParticlePool::Play(ParticleType::HeartBoom, at, engine::Quaternion());
    });
    course->ringDestroys = FlappyDunkPieces::RingEffects(engine, pool);

    auto* follow = cam->AddComponent<CameraController>();
    follow->target = ball;
    // The centre is half the strip's height below kGroundY, which puts the top surface exactly on
    // kGroundY.
    SceneObject* ground = BuildEdge(scene, "GroundEdge", kGroundY - 0.5f, 1.0f, true, pool);
    // Offset the opposite way, so its lower face lies at kOrthoSize, the top of the view when the
    // camera is at y 0. Touching it does not lose the run.
    SceneObject* sky = BuildEdge(scene, "SkyEdge", kOrthoSize + 0.5f, 1.0f, false, pool);
    // The edges are just 40 units wide, so they are handed to the camera script to travel with the
    // view along a longer course.
    follow->followers = {ground, sky};
    BuildBackground(scene, cam, course);

    SceneObject* canvas = UiFactory::CreateCanvas(scene, "FlappyDunkCanvas", -1);
    SceneObject* gamePlay = UiFactory::AddPanel(canvas, "GamePlay");
    BuildPlayArea(gamePlay, course, gm);
    BuildStartPanel(canvas);
    gm->pausePopup = BuildPausePanel(canvas);
    BuildLosePanel(canvas);
    BuildPlainPanel<MenuPopup>(canvas, "MenuPopup", "MENU");
    BuildPlainPanel<WinPopup>(canvas, "WinPopup", "YOU WIN!");
    BuildHeartFly(scene, ball);

    // Order 5 puts the shared revive, high-score and skin screens above the game's own popups,
    // which use 2 to 4.
    SceneObject* screens = UiFactory::CreateSubCanvas(canvas, "Screens", 5);
    gm->uiRevive = Pelican::BuildUiRevive(screens);
    gm->losePopup = Pelican::BuildUILoseHighscore(screens);
    UiFactory::SideBySide(gm->losePopup->btnKeepGoing.get(), gm->losePopup->btnNoThanks.get());
    UIChooseSkinAll* chooser = Pelican::BuildUIChooseSkinAll(screens);
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(engine);
    // The chooser gets loaded sprites while the ball gets names, both from BallSkins in order, so
    // a chosen index points to the same skin on each side. The library lookup depends on
    // RegisterSprites having run.
    for (const std::string& skin : BallSkins()) chooser->spriteSkin.push_back(library.Get(skin));
    auto* ballSprite = ball->GetComponent<SpriteController>();
    ballSprite->ballSpriteList = BallSkins();
    ballSprite->uIChooseSkinAll = chooser;
    // Gives the skin script the play-area panel, which groups the score, hearts and pause button
    // under one object.
    ballSprite->gameplayUI = gamePlay;

    engine.EndActivationBatch();
}

}  // namespace FlappyDunk::SamoLD
