/*
 * Runs the toilet level's boosters, one that repairs a broken toilet and one that removes a guest.
 * BoosterController turns a button press into a rewarded video and then activates the matching
 * booster, which takes over input from the board, shows its arrows and pauses the level timer. A
 * tap that hits a target applies the effect and calls Exit, which gives input and timer back and,
 * through OnExit, lets the controller refresh its buttons. Initialize must run first, as it
 * supplies the level manager and collects the targets.
 */
#include "minigames/satisfying/toilet_picking/BoosterController.h"

#include <algorithm>
#include <string>

#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "core/utilities/input/InputHandler.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/satisfying/toilet_picking/CollideHandler.h"
#include "minigames/satisfying/toilet_picking/Guest.h"
#include "minigames/satisfying/toilet_picking/InteractManager.h"
#include "minigames/satisfying/toilet_picking/LevelTimer.h"
#include "minigames/satisfying/toilet_picking/PooledBurst.h"
#include "minigames/satisfying/toilet_picking/SoundBank.h"
#include "minigames/satisfying/toilet_picking/Toilet.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelManager.h"
#include "minigames/satisfying/toilet_picking/UiIngame.h"

namespace Quillo::Minigame::ToiletPicking {

namespace {
// Indexed by booster id, so order and length have to match arrBoosters: id 0 adds PLUNG to the
// placement prefix.
const char* kBoosterNames[] = {"PLUNG", "REMOVE"};
}

// ---- Booster ----

void Booster::Start() {
    if (!inputHandler) return;
    engine::Ref<Booster> self = this;
    // The token is kept so that OnDestroy can remove this handler again. Taps are ignored as long
    // as no level manager provides a CollideHandler.
    tapToken_ = inputHandler->pointerDownAction.Add([self](engine::PointerEventData&) {
        CollideHandler* handler = self ? self->BoardScans() : nullptr;
        if (handler) self->OnClickInput(handler->GetTouchPosInWorld());
    });
}

// Clears what an earlier board left behind. The derived versions call this first, because it
// empties listArrow, which they then fill.
void Booster::Initialize(ToiletLevelManager* manager) {
    levelManager = manager;
    isActivating = false;
    DespawnArrows();
    ToggleOwnInput(false);
}

void Booster::OnDestroy() {
    if (inputHandler) inputHandler->pointerDownAction.Remove(tapToken_);
    DespawnArrows();
}

void Booster::ToggleOwnInput(bool isOn) {
    if (inputHandler) inputHandler->Toggle(isOn);
}

bool Booster::IsOwnInputOn() const {
    return inputHandler && inputHandler->gameObject()->activeSelf();
}

// The derived boosters switch input and arrows before calling this. OnActivate fires even without
// a level manager, whereas the timer and the booster buttons need one.
void Booster::Activate() {
    isActivating = true;
    if (OnActivate) OnActivate();
    if (!levelManager) return;
    if (levelManager->levelTimer) levelManager->levelTimer->PauseCounting();
    if (levelManager->uiIngame) levelManager->uiIngame->ToggleBooster(false);
}

void Booster::Exit() {
    isActivating = false;
    if (OnExit) OnExit();
    if (!levelManager) return;
    if (levelManager->levelTimer) levelManager->levelTimer->ResumeCounting();
    if (levelManager->uiIngame) levelManager->uiIngame->ToggleBooster(true);
}

// The arrow joins listArrow inactive and in spawn order; the boosters pair arrow i with target i
// when they activate.
engine::SceneObject* Booster::SpawnArrow(engine::Vector3 at) {
    engine::SceneObject* arrow = SimplePool::Spawn(arrowPrefab, at, engine::Quaternion::identity());
    if (!arrow) {
        engine::Log::Error("The toilet booster's arrow template is missing; no arrow is shown.");
        return nullptr;
    }
    arrow->SetActive(false);
    listArrow.push_back(arrow);
    return arrow;
}

// Gives the arrows back to the pool and forgets them, so a second call has nothing left to return.
// HideArrows, by contrast, keeps them for the next activation.
void Booster::DespawnArrows() {
    for (auto& arrow : listArrow)
        if (arrow) SimplePool::Despawn(arrow.get());
    listArrow.clear();
}

void Booster::SpawnEffect(const std::string& prefab, engine::Vector3 at) {
    if (auto* burst = SimplePool::Spawn<PooledBurst>(prefab, at, engine::Quaternion::identity()))
        burst->Play();
    else
        engine::Log::Warning("A toilet booster effect has no template; it is not shown.");
}

CollideHandler* Booster::BoardScans() const {
    return levelManager && levelManager->interactManager ? levelManager->interactManager->GetCollideHandler()
                                                         : nullptr;
}

void Booster::HideArrows() {
    for (auto& arrow : listArrow)
        if (arrow) arrow->SetActive(false);
}

// ---- PlungBooster ----

void PlungBooster::Initialize(ToiletLevelManager* manager) {
    Booster::Initialize(manager);
    listBrokenToilets.clear();
    if (!manager) return;
    for (int c = 0; c < manager->Columns(); ++c)
        for (int r = 0; r < manager->Rows(); ++r) {
            Toilet* t = manager->ToiletAt(c, r);
            if (!t || t->toiletStatus != ToiletStatus::BROKEN) continue;
            // Toilet and arrow are added together, which keeps the two lists parallel. Repaired
            // toilets stay listed and are filtered by status instead, so the indexes do not shift.
            listBrokenToilets.push_back(t);
            engine::Vector3 p = t->transform()->position();
            SpawnArrow({p.x, p.y + arrowOffset, p.z});
        }
}

bool PlungBooster::IsAvailable() const {
    for (Toilet* t : listBrokenToilets)
        if (t->toiletStatus == ToiletStatus::BROKEN) return true;
    return false;
}

void PlungBooster::Activate() {
    // The board's input goes off before the booster's own goes on, so one tap is not handled by
    // both.
    if (levelManager) levelManager->ToggleInputHandler(false);
    ToggleOwnInput(true);
    for (size_t i = 0; i < listArrow.size() && i < listBrokenToilets.size(); ++i)
        if (listArrow[i]) listArrow[i]->SetActive(listBrokenToilets[i]->toiletStatus == ToiletStatus::BROKEN);
    Booster::Activate();
}

// A tap that finds no broken toilet returns false and leaves the booster active, so the player can
// try again.
bool PlungBooster::OnClickInput(engine::Vector3 world) {
    CollideHandler* handler = BoardScans();
    Toilet* t = nullptr;
    if (!handler || !handler->ScanBrokenToilet(world, t) || t->toiletStatus != ToiletStatus::BROKEN)
        return false;
    engine::SceneObject* plunger =
        SimplePool::Spawn(plungPrefab, t->transform()->position(), engine::Quaternion::identity());
    if (plunger) working_.push_back(plunger);
    HideArrows();
    // The booster exits before the repair is finished; the level timer runs on while the coroutine
    // waits.
    Exit();
    if (levelManager->soundStorage) levelManager->soundStorage->Play(levelManager->soundStorage->plung);
    StartCoroutine(Repair(t, plunger));
    return true;
}

engine::Routine PlungBooster::Repair(Toilet* toilet, engine::SceneObject* plunger) {
    engine::Ref<engine::SceneObject> tool = plunger;
    co_await Pelican::Yielders::Get(timePlung);
    toilet->SetStatus(ToiletStatus::READY_TO_USE);
    engine::Vector3 at = toilet->transform()->position();
    SpawnEffect(splashPrefab, at);
    SpawnEffect(blinkPrefab, at);
    // The plunger may have failed to spawn or be gone after the wait. It leaves working_ before it
    // returns to the pool, so OnDestroy does not despawn it a second time.
    if (tool) {
        working_.erase(std::remove(working_.begin(), working_.end(), tool), working_.end());
        SimplePool::Despawn(tool.get());
    }
    // Exit already fired OnExit while this toilet still counted as broken. Firing it again lets
    // the controller hide the button if this was the last one.
    if (OnExit) OnExit();
}

void PlungBooster::Exit() {
    ToggleOwnInput(false);
    // The board accepts taps again only if no guest is still on the move.
    if (levelManager) levelManager->ToggleInputHandler(levelManager->CheckAllNpcMoveDone());
    Booster::Exit();
}

// Returns plungers whose repair has not finished, which the coroutine would otherwise have
// despawned.
void PlungBooster::OnDestroy() {
    for (auto& tool : working_)
        if (tool) SimplePool::Despawn(tool.get());
    working_.clear();
    Booster::OnDestroy();
}

// ---- RemoveBooster ----

void RemoveBooster::Initialize(ToiletLevelManager* manager) {
    Booster::Initialize(manager);
    listNpc.clear();
    if (!manager) return;
    // A separate list, so erasing a guest here does not touch the manager's own. Arrows start at
    // the origin because Activate places them.
    listNpc = manager->listNpc;
    for (GuestMovingNpc* npc : manager->listMovingNpc) listNpc.push_back(npc);
    for (size_t i = 0; i < listNpc.size(); ++i) SpawnArrow({0, 0, 0});
}

bool RemoveBooster::IsAvailable() const {
    return !listNpc.empty();
}

void RemoveBooster::Activate() {
    if (levelManager) levelManager->ToggleInputHandler(false);
    ToggleOwnInput(true);
    // Positions are read anew as guests may have moved since. After one of five guests is removed,
    // arrow 4 has no guest and stays hidden.
    for (size_t i = 0; i < listArrow.size(); ++i) {
        bool listed = i < listNpc.size();
        if (!listArrow[i]) continue;
        listArrow[i]->SetActive(listed);
        if (!listed) continue;
        engine::Vector3 p = listNpc[i]->transform()->position();
        listArrow[i]->transform()->setPosition({p.x, p.y + arrowOffset, p.z});
    }
    Booster::Activate();
}

bool RemoveBooster::OnClickInput(engine::Vector3 world) {
    CollideHandler* handler = BoardScans();
    Guest* g = nullptr;
    if (!handler || !handler->ScanGuest(world, g)) return false;
    SpawnEffect(fxDisappearPrefab, g->transform()->position());
    // The guest's position is used and its entry erased before the manager takes it out of play.
    // Exit comes later still, so IsAvailable sees the shortened list.
    listNpc.erase(std::remove(listNpc.begin(), listNpc.end(), g), listNpc.end());
    levelManager->RemoveGuestFromPlay(g);
    HideArrows();
    Exit();
    return true;
}

void RemoveBooster::Exit() {
    ToggleOwnInput(false);
    if (levelManager) levelManager->ToggleInputHandler(levelManager->CheckAllNpcMoveDone());
    Booster::Exit();
    if (levelManager) levelManager->RefreshThoughts(nullptr);
}

// ---- BoosterController ----

void BoosterController::Start() {
    for (size_t i = 0; i < arrButtons.size(); ++i) {
        if (!arrButtons[i]) continue;
        int id = static_cast<int>(i);
        engine::Ref<BoosterController> self = this;
        arrButtons[i]->onClick.AddListener([self, id] {
            if (self) self->OnClickBtnBooster(id);
        });
    }
}

void BoosterController::Initialize(ToiletLevelManager* manager) {
    manager_ = manager;
    currentBooster = nullptr;
    for (size_t i = 0; i < arrBoosters.size(); ++i) {
        Booster* b = arrBoosters[i].get();
        if (!b) continue;
        b->Initialize(manager);
        // Set for each booster so that any exit clears currentBooster and updates the buttons. The
        // plain this pointer means the controller must outlive its boosters' use of OnExit.
        b->OnExit = [this] { OnExitChecking(); };
        if (i < arrButtons.size() && arrButtons[i]) arrButtons[i]->gameObject()->SetActive(b->IsAvailable());
    }
}

void BoosterController::OnClickBtnBooster(int id) {
    if (id < 0 || id >= static_cast<int>(arrBoosters.size()) || currentBooster) return;
    // A booster waits for a board at rest.
    if (manager_ && !manager_->CheckAllNpcMoveDone()) return;
    Pelican::SoundManager::PlayClick();
    engine::Ref<BoosterController> self = this;
    ScreenAds::Reward(
        [self, id] {
            if (self) self->Activate(id);
        },
        std::string(kPlacementPrefix).append(kBoosterNames[id]));
}

// Tests the board again because the reward arrives later than the click: the level may have ended
// or guests may have started moving meanwhile.
void BoosterController::Activate(int type) {
    if (type < 0 || type >= static_cast<int>(arrBoosters.size()) || !arrBoosters[static_cast<size_t>(type)])
        return;
    if (manager_ && (manager_->isEnded || !manager_->CheckAllNpcMoveDone())) return;
    currentBooster = arrBoosters[static_cast<size_t>(type)].get();
    currentBooster->Activate();
}

// Frees the slot that blocks further button clicks, then shows only the buttons whose booster
// still has a target.
void BoosterController::OnExitChecking() {
    currentBooster = nullptr;
    for (size_t i = 0; i < arrBoosters.size() && i < arrButtons.size(); ++i)
        if (arrBoosters[i] && arrButtons[i])
            arrButtons[i]->gameObject()->SetActive(arrBoosters[i]->IsAvailable());
}

}  // namespace Quillo::Minigame::ToiletPicking
