/*
 * Builds the endless run platform by platform and keeps its score. Initialize has to run first: it
 * stores the level manager and the current instrument, makes the starting platform and spawns its
 * successor. Each platform passes through CreatePlatform, which picks a template, records the
 * result and paints the bridge. nextPlatform_ links the steps, since each spawn measures its
 * distance from it and then replaces it.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"

#include <string>

#include "core/data/D_InstrumentInfo.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/sound/SBridge_SoundController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/scream_chicken/stickbridge/PlatformPrefab.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"

namespace Quillo::Minigame::StickBridge {

using HoriEndless::ScreamChickenDataManager;

bool SBridge_EndlessManager::Initialize(SBridge_LevelManager* manager) {
    levelManager_ = manager;
    // Stops before ChooseTemplate, whose fallback index 0 would be out of range in an empty list.
    if (arrPrefabs.empty()) {
        engine::Log::Error("Endless mode has no platform template; it does not start.");
        return false;
    }
    if (manager && manager->InstrumentSound())
        currentInstrument_ = manager->InstrumentSound()->CurrentInstrument();
    SBridge_Platform* first = CreatePlatform({0, 0, 0}, false);
    if (manager && manager->Player()) manager->Player()->SetPlatform(first);
    // SpawnNextPlatform measures from nextPlatform_, so the starting platform has to be stored
    // before the call.
    nextPlatform_ = first;
    SpawnNextPlatform();
    currentScore_ = 0;
    if (objectScore) objectScore->SetActive(true);
    // Read before any point can save a new record, so LastBest keeps the value from before this
    // run.
    originBest_ = ScreamChickenDataManager::GetHighScore();
    if (txtBest) txtBest->setText(std::to_string(originBest_));
    DisplayScore();
    firstTimeCounter_ = 0;
    return true;
}

bool SBridge_EndlessManager::IsFirstTimeEndless() const {
    return engine().prefs().GetInt(kFirstTimeKey, 0) == 0;
}

void SBridge_EndlessManager::SetFirstTimeEndless() {
    engine().prefs().SetInt(kFirstTimeKey, 1);
}

// On a first run the two platforms of Initialize use template 0, the counter goes back to 0, and
// five more follow with counter values 0 to 4; the eighth is the first random one. On later runs
// only the opening two are fixed.
int SBridge_EndlessManager::ChooseTemplate(bool duringPlay) {
    int count = static_cast<int>(arrPrefabs.size());
    bool random = IsFirstTimeEndless() ? firstTimeCounter_ > 4 : duringPlay;
    return random ? engine().random().Range(0, count) : 0;
}

SBridge_Platform* SBridge_EndlessManager::CreatePlatform(engine::Vector3 position, bool duringPlay) {
    int chosen = ChooseTemplate(duringPlay);
    SBridge_Platform* platform =
        PlatformPrefab::Create(transform(), position, arrPrefabs[static_cast<size_t>(chosen)]);
    platform->gameObject()->setName(std::string("Platform").append(std::to_string(platforms_.size())));
    platforms_.push_back(platform);
    // Grows in step with platforms_, so one index describes the same platform in both lists.
    templatesUsed_.push_back(chosen);
    Repaint(platform);
    if (IsFirstTimeEndless()) ++firstTimeCounter_;
    return platform;
}

SBridge_Platform* SBridge_EndlessManager::SpawnNextPlatform() {
    SBridge_Platform* current = nextPlatform_.get();
    engine::Vector3 from = current ? current->transform()->position() : engine::Vector3{};
    // False for the spawn inside Initialize, when only one platform exists, and true from the
    // third platform on.
    bool duringPlay = platforms_.size() >= 2;
    float step = engine().random().Range(minDistance, maxDistance);
    SBridge_Platform* next = CreatePlatform({from.x + step, from.y, from.z}, duringPlay);
    nextPlatform_ = next;
    // With itemChance at 40, a roll of 25 gives a pick-up and a roll of 70 does not.
    next->InitItem(engine().random().Range(0.0f, 100.0f) <= itemChance);
    return next;
}

void SBridge_EndlessManager::Repaint(SBridge_Platform* platform) {
    if (!platform || !platform->childBridge || !levelManager_) return;
    const InfoInstrument* info = levelManager_->DataInstrument().Find(currentInstrument_);
    platform->childBridge->Initialize(info ? info->ingameSprite : std::string());
}

// Only the player's platform and the next one change their look; platforms made later take
// currentInstrument_ in CreatePlatform.
void SBridge_EndlessManager::SetInstrument(TypeInstrument type) {
    currentInstrument_ = type;
    if (levelManager_ && levelManager_->Player()) Repaint(levelManager_->Player()->CurrentPlatform());
    Repaint(nextPlatform_.get());
}

void SBridge_EndlessManager::IncreaseScore() {
    ++currentScore_;
    DisplayScore();
}

void SBridge_EndlessManager::DisplayScore() {
    if (txtScore) txtScore->setText(std::to_string(currentScore_));
    // Only a strictly higher score is saved: with a best of 7, reaching 7 changes nothing and 8 is
    // shown and stored.
    if (currentScore_ > ScreamChickenDataManager::GetHighScore()) {
        if (txtBest) txtBest->setText(std::to_string(currentScore_));
        ScreamChickenDataManager::SetHighScore(currentScore_);
    }
}

}  // namespace Quillo::Minigame::StickBridge
