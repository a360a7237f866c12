#include "services/analytics/SDKManager.h"

#include "engine/core/Engine.h"

namespace Pelican {
namespace {
SDKManager* g_instance = nullptr;
}

SDKManager* SDKManager::Instance() { return g_instance; }
void SDKManager::Awake() { g_instance = this; }
void SDKManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void SDKManager::Update() {
    float dt = engine().time().deltaTime;
    if (isStartCount) TimePlay += dt;
    if (isStartTut) TimeTut += dt;
    if (isStartUp) TimeUp += dt;
}

void SDKManager::StartLevelEvent(int, bool) {
    TimePlay = 0;
    isStartCount = true;
    playTimer = 0;
}
void SDKManager::StartLevelEvent(int, const std::string&) {
    TimePlay = 0;
    isStartCount = true;
    playTimer = 0;
}
void SDKManager::LogStartWithTheme(int, const std::string&, const std::string&) {
    TimePlay = 0;
    isStartCount = true;
}
void SDKManager::WinLevelEvent(int) { isStartCount = false; }
void SDKManager::WinLevelEvent(int, const std::string&) { isStartCount = false; }
void SDKManager::LogWinAWithTheme(int, const std::string&, const std::string&) { isStartCount = false; }
void SDKManager::LoseLevelEvent(int, REASON_LOSE) { isStartCount = false; }
void SDKManager::LoseLevelEvent(int, const std::string&, REASON_LOSE) { isStartCount = false; }
void SDKManager::LogLoseAWithTheme(int, const std::string&, const std::string&, REASON_LOSE) { isStartCount = false; }
void SDKManager::QuitLevelEvent(int, int) { isStartCount = false; }
void SDKManager::QuitLevelEvent(int, const std::string&) { isStartCount = false; }
void SDKManager::LogQuitAWithTheme(int, const std::string&, const std::string&) { isStartCount = false; }
void SDKManager::AddExp(int) {}
void SDKManager::SetupStartCountTime() {
    TimePlay = 0;
    isStartCount = true;
}
void SDKManager::StopStartCountTime() { isStartCount = false; }
void SDKManager::SetupStartCountTut() {
    TimeTut = 0;
    isStartTut = true;
}
void SDKManager::StopStartCountTut() { isStartTut = false; }
void SDKManager::SaveTimeUp(bool isPauseCount) {
    engine().prefs().SetFloat("TimeUp", TimeUp);
    if (isPauseCount) isStartUp = false;
}
void SDKManager::LoadTimeUp() {
    TimeUp = engine().prefs().GetFloat("TimeUp", 0.0f);
    isStartUp = true;
}

}  // namespace Pelican
