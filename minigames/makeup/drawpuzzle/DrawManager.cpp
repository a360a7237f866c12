/*
 * Runs one round of the line-drawing puzzle, from the scene's start to its unload. Start reads the
 * level counter, fits the camera, instantiates the matching template and sets up the hint; GameWin
 * later begins a coroutine that plays the win effects, shows the win screen and reports the
 * result. The isWin_ flag closes the round to further wins and hints, while isStarted_ and
 * isWinShown_ decide whether OnDestroy reports a quit.
 */
#include "minigames/makeup/drawpuzzle/DrawManager.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/ScreenAds.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/render/Camera.h"
#include "engine/render/Polyline.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "minigames/makeup/drawpuzzle/DrawLevel.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"
#include "services/analytics/runtime/AnalyticService.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"

namespace TobiRK::Minigame::DrawPuzze {

namespace {
// Set in Awake and cleared in OnDestroy, so Ins() answers null when no manager is alive and
// callers have to test it.
DrawManager* g_drawManager = nullptr;

// The hub's camera is hidden while the puzzle runs, so that only the puzzle's world is drawn.
void ShowMasterCamera(bool shown) {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->mainCamera) gm->mainCamera->gameObject()->SetActive(shown);
}
}  // namespace

DrawManager* DrawManager::Ins() {
    return g_drawManager;
}

void DrawManager::Awake() {
    g_drawManager = this;
}

int DrawManager::LevelNow() const {
    return levelNow_;
}

void DrawManager::Start() {
    ShowMasterCamera(false);
    if (levelControl) levelControl->Init();
    // Kept here: the counter may be gone before the manager when the scene unloads.
    levelNow_ = levelControl ? levelControl->levelNow : 0;
    AdjustCamera();
    if (drawLevels.empty()) {
        // Nothing to draw: the bar's home button is the way out.
        engine::Log::Error("The draw puzzle has no level templates.");
        if (btnHint) btnHint->gameObject()->SetActive(false);
        return;
    }
    int count = static_cast<int>(drawLevels.size());
    // Levels repeat after the last one: counter 7 with 5 templates gives index 2. Adding count
    // before the second remainder keeps a negative counter in range, as -1 becomes 4. The early
    // return above guarantees that count is not zero.
    int index = ((LevelNow() % count) + count) % count;
    engine::SceneObject* level = engine().Instantiate(drawLevels[static_cast<size_t>(index)], transform());
    currentLevel = level ? level->GetComponent<DrawLevel>() : nullptr;
    if (!currentLevel) {
        engine::Log::Error("Draw puzzle template " + drawLevels[static_cast<size_t>(index)] +
                           " did not make a level.");
        if (btnHint) btnHint->gameObject()->SetActive(false);
        return;
    }
    // The first level shows its hint line for free and therefore has no hint button. Later levels
    // hide the line until the button's reward is granted.
    if (LevelNow() == 0) {
        if (currentLevel->objectTut) currentLevel->objectTut->SetActive(true);
        if (btnHint) btnHint->gameObject()->SetActive(false);
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->TutLevelStart(kTutorial);
    } else {
        if (currentLevel->objectTut) currentLevel->objectTut->SetActive(false);
        if (btnHint) {
            btnHint->gameObject()->SetActive(true);
            engine::Ref<DrawManager> self(this);
            btnHint->onClick.AddListener([self] {
                if (self) self->OnClickBtnHint();
            });
        }
    }
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(LevelNow(), 1), true);
    // Set last, so a Start that returned early for want of a level leaves it false and OnDestroy
    // reports no quit.
    isStarted_ = true;
}

void DrawManager::OnDestroy() {
    // The win screen may go before the manager as the scene unloads, so its showing is kept.
    if (isStarted_ && !isWinShown_)
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(LevelNow(), 1);
    ShowMasterCamera(true);
    // If another manager woke before this one was destroyed, the pointer is already its own and
    // must be kept.
    if (g_drawManager == this) g_drawManager = nullptr;
}

// Keeps the visible width fixed. At an aspect of 0.5625 the half height of 9.6 gives a half width
// of 5.4; a narrower screen of 0.45 gets 9.6 / 0.8 = 12, and 12 * 0.45 is 5.4 again. A zero or
// negative aspect falls back to 9.6, which also avoids dividing by zero.
float DrawManager::OrthographicSize(float screenAspect, float aspect) {
    if (screenAspect <= 0.0f || aspect <= 0.0f) return 9.6f;
    return 9.6f / (screenAspect / aspect);
}

void DrawManager::AdjustCamera() {
    if (m_camera) m_camera->orthographicSize = OrthographicSize(engine().screen().aspect(), targetAspect);
}

void DrawManager::OnClickBtnHint() {
    if (isWin_) return;
    Pelican::SoundManager::PlayClick();
    engine::Ref<DrawManager> self(this);
    ScreenAds::Reward(
        [self] {
            // The reward arrives through a callback, when the manager may be gone or the level
            // already won, so both are tested again before the hint is shown and counted.
            if (!self || self->isWin_) return;
            if (self->currentLevel && self->currentLevel->objectTut)
                self->currentLevel->objectTut->SetActive(true);
            if (self->btnHint) engine::Tweens::DOScale(self->btnHint->transform(), 0.0f, 0.25f);
            if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
                sdk->SpendItem("hint_draw_puzzle", 1, self->LevelNow() + 1);
            self->hintUsed += 1;
        },
        kHintPlacement);
}

void DrawManager::GameWin() {
    if (isWin_) return;
    // Raised before the coroutine starts, so a second call returns at once and a hint reward that
    // arrives during the pause does nothing.
    isWin_ = true;
    StartCoroutine(WinRoutine());
}

engine::Routine DrawManager::WinRoutine() {
    if (btnHint) engine::Tweens::DOScale(btnHint->transform(), 0.0f, 0.25f);
    if (polyline) polyline->gameObject()->SetActive(false);
    if (soundAllLoop) soundAllLoop->PauseFxSound();
    if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current()) {
        if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
        if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    }
    co_await Pelican::Yielders::Get(1.5f);
    // LogWin uses levelNow_, the copy made in Start, so the report names the level just played
    // whatever happens to the counter here.
    if (levelControl) levelControl->SetNextLevel();
    isWinShown_ = true;
    if (uIGameWin) uIGameWin->Show(true, true);
    LogWin();
}

// The services may be absent, and the values have fallbacks: favourite 0, an empty label, zero
// seconds. Without the analytics hub it warns and stops, but isStartCount has been cleared by
// then.
void DrawManager::LogWin() {
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    if (sdk) sdk->isStartCount = false;
    GameService* service = GameService::Instance();
    Corvid::Analytics::Runtime::AnalyticService* hub = service ? service->AnalyticService() : nullptr;
    if (!hub) {
        engine::Log::Warning("Draw puzzle: no analytics hub; the level win is not reported.");
        return;
    }
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    int favourite = store && gm ? store->GetFavoriteState(gm->levelNow) : 0;
    std::string label = gm ? gm->RunningMinigameLabel() : std::string();
    engine::TimeSpan played = engine::TimeSpan::FromSeconds(sdk ? sdk->TimePlay : 0.0);
    Corvid::Analytics::Runtime::Helpers::LevelHelper::CreateLevelLogBuilder(*hub)
        .CreateWinLevel(LevelNow() + 1, label, played)
        .AddStatistic(0, 0, hintUsed)
        .AddOption1(favourite)
        .LogRequest();
}

}  // namespace TobiRK::Minigame::DrawPuzze
