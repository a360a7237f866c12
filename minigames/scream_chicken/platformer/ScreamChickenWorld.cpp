/*
 * Builds the platformer's world from code by creating scene objects, adding components and storing
 * the links between them. Builders that receive the level manager leave their result in its fields
 * or callbacks, so the caller seldom has to wire anything further. The camera builder also fills
 * the theme controller's renderer lists, and the theme builder fills its sprite name tables; both
 * must run before a theme is applied. The chicken and the water depend on shared numbers: the
 * ground layer, the sorting orders and the heights of the water volumes.
 */
#include "minigames/scream_chicken/platformer/ScreamChickenWorld.h"

#include <string>

#include "core/kits/MicrophoneInput.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hub/data/BlindBagTable.h"
#include "minigames/scream_chicken/common/PlayerSkinChanger.h"
#include "minigames/scream_chicken/common/SoundController.h"
#include "minigames/scream_chicken/platformer/CameraFollow.h"
#include "minigames/scream_chicken/platformer/ContactRelays.h"
#include "minigames/scream_chicken/platformer/DieCheckBox.h"
#include "minigames/scream_chicken/platformer/MapPlatforms.h"
#include "minigames/scream_chicken/platformer/PlatformLevelManager.h"
#include "minigames/scream_chicken/platformer/PlayerAnimation.h"
#include "minigames/scream_chicken/platformer/PlayerBuff.h"
#include "minigames/scream_chicken/platformer/PlayerController.h"
#include "minigames/scream_chicken/platformer/PlayerMovement.h"
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"
#include "minigames/scream_chicken/platformer/ThemeController.h"

namespace Quillo::Minigame::HoriEndless::ScreamChickenScene {

using engine::SceneObject;
namespace Content = ScreamChickenContent;

namespace {

// The chicken sits on a different layer from the ground so that its ground probe cannot find its
// own collider: the probe's mask is 1 << 8, or 256, while layer 9 is bit 512.
constexpr int kChickenLayer = 9;
constexpr int kGroundLayer = 8;

}  // namespace

// The background and the clouds are children of the camera, so they travel with it and need no
// follow code. They get no sprites here; they stay without one until ThemeController::ChangeTheme
// fills the renderers registered below. The start position repeats the follow offset in x and y,
// so change the two together.
engine::Camera* BuildCamera(engine::Scene& scene, PlatformLevelManager* m, ThemeController* theme) {
    SceneObject* cam = scene.CreateObject("ScreamChickenCamera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition({2.5f, 2.0f, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.0f;
    camera->backgroundColor = {0.55f, 0.8f, 0.95f, 1};
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->offset = {2.5f, 2.0f, 0};
    follow->isBound = true;
    follow->isFollowY = true;
    follow->minValues = {-1000, 1.0f, -10};
    follow->maxValues = {1000, 8.0f, -10};
    follow->smoothFactor = 6.0f;
    m->cameraFollow = follow;

    SceneObject* bg = cam->CreateChild("Background");
    // Local depth 20 under a camera at z -10 puts the background at world z 10, behind gameplay at
    // z 0.
    bg->transform()->setLocalPosition({0, 0, 20});
    auto* bgr = bg->AddComponent<engine::SpriteRenderer>();
    bgr->sortingOrder = -20;
    theme->bgRenderer = bgr;
    const char* clouds[] = {"Cloud1", "Cloud2", "Cloud3"};
    // Three cloud layers with two copies each. Layer i draws at order -19 + i, so the layers take
    // -19, -18 and -17, all in front of the background at -20. Their speeds are 0.3, 0.5 and 0.7,
    // which makes the nearer layers scroll faster. Both copies go into the same renderer list and
    // so receive the same sprite.
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 2; ++k) {
            SceneObject* c = bg->CreateChild(std::string(clouds[i]).append(k ? "b" : "a"));
            c->transform()->setLocalPosition(
                {k ? 12.0f : -4.0f + static_cast<float>(i) * 3, 4.0f - static_cast<float>(i) * 1.8f, 0});
            auto* r = c->AddComponent<engine::SpriteRenderer>();
            r->sortingOrder = -19 + i;
            auto* loop = c->AddComponent<BackgroundLooper>();
            loop->scrollSpeed = 0.3f + 0.2f * static_cast<float>(i);
            loop->boundX = 12.0f;
            (i == 0   ? theme->cloud1Renderers
             : i == 1 ? theme->cloud2Renderers
                      : theme->cloud3Renderers)
                .push_back(r);
        }
    }
    return camera;
}

// Sprite names are put together from the text of ToString, so that text is part of the asset
// naming and cannot change alone. A theme left out of this array has no sprite record, and
// ChangeTheme then leaves the current background and clouds in place.
void BuildThemes(ThemeController* theme) {
    const TypeTheme all[] = {TypeTheme::NORMAL,    TypeTheme::HALLOWEEN,     TypeTheme::RIVER,
                             TypeTheme::MOUNTAINS, TypeTheme::XMAS,          TypeTheme::VOLCANO,
                             TypeTheme::WINTER,    TypeTheme::SUMMER_ISLAND, TypeTheme::HALLOWEEN_V2};
    for (TypeTheme t : all) {
        std::string n(ToString(t));
        theme->dictTheme[t] = {"SC_Bg_" + n, "SC_Cloud1_" + n, "SC_Cloud2_" + n, "SC_Cloud3_" + n};
    }
    theme->arrNormalThemes = Content::NormalThemes();
    theme->arrPrioritizedThemes = Content::PrioritizedThemes();
    // This is the divisor that DecideTheme applies to the level number; zero or less would switch
    // prioritised themes off.
    theme->indexPrioritizedTheme = Content::kPriorityPeriod;
    theme->specialTheme = TypeTheme::HALLOWEEN;
    theme->isSpecialTheme = true;
    for (auto* list : {&theme->mushroomBig, &theme->mushroomMed, &theme->mushroomSmall, &theme->platBig,
                       &theme->platMed, &theme->platSmall})
        *list = {"SC_Plat_Halloween", "SC_Plat"};
}

SoundController* BuildSounds(engine::Scene& scene) {
    auto* s = scene.CreateObject("SoundController")->AddComponent<SoundController>();
    engine::AudioClipLibrary& lib = engine::AudioClipLibrary::Of(scene.engine());
    s->waterSplash = lib.Get("SC_WaterSplash");
    s->landGround = lib.Get("SC_Land");
    s->finish = lib.Get("SC_Finish");
    s->bridgeBreack = lib.Get("SC_BridgeBreak");
    s->piranhaBite = lib.Get("SC_PiranhaBite");
    s->waterDropShort = lib.Get("SC_WaterDrop");
    s->pumpkinBreak = lib.Get("SC_PumpkinBreak");
    s->getBubble = lib.Get("SC_GetBubble");
    s->getLifeboay = lib.Get("SC_GetBuoy");
    s->popBubble = lib.Get("SC_PopBubble");
    s->jumpJelly = lib.Get("SC_Jelly");
    s->crabDie = lib.Get("SC_CrabDie");
    s->crabBite = lib.Get("SC_CrabBite");
    s->gravoloDie = lib.Get("SC_GravoloDie");
    s->explode = lib.Get("SC_Explode");
    s->getHelicap = lib.Get("SC_GetHelicap");
    // Clips are appended in enum order, so a skin's integer value is its index in both lists. This
    // needs TypeSkin to run from 0 without gaps, and a skin added after PRYNN gets no clips until
    // the bound moves. Each skin adds one death clip and a pair of screams.
    for (int i = 0; i <= static_cast<int>(TypeSkin::PRYNN); ++i) {
        std::string n(ToString(static_cast<TypeSkin>(i)));
        s->chickenDie.push_back(lib.Get("SC_Die_" + n));
        s->chickenTap.push_back({lib.Get("SC_Scream_" + n + "_1"), lib.Get("SC_Scream_" + n + "_2")});
    }
    return s;
}

// Physics, movement and buffs live on the root object, while everything drawn sits on child
// objects, so a look can be swapped or hidden without touching the collider. Components are
// created before those that refer to them: movement and the skin changer come first because the
// controller and the helicap buff both point at them.
PlayerController* BuildChicken(engine::Scene& scene, PlatformLevelManager* m, UiIngame* bar) {
    SceneObject* obj = scene.CreateObject("Chicken");
    obj->setLayer(kChickenLayer);
    auto* rb = obj->AddComponent<engine::Rigidbody2D>();
    // Without this the round collider would roll along the ground and turn the skin, hat and
    // ground probe with it.
    rb->setFreezeRotation(true);
    rb->setGravityScale(2.5f);
    auto* body = obj->AddComponent<engine::CircleCollider2D>();
    body->setRadius(0.45f);
    auto* move = obj->AddComponent<PlayerMovement>();
    move->rb = rb;
    move->naturalCollider = body;
    move->whatIsGround = 1 << kGroundLayer;
    move->groundCheckRadius = 0.2f;
    SceneObject* feet = obj->CreateChild("GroundCheck");
    // The probe sits at the lowest point of the body circle, whose radius is also 0.45. With a
    // check radius of 0.2 it reaches 0.65 below the centre, or 0.2 below the body. A new body
    // radius needs a matching offset here.
    feet->transform()->setLocalPosition({0, -0.45f, 0});
    move->groundCheck = feet->transform();
    auto* mic = obj->AddComponent<MicrophoneInput>();
    auto* source = obj->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    mic->audioSource = source;
    move->microphoneInput = mic;

    SceneObject* look = obj->CreateChild("Skin");
    auto* sr = look->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::Load("chicken_skin_ORIGINAL");
    sr->sortingOrder = 5;
    look->AddComponent<PlayerAnimation>()->animator = "chicken_ORIGINAL";
    auto* changer = obj->AddComponent<PlayerSkinChanger>();
    // The skin table is held by address, so it has to outlive the chicken.
    changer->dataSkin = &HubTables::ChickenSkins();
    changer->UseBodyForAll(look, false);
    changer->skeletonMecanim = look;
    changer->specialTheme = TypeTheme::HALLOWEEN;
    SceneObject* hat = look->CreateChild("WitchHat");
    hat->transform()->setLocalPosition({0, 0.55f, 0});
    hat->AddComponent<engine::SpriteRenderer>()->sprite = engine::SpriteLibrary::Load("SC_WitchHat");
    hat->GetComponent<engine::SpriteRenderer>()->sortingOrder = 6;
    // The hat starts hidden and is registered as decoration for the Halloween theme; its order of
    // 6 puts it in front of the skin at 5.
    hat->SetActive(false);
    changer->dictThemeDecor[TypeTheme::HALLOWEEN] = {hat};

    auto* player = obj->AddComponent<PlayerController>();
    player->movement = move;
    player->skinChanger = changer;
    player->collideEvent = obj->AddComponent<CollideEvent>();
    player->fxCollideStar = "ScreamChicken/FxPop";
    auto* buffer = obj->AddComponent<PlayerBuffer>();
    player->playerBuffer = buffer;

    // Makes one buff picture as a child of the chicken and returns it switched off, so nothing
    // shows until a buff turns it on. The orders passed in stay between 6 and 7: above the skin,
    // yet below the water at 8.
    auto visual = [obj](const std::string& name, const std::string& sprite, engine::Vector3 at, int order) {
        SceneObject* v = obj->CreateChild(name);
        v->transform()->setLocalPosition(at);
        auto* r = v->AddComponent<engine::SpriteRenderer>();
        r->sprite = engine::SpriteLibrary::Load(sprite);
        r->sortingOrder = order;
        v->SetActive(false);
        return v;
    };
    auto* bubble = obj->AddComponent<BubbleBuff>();
    bubble->typeBuff = TypeBuff::BUBBLE_SHIELD;
    bubble->visual = visual("Bubble", "SC_Bubble", {0, 0, 0}, 7);
    bubble->fxPopBubble = "ScreamChicken/FxPop";
    auto* buoy = obj->AddComponent<LifeboayBuff>();
    buoy->typeBuff = TypeBuff::LIFE_BOAY;
    buoy->arrVisual = {visual("Buoy", "SC_Buoy", {0, -0.25f, 0}, 6)};
    auto* heli = obj->AddComponent<HelicapBuff>();
    heli->typeBuff = TypeBuff::HELICAP;
    heli->arrVisual = {visual("Helicap", "SC_Helicap", {0, 0.6f, 0}, 7)};
    heli->movement = move;
    heli->skinChanger = changer;
    // Each key must equal the typeBuff set on the component it maps to, since the type is stored
    // in both places.
    buffer->dictBuffs = {
        {TypeBuff::BUBBLE_SHIELD, bubble}, {TypeBuff::LIFE_BOAY, buoy}, {TypeBuff::HELICAP, heli}};
    m->player = player;
    (void)bar;
    return player;
}

// Builds two triggers and one solid platform, stacked by height. As placed here, the water trigger
// is centred at -6.5 and spans -6.8 to -6.2, the swim platform spans -6.9 to -6.5, and the death
// zone spans -10 to -9. A falling chicken therefore meets the water first, then the platform if it
// is solid, and otherwise drops on to the death zone. Moving one of them can break that order.
void BuildWater(engine::Scene& scene, PlatformLevelManager* m) {
    SceneObject* box = scene.CreateObject("DieCheckBox");
    box->transform()->setPosition({0, -7.5f, 0});
    auto* die = box->AddComponent<DieCheckBox>();
    SceneObject* water = box->CreateChild("Water");
    water->transform()->setLocalPosition({0, 1.0f, 0});
    auto* wb = water->AddComponent<engine::BoxCollider2D>();
    // A width of 2000 centred on x 0 covers -1000 to 1000, the same range as the camera's
    // horizontal limits.
    wb->setSize({2000, 0.6f});
    wb->setIsTrigger(true);
    // The event component goes on the object that owns the trigger collider, so water and death
    // contacts arrive through separate events.
    die->waterContatEvent = water->AddComponent<TriggerEvent>();
    auto* look = water->AddComponent<engine::SpriteRenderer>();
    look->sprite = engine::SpriteLibrary::Load("SC_Water");
    // Sliced drawing lets the picture have its own size, 3 units high, while the trigger stays 0.6
    // high.
    look->drawMode = engine::SpriteDrawMode::Sliced;
    look->setSize({2000, 3.0f});
    // Order 8 draws the water over the chicken and its buff pictures, which end at 7, so a sinking
    // chicken disappears behind it.
    look->sortingOrder = 8;
    SceneObject* zone = box->CreateChild("DeathZone");
    zone->transform()->setLocalPosition({0, -2.0f, 0});
    auto* zb = zone->AddComponent<engine::BoxCollider2D>();
    zb->setSize({2000, 1.0f});
    zb->setIsTrigger(true);
    die->dieCheckEvent = zone->AddComponent<TriggerEvent>();
    die->fxWaterDrop = "ScreamChicken/FxPop";
    die->fxOffsetYPlayerSplash = 1.5f;
    m->dieCheckBox = die;

    SceneObject* swim = scene.CreateObject("WaterSwimPlatform");
    swim->transform()->setPosition({0, -6.7f, 0});
    // The ground layer is what lets the chicken's ground probe, which masks on that layer alone,
    // count this platform as ground.
    swim->setLayer(kGroundLayer);
    swim->setTag("Ground");
    auto* sp = swim->AddComponent<WaterSwimPlatform>();
    sp->collider2D = swim->AddComponent<engine::BoxCollider2D>();
    // The field is typed as a more general collider, so it is cast back to the box type that was
    // just added in order to set its size.
    static_cast<engine::BoxCollider2D*>(sp->collider2D.get())->setSize({2000, 0.4f});
    sp->collideEvent = swim->AddComponent<CollideEvent>();
    auto* layer = swim->AddComponent<engine::SpriteRenderer>();
    layer->drawMode = engine::SpriteDrawMode::Sliced;
    layer->setSize({2000, 0.4f});
    layer->sortingOrder = 9;
    sp->layers = {layer};
    // The Halloween name comes first, the same order as in the theme controller's platform pairs.
    sp->waterLayers = {{"SC_SwimHalloween", "SC_Swim"}};
    m->waterSwimPlatform = sp;
}

// Puts the event controller, its task manager and three task triggers on one object. The triggers
// differ only in their tag, so a normal win, an event win and a stomped enemy are reported to
// tasks separately.
void BuildLiveOps(engine::Scene& scene, PlatformLevelManager* m) {
    SceneObject* obj = scene.CreateObject("LiveOpsController");
    auto* live = obj->AddComponent<LiveOps::LiveOpsController>();
    live->taskManager = obj->AddComponent<LiveOps::LiveOpsTaskManager>();
    live->dictData[0] = Content::MakeLiveEvent();
    m->liveOpsController = live;
    auto* normalWin = obj->AddComponent<LiveOps::TaskTrigger>();
    normalWin->tags = {&Content::TagWin()};
    auto* eventWin = obj->AddComponent<LiveOps::TaskTrigger>();
    eventWin->tags = {&Content::TagEventWin()};
    auto* stomp = obj->AddComponent<LiveOps::TaskTrigger>();
    stomp->tags = {&Content::TagEnemy()};
    // The callbacks are stored in the level manager and may be called after this object is gone.
    // They capture references that can be tested, so a late call does nothing instead of using a
    // dead trigger.
    engine::Ref<LiveOps::TaskTrigger> a = normalWin, b = eventWin, c = stomp;
    m->onEnemyStomped = [c] {
        if (c) c->TriggerTaskDone();
    };
    m->onNormalWon = [a] {
        if (a) a->TriggerTaskDone();
    };
    m->onLiveOpsWon = [b] {
        if (b) b->TriggerTaskDone();
    };
}

}  // namespace Quillo::Minigame::HoriEndless::ScreamChickenScene
