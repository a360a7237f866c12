/*
 * Runs a tap-to-shoot level from template to end screen. Awake reads the stored level and derives
 * the shown number and the template index; Start builds the level and swaps the master camera out.
 * Update then polls isWin and isLose, which the sights set, and blocks input on the first result
 * it sees. The matching panel opens after a delay through a named call, and the analytics events
 * are sent along the way.
 */
#include "minigames/board_arcade/taptoshoot/GameManager.h"

#include "core/SharedEnums.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "core/utilities/menu/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/ui/Text.h"
#include "services/analytics/SDKManager.h"

namespace TapToShoot::SamoLD {

namespace {

// Null when the core manager or its camera is absent; callers test for that.
engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

Pelican::SDKManager* Sdk() {
    return Pelican::SDKManager::Instance();
}

Pelican::UI::UiController* Ui() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core ? core->UiController() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    // Invoke finds its target by name, so these strings must match the ones used in Update.
    RegisterInvokable("OpenWinPanel", [this] { OpenWinPanel(); });
    RegisterInvokable("OpenLosePanel", [this] { OpenLosePanel(); });
    // Has to run before the stored level is read just below.
    if (levelControl) levelControl->Init();
    int level = StoredLevel();
    // The shown number counts from 1 and keeps growing, while the template index wraps: stored
    // level 7 with five templates shows "Level 8" and builds template 2. The saturating add keeps
    // the highest int from overflowing.
    fakeLevelCurrent = engine::AddSaturated(level, 1);
    levelCurrent = levels.empty() ? level : level % static_cast<int>(levels.size());
    if (menuPopup) {
        engine::Ref<GameManager> self(this);
        menuPopup->startAction.Add([self] {
            if (GameManager* gm = self.get()) gm->StartGame();
        });
    }
    if (Pelican::SDKManager* sdk = Sdk()) sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

void GameManager::Start() {
    StartGame();
    if (menuPopup) menuPopup->gameObject()->SetActive(false);
    // The level is seen through this scene's own camera; OnDestroy turns the master camera back
    // on.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
    // The tutorial hint and its start event belong to stored level 0 alone.
    bool first = StoredLevel() == 0;
    if (tapTut) tapTut->SetActive(first);
    if (first)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->TutLevelStart(kTutorialId);
}

void GameManager::Update() {
    // Also the latch for results: both branches set blockInput, so the flags, though still up,
    // can't schedule a second panel.
    if (blockInput) return;
    // A win and a loss in the same frame: the win stands.
    if (isWin) {
        blockInput = true;
        // Drops the loss so that it can't surface later, should input be unblocked.
        isLose = false;
        if (Pelican::UI::UiController* ui = Ui()) {
            if (ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        }
        if (levelControl) levelControl->SetNextLevel();
        // The two second wait leaves the emoji, or the lose text in the other branch, on screen
        // before the panel covers it.
        Invoke("OpenWinPanel", kResultDelay);
        if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    } else if (isLose) {
        blockInput = true;
        if (loseText) loseText->SetActive(true);
        Invoke("OpenLosePanel", kResultDelay);
        if (Pelican::GameManager* core = Pelican::GameManager::Instance()) core->isPlaying = 1;
    }
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // Input still open means no result was reached, so leaving now counts as quitting the level.
    if (!blockInput)
        if (Pelican::SDKManager* sdk = Sdk()) sdk->QuitLevelEvent(StoredLevel(), true);
    // A newer manager may have taken the slot in its Awake; only the current holder clears it.
    if (instance.get() == this) instance.reset();
}

int GameManager::StoredLevel() const {
    return levelControl ? levelControl->levelNow : 0;
}

void GameManager::DestroyLevel() {
    if (engine::SceneObject* level = levelInstance.get()) engine().Destroy(level);
    // Cleared at once, so a build that fails afterwards doesn't leave the reference on the old
    // level.
    levelInstance.reset();
}

void GameManager::SetLevelText() {
    if (textFakeLevel) textFakeLevel->setText("Level " + std::to_string(fakeLevelCurrent));
}

void GameManager::StartGame() {
    // The old level goes first, so replaying never stacks two levels under this object.
    DestroyLevel();
    SetLevelText();
    if (levels.empty()) {
        engine::Log::Error("TapToShoot: the level list is empty; nothing to play.");
        return;
    }
    // The index is wrapped again here because levelCurrent is public and could be set past the
    // list. An empty template slot, or one that returns null, ends the start with no level in
    // place.
    const LevelTemplate& make = levels[static_cast<size_t>(levelCurrent) % levels.size()];
    engine::SceneObject* level = make ? make(transform()) : nullptr;
    if (!level) return;
    level->transform()->setLocalPosition({0, 0, 0});
    level->transform()->setLocalRotation(engine::Quaternion());
    const engine::Screen& screen = engine().screen();
    // Compares the screen with a 16:9 portrait shape. At 1080 x 2400 the ratio is about 2.22, so f
    // is 1.78 / 2.22 = 0.8 and the level shrinks to fit the narrower view. At 1080 x 1920 f is 1,
    // and wider screens give more than 1; neither is scaled up.
    float f = (16.0f / 9.0f) / (static_cast<float>(screen.height) / static_cast<float>(screen.width));
    if (f < 1.0f) level->transform()->setLocalScale(level->transform()->localScale() * f);
    levelInstance = level;
}

// Rebuilds from levelCurrent as it stands; the index isn't moved on here.
void GameManager::NextLevel() {
    DestroyLevel();
    SetLevelText();
    StartGame();
}

void GameManager::TryAgain() {
    StartGame();
}

void GameManager::Home() {
    SetLevelText();
    DestroyLevel();
    if (menuPopup) menuPopup->Show(true, true);
}

// Reports the tutorial step as clicked and hides the hint. It doesn't check whether the hint was
// showing, so the caller picks the moment.
void GameManager::CompleteTut() {
    if (Pelican::SDKManager* sdk = Sdk()) sdk->TutLevelComplete(kTutorialId, "clicked");
    if (tapTut) tapTut->SetActive(false);
}

void GameManager::OpenWinPanel() {
    if (Pelican::UI::UiController* ui = Ui())
        if (ui->UIEmoji) ui->UIEmoji->DOTweenDone();
    if (winCam) winCam->SetActive(true);
    if (winPopup) winPopup->Show(true, true);
    if (Pelican::SDKManager* sdk = Sdk()) sdk->WinLevelEvent(engine::AddSaturated(StoredLevel(), 1));
}

void GameManager::OpenLosePanel() {
    // The lose screen says it now; its panel would cut the word in half.
    if (loseText) loseText->SetActive(false);
    if (losePopup) losePopup->Show(true);
    if (Pelican::SDKManager* sdk = Sdk())
        sdk->LoseLevelEvent(engine::AddSaturated(StoredLevel(), 1), REASON_LOSE::STUCK_LEVEL);
}

void GameManager::PlaySound(int soundEffect, float volume) const {
    if (playSound) playSound(soundEffect, volume);
}

}  // namespace TapToShoot::SamoLD
