/*
 * Dresses the hub's shared camera and the background for one campaign level, then watches the
 * kicker, the enemies and the balls until a result is due. Awake fills the lists and the view,
 * Start brings up the screens, and Update launches DecideResult once the kicker is dead or out of
 * ammo. That routine waits on the ball list, which the balls themselves fill from
 * Projectile::Start, before it calls EndGame. IsEndgaming is the shared latch: whoever sets it
 * first owns the ending, and the routine backs off when it is already set.
 */
#include "minigames/soccer/campaign/SingleLobbyManager.h"

#include <cmath>
#include <string>

#include "core/ui/UICanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/soccer/campaign/CampaignRemovableObject.h"
#include "minigames/soccer/campaign/CollisionManager.h"
#include "minigames/soccer/campaign/Enemy.h"
#include "minigames/soccer/campaign/Goal.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/Projectile.h"
#include "minigames/soccer/campaign/UiSingleInGame.h"
#include "minigames/soccer/hub/CameraControllerNew.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"

namespace Pelican::VintorSoccer {

namespace {

// The picture the sprite library holds under the sprite's name, when it has one.
engine::SpriteRef Drawn(const engine::SpriteRef& sprite) {
    engine::Engine* e = engine::Engine::Current();
    // The null test has to come before the name is read. A null sprite, no running engine or a
    // name the library lacks all hand back the argument unchanged.
    if (!sprite || !e) return sprite;
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(*e);
    return library.Contains(sprite->name) ? library.Get(sprite->name) : sprite;
}

}  // namespace

void DefaultBackground::SetSky(const engine::SpriteRef& sprite) {
    for (const auto& r : skyRenderers)
        if (r) r->sprite = Drawn(sprite);
}

void DefaultBackground::SetPlatform(const engine::SpriteRef& sprite) {
    if (platformRenderer) platformRenderer->sprite = Drawn(sprite);
}

void DefaultBackground::SetColor(engine::Color color) {
    for (const auto& r : arrBg)
        if (r) r->color = color;
}

}  // namespace Pelican::VintorSoccer

using namespace Pelican::VintorSoccer;

// The base Awake runs first, then this level becomes the one Instance returns. Balls add
// themselves to listProjectiles from their own Start, so clearing the list any later could lose
// balls that had already registered.
void SingleLobbyManager::Awake() {
    LevelManagerNew::Awake();
    single_ = this;
    SetUpCamera();
    listProjectiles.clear();
    IsEndgaming = false;
    IsWon = false;
    if (::Player* p = player.get()) {
        playerCollider = p->GetComponent<engine::Collider2D>();
        // Without the freeze, hits and uneven ground could tip the kicker over.
        if (auto* body = p->GetComponent<engine::Rigidbody2D>()) body->setFreezeRotation(true);
    }
    // Empty enemy slots and enemies without a body are skipped, so an index into listRB need not
    // match the same index in enemies.
    for (const auto& e : enemies)
        if (e)
            if (auto* body = e->GetComponent<engine::Rigidbody2D>()) listRB.emplace_back(body);
}

// The level's camera serves as a template: its object is switched off, and its position, rotation,
// field of view and size are copied to the hub's rig, which does the drawing.
void SingleLobbyManager::SetUpCamera() {
    engine::Camera* levelCamera = camera.get();
    if (!levelCamera) return;
    levelCamera->gameObject()->SetActive(false);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    CameraControllerNew* rig = hub ? hub->MainCamera() : nullptr;
    if (!rig) return;
    rig->SetCurrentCamPosAndRot(levelCamera->transform()->position(), levelCamera->transform()->rotation());
    if (engine::VirtualCamera* v = rig->CurrentCamera()) {
        v->lens.fieldOfView = levelCamera->fieldOfView;
        v->lens.orthographicSize = levelCamera->orthographicSize;
    }
    // A non-null rig can only have come from hub, so hub needs no second check here.
    D_Config* config = hub->Configer();
    if (engine::Camera* real = rig->Camera(); real && config) {
        engine::Color base = isFixedColor ? lvlFixedColor : config->GetRandomColor();
        engine::Color tint = config->defaultBgColor;
        // Multiplies channel by channel, so the configured colour tints the level's own: a red of
        // 0.5 under a tint of 0.8 becomes 0.4, and a white tint changes nothing.
        real->backgroundColor = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
        real->orthographicSize = levelCamera->orthographicSize;
    }
    if (config && defaultBackground) {
        defaultBackground->SetSky(isFixedSky ? config->GetSky(lvlFixedSky) : config->GetRandomSky());
        defaultBackground->SetPlatform(isFixedPlatform ? config->GetPlatform(lvlFixedPlatform)
                                                       : config->GetRandomPlatform());
    }
    engine::Vector3 at = levelCamera->transform()->position();
    engine::Log::Info(std::to_string(static_cast<int>(rig->CurrentTypeCamera()))
                          .append(" (")
                          .append(std::to_string(at.x))
                          .append(", ")
                          .append(std::to_string(at.y))
                          .append(")"));
}

void SingleLobbyManager::Start() {
    if (collisionManager) collisionManager->Init();
    if (goal) goal->Init(this);
    LevelManagerNew::Start();
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub && hub->UISingleInGame()) hub->UISingleInGame()->Show(true, true);
    // The team is picked before the first kick; the popup starts the level.
    if (hub && hub->uiChooseTeam) hub->uiChooseTeam->Show(true, true);
}

void SingleLobbyManager::Update() {
    ::Player* p = player.get();
    if (!p) return;
    // IsWon makes this run once. Clearing the touch also drops a drag in progress, so no shot
    // leaves after the win.
    if (!p->GetIsDead() && enemies.empty() && !IsWon) {
        IsWon = true;
        p->SetIsTouch(false);
        p->SetCurrentState(PlayerState::SINGLE_WIN);
    }
    // isDecidingResult is raised before the routine starts; otherwise each further frame with a
    // dead kicker or no ammo would start another DecideResult.
    if (IsEndgaming || isDecidingResult) return;
    if (p->GetIsDead() || p->ammo() <= 0) {
        isDecidingResult = true;
        StartCoroutine(DecideResult());
    }
}

void SingleLobbyManager::OnDestroy() {
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance())
        if (CameraControllerNew* rig = hub->MainCamera())
            if (engine::Camera* c = rig->Camera()) c->fieldOfView = 60.0f;
    // Another level may already have claimed the slot in its Awake; the comparison keeps this one
    // from clearing that newer entry.
    if (single_.get() == this) single_.reset();
    LevelManagerNew::OnDestroy();
}

// A dead kicker loses after half a second. With the ammo spent, the screen is hidden and the last
// balls get up to about five seconds to settle, plus half a second, since one of them may still
// change the outcome.
engine::Routine SingleLobbyManager::DecideResult() {
    engine::Log::Info("DecideResult start");
    ::Player* p = player.get();
    if (p && p->GetIsDead()) {
        co_await engine::WaitSeconds(0.5f);
        if (!IsEndgaming) {
            IsEndgaming = true;
            EndGame(LevelResult::Lose, 0.5f);
        }
        co_return;
    }
    engine::Log::Info("Out of ammo, wait balls stop");
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub && hub->UISingleInGame()) hub->UISingleInGame()->Show(false, true);
    co_await engine::WaitRoutine(StartCoroutine(WaitBallsStop(5.0f)));
    co_await engine::WaitSeconds(0.5f);
    // The waits above span many frames, and the ending may have been claimed during them.
    if (IsEndgaming) co_return;
    IsEndgaming = true;
    ::Player* now = player.get();
    // The kicker is fetched again because it may have died or been removed during the wait; a
    // death turns Failed into Lose.
    EndGame(now && now->GetIsDead() ? LevelResult::Lose : LevelResult::Failed, 0.5f);
}

// Checks once per frame and ends when the balls rest or the summed frame times reach the timeout,
// so a ball that never settles cannot hold up the result.
engine::Routine SingleLobbyManager::WaitBallsStop(float timeout) {
    float timer = 0.0f;
    while (true) {
        if (!AreBallsMoving()) co_return;
        if (timer >= timeout) co_return;
        timer += engine().time().deltaTime;
        co_await engine::NextFrame();
    }
}

bool SingleLobbyManager::AreBallsMoving() {
    // Walking backwards lets dead entries be erased on the way: removing index 2 of 4 shifts only
    // the old index 3, which has been checked already. An early return leaves any dead entries
    // further down for a later call.
    for (int i = static_cast<int>(listProjectiles.size()) - 1; i >= 0; --i) {
        Projectile* ball = listProjectiles[static_cast<size_t>(i)].get();
        if (!ball) {
            listProjectiles.erase(listProjectiles.begin() + i);
            continue;
        }
        engine::Rigidbody2D* body = ball->Rb();
        if (!body) continue;
        // Either motion is enough: a ball spinning in place faster than 1 still counts as moving,
        // while a slow creep of up to 0.1 counts as rest.
        if (body->velocity().magnitude() > 0.1f || std::fabs(body->angularVelocity()) > 1.0f) return true;
    }
    return false;
}

void SingleLobbyManager::ToggleRedCard(bool) {
    // With no enemies there is no index to draw, so the call ends without scheduling the screen's
    // return.
    if (listEnemiesInLevel.empty()) return;
    int i = engine().random().Range(0, static_cast<int>(listEnemiesInLevel.size()));
    // The drawn entry may refer to an enemy that is gone; then nothing is marked, but the screen
    // still comes back.
    if (Enemy* e = listEnemiesInLevel[static_cast<size_t>(i)].get()) e->ToggleRemovable(true);
    StartCoroutine(DelayShowIngameSingle());
}

void SingleLobbyManager::ToggleDynamite(bool) {
    if (listRemovableObject.empty()) return;
    int i = engine().random().Range(0, static_cast<int>(listRemovableObject.size()));
    if (CampaignRemovableObject* o = listRemovableObject[static_cast<size_t>(i)].get()) o->OnClickRemove();
    StartCoroutine(DelayShowIngameSingle());
}

// Gives the booster's effect 1.5 seconds before the screen returns. The hub is looked up after the
// wait, because it may have gone in the meantime.
engine::Routine SingleLobbyManager::DelayShowIngameSingle() {
    co_await engine::WaitSeconds(1.5f);
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (hub && hub->UISingleInGame()) hub->UISingleInGame()->Show(true, true);
}
