/*
 * Reports level starts, wins, losses and quits to the analytics hub and keeps the clocks behind
 * them. The public event calls set the shared counting flag and pass a short report to Send, which
 * fills in the label, the favourite state and the play time and logs the event. Update advances
 * the clocks each frame while their flags are set, so a start call has to come before the matching
 * end call for the duration to be right. Beside this, a routine grants experience for each minute
 * played, and AddExp keeps the running total.
 */
#include "services/analytics/SDKManager.h"

#include "core/TypeLevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/game/GameManager.h"
#include "core/gateways/HubGateway.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/GameService.h"
#include "services/analytics/ReasonLoseName.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"

namespace Pelican {

namespace Runtime = Corvid::Analytics::Runtime;
using Quillo::Minigame::UserLevel::PlayerLevelDataManager;

namespace {
engine::Ref<SDKManager> g_sdkManager;

// Null while the game service is missing or has not built its hub yet, so callers check the
// result.
Runtime::AnalyticService* Hub() {
    GameService* gs = GameService::Instance();
    return gs ? gs->AnalyticService() : nullptr;
}
}  // namespace

SDKManager* SDKManager::Instance() {
    return g_sdkManager.get();
}

void SDKManager::Awake() {
    g_sdkManager = this;
}

// AddExp saves the whole total, not the difference, so the stored value has to be loaded here
// before experience is added.
void SDKManager::Start() {
    CurrentExp = PlayerLevelDataManager::GetTotalExp();
}

void SDKManager::OnDestroy() {
    // A newer instance that has already registered itself stays registered when an older one is
    // destroyed.
    if (g_sdkManager.get() == this) g_sdkManager = nullptr;
}

void SDKManager::Update() {
    float dt = engine().time().deltaTime;
    if (isStartCount) TimePlay += dt;
    if (isStartTut) TimeTut += dt;
    if (isStartUp) TimeUp += dt;
}

void SDKManager::Send(const Report& r) {
    Runtime::AnalyticService* hub = Hub();
    if (!hub) {
        engine::Log::Warning("SDKManager: no analytics hub; the level event is dropped");
        return;
    }
    // Without a label from the caller, the event takes that of the running minigame, or the NONE
    // label when there is no game manager.
    GameManager* gm = GameManager::Instance();
    std::string running;
    if (!r.label) running = gm ? gm->RunningMinigameLabel() : TypeLevelName::Label(LEVEL_NAME::NONE);
    // The reference may point at running, which is therefore declared outside the if and lives
    // until the event is logged.
    const std::string& label = r.label ? *r.label : running;
    PlayerDataManager* store = PlayerDataManager::Instance();
    // Looked up by the game manager's levelNow, not by the reported level; 0 when either manager
    // is missing.
    int favourite = store && gm ? store->GetFavoriteState(gm->levelNow) : 0;
    engine::TimeSpan duration = engine::TimeSpan::FromSeconds(TimePlay);

    auto builder = Runtime::Helpers::LevelHelper::CreateLevelLogBuilder(*hub);
    switch (r.kind) {
        case Kind::Start:
            builder.CreateStartLevel(r.level, label);
            break;
        case Kind::Win:
            builder.CreateWinLevel(r.level, label, duration);
            break;
        case Kind::Lose:
            builder.CreateLoseLevel(r.level, label, duration, ReasonLoseName::Label(r.reason));
            break;
        case Kind::Quit:
            builder.CreateQuitLevel(r.level, label, duration);
            break;
    }
    builder.AddOption1(favourite);
    if (r.theme) builder.AddExtraParams({Runtime::ExtraParam("option_2", *r.theme)});
    builder.LogRequest();
}

void SDKManager::RestartExpTick() {
    if (playTimerCount_) StopCoroutine(*playTimerCount_);
    playTimerCount_.reset();
    // Ties the routine to its handle: a run that finishes after a newer one has started finds a
    // different number and leaves the newer handle alone.
    uint64_t generation = ++tickGeneration_;
    engine::RoutineHandle handle = StartCoroutine(ExpTick(generation));
    if (tickGeneration_ == generation) playTimerCount_ = handle;
}

engine::Routine SDKManager::ExpTick(uint64_t generation) {
    bool first = true;
    while (true) {
        // Checked after the frame's wait and before the stop test, so a minute completed in the
        // last frame is still paid. At 59.99 s a frame of 0.02 s gives 60.01; the next pass pays
        // once and restarts from 0, dropping the extra 0.01.
        if (!first && playTimer >= 60.0f) {
            playTimer = 0.0f;
            GameManager* gm = GameManager::Instance();
            HubGateway::Get().AddExpToLeftSide(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE);
        }
        first = false;
        if (!isStartCount) break;
        playTimer += engine().time().deltaTime;
        co_await engine::NextFrame();
    }
    if (tickGeneration_ == generation) playTimerCount_.reset();
}

void SDKManager::StartLevelEvent(int level, bool isLeveling) {
    Send({Kind::Start, level, nullptr, nullptr});
    TimePlay = 0;
    isStartCount = true;
    playTimer = 0;
    if (!isLeveling) RestartExpTick();
}

// Starts no experience routine; one that is still running carries on, with its minute counted from
// 0 again.
void SDKManager::StartLevelEvent(int level, const std::string& currentLevel) {
    Send({Kind::Start, level, &currentLevel, nullptr});
    TimePlay = 0;
    isStartCount = true;
    playTimer = 0;
}

void SDKManager::LogStartWithTheme(int level, const std::string& currentLevel,
                                   const std::string& paramValue) {
    TimePlay = 0;
    isStartCount = true;
    Send({Kind::Start, level, &currentLevel, &paramValue});
}

void SDKManager::WinLevelEvent(int level) {
    // Stopping the count leaves TimePlay untouched, so Send still reads the full duration.
    isStartCount = false;
    Send({Kind::Win, level, nullptr, nullptr});
}

void SDKManager::WinLevelEvent(int level, const std::string& currentLevel) {
    isStartCount = false;
    Send({Kind::Win, level, &currentLevel, nullptr});
}

void SDKManager::LogWinAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue) {
    isStartCount = false;
    Send({Kind::Win, level, &currentLevel, &paramValue});
}

void SDKManager::LoseLevelEvent(int level, REASON_LOSE reasonLose) {
    isStartCount = false;
    Send({Kind::Lose, level, nullptr, nullptr, reasonLose});
}

void SDKManager::LoseLevelEvent(int level, const std::string& currentLevel, REASON_LOSE reasonLose) {
    isStartCount = false;
    Send({Kind::Lose, level, &currentLevel, nullptr, reasonLose});
}

void SDKManager::LogLoseAWithTheme(int level, const std::string& currentLevel, const std::string& paramValue,
                                   REASON_LOSE reasonLose) {
    isStartCount = false;
    Send({Kind::Lose, level, &currentLevel, &paramValue, reasonLose});
}

void SDKManager::QuitLevelEvent(int level, int isLeveling) {
    isStartCount = false;
    // With isLeveling 1, level 7 is reported as 8; with 0 it stays 7.
    Send({Kind::Quit, level + isLeveling, nullptr, nullptr});
}

void SDKManager::QuitLevelEvent(int level, const std::string& currentLevel) {
    Send({Kind::Quit, level, &currentLevel, nullptr});
    isStartCount = false;
}

void SDKManager::LogQuitAWithTheme(int level, const std::string& currentLevel,
                                   const std::string& paramValue) {
    isStartCount = false;
    Send({Kind::Quit, level, &currentLevel, &paramValue});
}

void SDKManager::AddExp(int amount) {
    CurrentExp += static_cast<float>(amount);
    // "level_reach" carries the level the player sees, as the player-level controller reports it.
    if (Runtime::AnalyticService* hub = Hub()) hub->UpdateLevelReach(PlayerLevelDataManager::GetLevel() + 1);
    PlayerLevelDataManager::SetTotalExp(CurrentExp);
}

void SDKManager::SetupStartCountTime() {
    TimePlay = 0;
    isStartCount = true;
}
void SDKManager::StopStartCountTime() {
    // This also ends the experience routine, which tests the flag on its next pass.
    isStartCount = false;
}
void SDKManager::SetupStartCountTut() {
    TimeTut = 0;
    isStartTut = true;
}
void SDKManager::StopStartCountTut() {
    isStartTut = false;
}
void SDKManager::SaveTimeUp(bool isPauseCount) {
    engine().prefs().SetFloat("TimeUp", TimeUp);
    if (isPauseCount) isStartUp = false;
}
void SDKManager::LoadTimeUp() {
    // Replaces the time in memory: with 120 s saved and 150 s counted since, the clock goes back
    // to 120.
    TimeUp = engine().prefs().GetFloat("TimeUp", 0.0f);
    isStartUp = true;
}

}  // namespace Pelican
