/*
 * Runs the press game: it sets up the round, keeps a line of pooled items moving left, times the
 * two boosters and judges a challenge. Start fills the line and wires the callbacks; Update moves
 * and recycles the items, then lets HydralicMove read input, while FixedUpdate moves the head.
 * Items report back through callbacks: one feeds the counter, the other sets isBroke for the sound
 * of the next hit. Setting END_GAME halts items, boosters and head together. Reaching the target
 * only sets isWin; the verdict falls in OnTimeOut.
 */
#include "minigames/challenge/press/HydralicManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionCount.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIGameLose.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/press/Conveyor.h"
#include "minigames/challenge/press/HydraSaves.h"
#include "minigames/challenge/press/HydralicMove.h"
#include "minigames/challenge/press/ItemBroken.h"
#include "minigames/challenge/press/SoundManager.h"
#include "minigames/challenge/press/UiController.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Hydra {

namespace {
engine::Ref<HydralicManager> g_running;
}

HydralicManager* HydralicManager::Running() {
    return g_running.get();
}

void HydralicManager::Start() {
    g_running = this;
    Pelican::LevelManager::Start();
    if (mainCamera) {
        mainCamera->orthographicSize = kCameraSize;
        mainCamera->backgroundColor = engine::Color(19 / 255.0f, 26 / 255.0f, 53 / 255.0f, 1);
    }
    listItemBreaks.clear();
    indexCurrentSpawn = 0;
    isTransferX4 = isHydraX4 = false;
    timeTransferX4 = timeHydraX4 = 0.0f;
    if (conveyor) conveyor->SetSpeed(false);
    SpawnItems();
    if (uiController) uiController->Init();

    if (game) game->Begin([this] { OnTimeOut(); });
    bool challenge = game && game->isChallenge;
    isChallenge_ = challenge;
    if (challenge) {
        if (missionCount) {
            missionCount->Init(false);
            missionCount->ActionMissionDone = [this] { OnTarget(); };
        }
        if (missionTime) missionTime->SetNotOnly5s();
    } else {
        if (missionTime) missionTime->gameObject()->SetActive(false);
        if (missionCount) missionCount->OnlyCount();
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    if (game) game->state = ChallengeGame::PlayState::Playing;
    CurrentGameState = GameState::IN_GAME;
    if (hydralicMove) hydralicMove->ActionHit = [this] { OnHydraHit(); };

    if (GetTut()) {
        if (handTutorial) handTutorial->SetActive(true);
        StartCoroutine(HideTutorialLater());
    } else if (handTutorial) {
        handTutorial->SetActive(false);
    }
}

// The flag is saved after the wait rather than when the hint appears, so the hint has had its full
// 5 seconds before it is marked as shown.
engine::Routine HydralicManager::HideTutorialLater() {
    co_await Pelican::Yielders::Get(kTutSeconds);
    if (handTutorial) handTutorial->SetActive(false);
    SaveTut();
}

void HydralicManager::OnDestroy() {
    // Cleared only while it still points here: if another press scene has already started, its
    // manager stays registered.
    if (g_running.get() == this) g_running = nullptr;
    if (mainCamera) {
        mainCamera->orthographicSize = 14.0f;
        mainCamera->backgroundColor = engine::Color::white();
    }
    // Free play has no end of its own, so leaving the scene closes the level event that Start
    // opened.
    if (!isChallenge_)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

void HydralicManager::StartLevel() {
    engine::Log::Error("Press: the level flow's start is not used by this game; it starts with its scene");
}

bool HydralicManager::GetTut() const {
    return engine().prefs().GetInt(HydraSaves::kTutKey, 0) == 0;
}

void HydralicManager::SaveTut() {
    engine().prefs().SetInt(HydraSaves::kTutKey, 1);
}

void HydralicManager::AddItem(int id) {
    listIdItemSqawn.push_back(id);
}

// Drops one occurrence of the id; an absent id changes nothing. Items already on the belt stay,
// and an emptied list gets item 0 back at the next spawn.
void HydralicManager::RemoveItem(int id) {
    auto at = std::find(listIdItemSqawn.begin(), listIdItemSqawn.end(), id);
    if (at != listIdItemSqawn.end()) listIdItemSqawn.erase(at);
}

// Reuses the item returned last, skipping pool entries whose object is gone, and builds a new one
// only when none is left. Null means no item could be made; SpawnItems then stops with a shorter
// line.
ItemBroken* HydralicManager::TakeFromPool(engine::Vector3 position) {
    ItemBroken* item = nullptr;
    while (!pool_.empty() && !item) {
        item = pool_.back().get();
        pool_.pop_back();
    }
    if (!item && prefabItem) item = prefabItem(gameObject());
    if (!item) return nullptr;
    item->transform()->setPosition(position);
    item->transform()->setRotation(engine::Quaternion::identity());
    item->gameObject()->SetActive(true);
    return item;
}

void HydralicManager::ReturnToPool(ItemBroken* item) {
    if (!item) return;
    // An idle item must not report a break; SpawnItems sets the callback anew.
    item->ActionBroke = nullptr;
    item->gameObject()->SetActive(false);
    pool_.push_back(item);
}

void HydralicManager::SpawnItems() {
    if (listIdItemSqawn.empty()) {
        engine::Log::Error("Press: no item chosen for the belt, item 0 rides it");
        listIdItemSqawn.push_back(0);
    }
    while (static_cast<int>(listItemBreaks.size()) < MaxItemSpawn) {
        // Ids are dealt in turn: with 0, 1, 2, 3 and six places the belt gets 0, 1, 2, 3, 0, 1,
        // and the next is 2. The check comes before the read because RemoveItem may have shortened
        // the list.
        if (indexCurrentSpawn >= static_cast<int>(listIdItemSqawn.size())) indexCurrentSpawn = 0;
        engine::Vector3 at =
            transformSpawnItem ? transformSpawnItem->transform()->position() : engine::Vector3();
        if (!listItemBreaks.empty() && listItemBreaks.back()) {
            // Placing by the last item's present position keeps the spacing even while the line
            // moves. With the scene's values the first fill gives x = 3, 7, 11, 15, 19 and 23.
            at = listItemBreaks.back()->transform()->position();
            at.x += offSetX;
        }
        ItemBroken* item = TakeFromPool(at);
        if (!item) return;
        item->dataInfor = &data;
        item->Setup(listIdItemSqawn[static_cast<size_t>(indexCurrentSpawn)]);
        item->ActionBroke = [this] { OnItemBroke(); };
        item->onCount = [this] { OnItemCounted(); };
        listItemBreaks.push_back(item);
        ++indexCurrentSpawn;
    }
}

void HydralicManager::OnItemCounted() {
    if (missionCount) missionCount->CheckMissionDone();
}

void HydralicManager::Update() {
    if (CurrentGameState == GameState::END_GAME) return;
    float dt = engine().time().deltaTime;
    float speed = isTransferX4 ? data.SpeedX4 : data.SpeedNormal;
    for (auto& item : listItemBreaks)
        if (item) item->OnUpdateMove(speed);
    float endX = transformEndItem ? transformEndItem->transform()->position().x : -1e9f;
    // Takes at most one item off per frame, the first that is gone or has passed endX; the break
    // is needed because erase and SpawnItems change the vector. The item goes back to the pool
    // first so that SpawnItems can reuse it.
    for (size_t i = 0; i < listItemBreaks.size(); ++i) {
        ItemBroken* item = listItemBreaks[i].get();
        if (item && item->transform()->position().x >= endX) continue;
        listItemBreaks.erase(listItemBreaks.begin() + static_cast<std::ptrdiff_t>(i));
        ReturnToPool(item);
        SpawnItems();
        break;
    }
    TickBoosters(dt);
    if (CurrentGameState == GameState::IN_GAME && hydralicMove) hydralicMove->CheckInput();
}

void HydralicManager::TickBoosters(float dt) {
    if (isTransferX4) {
        timeTransferX4 += dt;
        if (timeTransferX4 > data.TimeBonus) {
            // Clearing the flag slows the items in Update, while SetSpeed slows the belt's
            // picture; both must change together or the items would slide over the belt.
            isTransferX4 = false;
            if (conveyor) conveyor->SetSpeed(false);
            if (uiController) uiController->ResetTransferX4();
        }
        if (uiController) uiController->UpdateTimeResetTransfer(data.TimeBonus - timeTransferX4);
    }
    if (isHydraX4) {
        timeHydraX4 += dt;
        if (timeHydraX4 > data.TimeBonus) {
            isHydraX4 = false;
            if (hydralicMove) hydralicMove->SetSpeedX3(false);
            if (uiController) uiController->ResetHydraX4();
        }
        if (uiController) uiController->UpdateTimeResetHydra(data.TimeBonus - timeHydraX4);
    }
}

void HydralicManager::FixedUpdate() {
    if (CurrentGameState == GameState::IN_GAME && hydralicMove) hydralicMove->Move();
}

// Restarts the timer instead of adding to it: used again after 7 seconds, the booster runs 10
// more, 17 in all.
void HydralicManager::SetTransferX4() {
    timeTransferX4 = 0.0f;
    isTransferX4 = true;
    if (conveyor) conveyor->SetSpeed(true);
}

// Speeds up the automatic stroke and the rise; a tapped slam keeps speedTap.
void HydralicManager::SetHydraX4() {
    timeHydraX4 = 0.0f;
    isHydraX4 = true;
    if (hydralicMove) hydralicMove->SetSpeedX3(true);
}

void HydralicManager::OnHydraHit() {
    if (fxKhoi) fxKhoi->Play();
    if (SoundManager* sound = SoundManager::Instance) {
        if (isBroke)
            sound->PlayHitDone();
        else
            sound->PlayHitFalse();
    }
    // Reset for the next stroke, otherwise a miss after a hit would play the success sound.
    isBroke = false;
}

void HydralicManager::OnTimeOut() {
    if (!game || !isChallenge_ || CurrentGameState == GameState::END_GAME) return;
    if (!isWin) {
        if (conveyor) conveyor->Stop();
        CurrentGameState = GameState::END_GAME;
        game->loseDelay = 0.0f;
        game->Lose(1);
        return;
    }
    // The win screen comes after the shared delay; the belt and the press run on until then.
    game->winDelay = kWinDelay;
    game->Win(0);
    StartCoroutine(ShowWinLater());
}

// Waits as long as winDelay, so that play halts when the win screen is due and not before.
engine::Routine HydralicManager::ShowWinLater() {
    co_await Pelican::Yielders::Get(kWinDelay);
    CurrentGameState = GameState::END_GAME;
}

}  // namespace Challenge::Hydra
