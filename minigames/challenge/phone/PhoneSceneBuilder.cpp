/*
 * Builds the whole puzzle in code: sprites, sockets with outlets, plugs with cables, phones,
 * sounds and screen texts. Build registers the sprites, creates the controller and then hands it
 * to the helpers, which add what they make to its lists. Owners and plugs are joined in two steps:
 * here the phone or strip gets its plug, and the plug learns its owner later, when the controller
 * starts and calls Init.
 */
#include "minigames/challenge/phone/PhoneSceneBuilder.h"

#include <string>

#include "core/kits/LabelBackdrop.h"
#include "core/kits/MissionTime.h"
#include "core/kits/SceneKit.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/challenge/phone/ChargerPhone.h"
#include "minigames/challenge/phone/ChargerSocket.h"
#include "minigames/challenge/phone/LevelController.h"
#include "minigames/challenge/phone/Phone.h"
#include "minigames/challenge/phone/PowerOutlet.h"
#include "minigames/challenge/phone/Socket.h"
#include "minigames/challenge/phone/SoundManager.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeSceneKit.h"
#include "minigames/challenge/skeleton/GameSoundPlayer.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"

namespace Challenge::PhoneCharge {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiFactory;
using engine::UiPlacement;

constexpr float kCountdownSeconds = 40.0f;
constexpr float kOutletStep = 2.4f;  // between neighbouring outlets of a strip
constexpr float kContact = 1.0f;     // the side of an outlet's and a plug's contact box
constexpr int kOutletsPerStrip = 3;
const Color kCable{0.12f, 0.12f, 0.14f, 1};

// Each plug has an off and an on sprite of equal size, so the change of state alters its colour
// and not its outline.
void RegisterSprites(engine::Engine& engine) {
    SceneKit::UnitSprite(engine, "Phone_Wall", {6.0f, 2.6f}, {0.93f, 0.93f, 0.9f, 1});
    SceneKit::UnitSprite(engine, "Phone_Strip", {7.6f, 2.0f}, {0.98f, 0.98f, 0.98f, 1});
    SceneKit::UnitSprite(engine, "Phone_Outlet", {1.5f, 1.5f}, {0.35f, 0.35f, 0.4f, 1});
    SceneKit::UnitSprite(engine, "Phone_Lamp", {0.4f, 0.4f}, {1.0f, 0.25f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Phone_Body", {2.8f, 4.8f}, {0.15f, 0.15f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Phone_Screen", {2.3f, 3.8f}, {0.3f, 0.95f, 0.45f, 1});
    SceneKit::UnitSprite(engine, "Phone_PlugOff", {1.3f, 1.3f}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Phone_PlugOn", {1.3f, 1.3f}, {0.95f, 0.75f, 0.2f, 1});
    // One outlet step wider than a short plug: 1.3 + 2.4 = 3.7 units, enough to lie over two
    // neighbouring outlets.
    SceneKit::UnitSprite(engine, "Phone_LongOff", {1.3f + kOutletStep, 1.3f}, {0.55f, 0.55f, 0.6f, 1});
    SceneKit::UnitSprite(engine, "Phone_LongOn", {1.3f + kOutletStep, 1.3f}, {0.95f, 0.75f, 0.2f, 1});
    SceneKit::UnitSprite(engine, "Phone_StripPlugOff", {1.3f, 1.3f}, {0.4f, 0.5f, 0.75f, 1});
    SceneKit::UnitSprite(engine, "Phone_StripPlugOn", {1.3f, 1.3f}, {0.35f, 0.6f, 1.0f, 1});
}

// Makes an empty child that marks a place, such as a cable's end, and follows its parent when that
// moves.
SceneObject* Point(SceneObject* parent, const char* name, engine::Vector3 local) {
    SceneObject* p = parent->CreateChild(name);
    p->transform()->setLocalPosition(local);
    return p;
}

// Builds any kind of plug with its sprite, contact box and cable. The caller still has to store
// the plug with its owner, or nothing will call its Init.
template <class Plug>
Plug* NewPlug(engine::Scene& scene, LevelController* c, const std::string& name, engine::Vector3 at,
              const std::string& off, const std::string& on, float spriteShiftX) {
    SceneObject* obj = scene.CreateObject(name);
    obj->transform()->setPosition(at);
    auto* plug = obj->AddComponent<Plug>();
    // The order matters: index 0 is the unplugged look and index 1 the plugged one.
    plug->listSpr = {off, on};
    plug->sprRenderer =
        SceneKit::SpriteAt(obj, "Sprite", off, {spriteShiftX, 0, 0}, LevelController::kRestingOrder);
    // The cable starts 0.6 below the plug's centre, near the lower edge of its 1.3 high sprite.
    plug->transPosLine = Point(obj, "PosLine", {0, -0.6f, 0});
    auto* body = obj->AddComponent<engine::Rigidbody2D>();
    // Without this a loose plug would fall instead of staying where the player drops it.
    body->setGravityScale(0.0f);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    // The box stays at the plug's origin even when the sprite is shifted, so a long plug is
    // grabbed and makes contact at its left end.
    box->setSize({kContact, kContact});
    // As a trigger the plug reports overlaps and is not pushed away by the outlets it has to
    // enter.
    box->setIsTrigger(true);
    // The cable is an object of its own and not a child of the plug, so the controller can hide it
    // at the end while the plug stays in view.
    SceneObject* cable = scene.CreateObject(name + "Cable");
    auto* line = cable->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.22f;
    line->startColor = line->endColor = kCable;
    line->sortingOrder = -1;  // behind the sockets and phones it ends at
    plug->line = line;
    c->listChargers.push_back(cable);
    return plug;
}

Socket* NewSocket(engine::Scene& scene, const std::string& name, engine::Vector3 at, const char* sprite,
                  int outlets) {
    SceneObject* obj = scene.CreateObject(name);
    obj->transform()->setPosition(at);
    auto* socket = obj->AddComponent<Socket>();
    SceneKit::SpriteAt(obj, "Body", sprite, {0, 0, 0}, 0);
    // Centres the row on the socket: two outlets stand at -1.2 and 1.2, three at -2.4, 0 and 2.4.
    float x0 = -kOutletStep * static_cast<float>(outlets - 1) / 2.0f;
    for (int i = 0; i < outlets; ++i) {
        SceneObject* o = Point(obj, "", {x0 + kOutletStep * static_cast<float>(i), 0, 0});
        o->setName(std::string("Outlet").append(std::to_string(i)));
        SceneKit::SpriteAt(o, "Sprite", "Phone_Outlet", {0, 0, 0}, 1);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->setSize({kContact, kContact});
        box->setIsTrigger(true);
        // Outlets are added from left to right, and their place in this list becomes their index.
        // A long plug relies on that: the next index must be the outlet on its right, where its
        // sprite reaches.
        socket->listPowerOutlets.push_back(o->AddComponent<PowerOutlet>());
    }
    return socket;
}

void BuildSockets(engine::Scene& scene, LevelController* c) {
    Socket* wall = NewSocket(scene, "WallSocket", {0, 4.5f, 0}, "Phone_Wall", 2);
    // Marks the one source of power. The strips keep the default false and start dead.
    wall->isOwner = true;
    SceneKit::SpriteAt(wall->gameObject(), "Lamp", "Phone_Lamp", {2.4f, 0.9f, 0}, 2);
    c->listSockets.push_back(wall);
    struct Strip {
        const char* name;
        engine::Vector3 at;
        engine::Vector3 plug;
    } strips[] = {{"StripA", {-3.6f, -0.5f, 0}, {-6.6f, 2.6f, 0}},
                  {"StripB", {3.6f, -4.5f, 0}, {6.8f, -1.6f, 0}}};
    for (const Strip& s : strips) {
        Socket* strip = NewSocket(scene, s.name, s.at, "Phone_Strip", kOutletsPerStrip);
        // Half of the strip's 7.6 width, so the cable ends at its left edge.
        strip->transPosLine = Point(strip->gameObject(), "PosLine", {-3.8f, 0, 0});
        strip->chargerSocket = NewPlug<ChargerSocket>(scene, c, std::string(s.name).append("Plug"), s.plug,
                                                      "Phone_StripPlugOff", "Phone_StripPlugOn", 0.0f);
        c->listSockets.push_back(strip);
    }
}

void BuildPhones(engine::Scene& scene, LevelController* c) {
    // The number of phones equals LevelController::kPhonesToWin, so every phone has to charge.
    // With fewer the level could not be won.
    for (int i = 0; i < 4; ++i) {
        // Spreads the phones evenly around the middle, at x = -6, -2, 2 and 6.
        float x = -6.0f + 4.0f * static_cast<float>(i);
        std::string name = std::string("Phone").append(std::to_string(i));
        SceneObject* obj = scene.CreateObject(name);
        obj->transform()->setPosition({x, -11.5f, 0});
        auto* phone = obj->AddComponent<Phone>();
        SceneKit::SpriteAt(obj, "Body", "Phone_Body", {0, 0, 0}, 0);
        phone->render = SceneKit::SpriteAt(obj, "Screen", "Phone_Screen", {0, 0, 0}, 1);
        // The screen starts invisible because the phone starts uncharged; ChargeDone fades it in.
        phone->render->color.a = 0.0f;
        // Half of the body's 4.8 height, so the cable ends at the phone's top edge.
        phone->transPosLine = Point(obj, "PosLine", {0, 2.4f, 0});
        bool isLong = i == 2;
        // The long sprite is moved right by half a step, 1.2, so it runs from -0.65 to 3.05 around
        // the plug's origin. Its left end then covers the outlet it sits in and its right end the
        // next one, 2.4 away.
        auto* plug = NewPlug<ChargerPhone>(
            scene, c, name + "Plug", {x, -7.0f, 0}, isLong ? "Phone_LongOff" : "Phone_PlugOff",
            isLong ? "Phone_LongOn" : "Phone_PlugOn", isLong ? kOutletStep / 2 : 0.0f);
        if (isLong) plug->typeCharger = TypeCharger::LONG;
        phone->charger = plug;
        c->listPhones.push_back(phone);
    }
}

}  // namespace

void PhoneSceneBuilder::Build(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    RegisterSprites(engine);
    // The batch spans all the wiring below. The controller is created first, but its Start walks
    // lists that BuildSockets and BuildPhones fill later.
    engine.BeginActivationBatch();
    auto* c = scene.CreateObject("LevelManager")->AddComponent<LevelController>();
    c->mainCamera = ChallengeSceneKit::Camera(scene, LevelController::kCameraSize, {0.78f, 0.86f, 0.95f, 1});
    SceneObject* canvas = ChallengeSceneKit::Canvas(scene);
    auto* game = scene.CreateObject("ChallengeGame")->AddComponent<ChallengeGame>();
    game->word = "Phone";
    game->ownProgress = true;
    game->missionTime = ChallengeSceneKit::Countdown(canvas, kCountdownSeconds);
    c->game = game;
    // The controller and the shared game object hold the same countdown, so stopping it through
    // one stops it for both.
    c->uiTime = game->missionTime;
    auto* sound = GameSoundPlayer::Create<SoundManager>(scene, "SoundManager");
    sound->audio_battery_full = sound->Clip("Phone_BatteryFull");
    sound->audio_battery_plug_in = sound->Clip("Phone_PlugIn");
    sound->audio_battery_plug_out = sound->Clip("Phone_PlugOut");
    sound->audio_lose = sound->Clip("Phone_Lose");
    sound->audio_win = sound->Clip("Phone_Win");
    BuildSockets(scene, c);
    BuildPhones(scene, c);
    engine::Text* text =
        UiFactory::AddLabel(canvas, "ObjText", UiPlacement::At({0.5f, 1.0f}, {0, -460}, {1000, 90}),
                            "CHARGE FOUR PHONES AT ONCE", 54);
    LabelBackdrop::Add(text);
    c->objText = text->gameObject();
    ChallengeSceneKit::EndScreens(canvas, game);
    engine.EndActivationBatch();
}

}  // namespace Challenge::PhoneCharge
