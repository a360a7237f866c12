/*
 * Runs the frame of a battle: it reads the saved battle counter, opens the skin chooser when due,
 * and ends the battle once as won or lost. The player controller waits for isChooseSkinDone before
 * it takes taps and calls TapToPlay on the first one. WinLevel and LoseGame share isDoneGame, so
 * the first result stands, and After passes it on to the host once a pause is over.
 */
#include "minigames/brainrot_voice/brainrot_host/battle/GameManagerBrainRot.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UIChooseSkinAll.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/brainrot_voice/brainrot_host/BrainrotMinigames.h"
#include "minigames/brainrot_voice/brainrot_host/battle/EnemySpawner.h"
#include "minigames/brainrot_voice/brainrot_host/battle/PlayerSpineController.h"

namespace TobiRK::Minigame::BrainRot::Battle {

// Set in Awake and cleared in OnDestroy, so callers test it for null.
engine::Ref<GameManagerBrainRot> GameManagerBrainRot::Instance;

void GameManagerBrainRot::Awake() {
    Instance = this;
    currentLevel = engine().prefs().GetCount(kLevelKey, 0);
    // On a counter of 0, or without a chooser, the choice counts as made at once; otherwise the
    // player controller would never accept a tap.
    if (currentLevel <= 0 || !uIChooseSkinAll) {
        isChooseSkinDone = true;
        return;
    }
    UIChooseSkinAll* chooser = uIChooseSkinAll.get();
    chooser->Show(true, true);
    chooser->Init();
    // The chooser's callbacks may outlive this component, so they hold a Ref and test it instead
    // of capturing a bare this.
    engine::Ref<GameManagerBrainRot> self(this);
    chooser->ActionTouchBtn = [self] {
        GameManagerBrainRot* gm = self.get();
        if (!gm) return;
        gm->isChooseSkinDone = true;
        if (gm->playerSpineController) gm->playerSpineController->ChangeBrainrot(gm->SkinIndex());
    };
    chooser->ActionNoThank = [self] {
        if (GameManagerBrainRot* gm = self.get()) gm->None();
    };
}

void GameManagerBrainRot::OnDestroy() {
    // Clears the shared pointer only if it still points here, so a newer instance that has already
    // registered is kept.
    if (Instance.get() == this) Instance.reset();
}

int GameManagerBrainRot::SkinIndex() const {
    int skin = uIChooseSkinAll ? uIChooseSkinAll->numChooseFinal : -1;
    // A negative choice means none was made and counts as skin 0. There is no upper limit here, so
    // callers check the index against their own lists.
    return skin < 0 ? 0 : skin;
}

void GameManagerBrainRot::PlaySong(const std::string& clip) {
    if (soundAllLose && !clip.empty())
        soundAllLose->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(clip));
}

void GameManagerBrainRot::TapToPlay() {
    Pelican::SoundManager::PlayClick();
    if (enemySpawner && enemySpawner->enemyNow) {
        // The current enemy is released and its song started on the first tap only, as the caller
        // guards this with isStartGame.
        enemySpawner->enemyNow->isDying = false;
        PlaySong(enemySpawner->enemyData.songChar);
    }
    if (btnTapToPlay) btnTapToPlay->SetActive(false);
}

void GameManagerBrainRot::WinLevel() {
    if (isDoneGame) return;
    isDoneGame = true;
    if (playerSpineController) playerSpineController->Win();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = gm ? gm->UiController() : nullptr;
    if (ui && ui->UIEmoji) ui->UIEmoji->TurnOnEmoji();
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    // The next battle is saved before the pause, so leaving during the 1.5 seconds does not lose
    // the win: from counter 3 the store gets 4, while currentLevel itself stays 3.
    engine().prefs().SetInt(kLevelKey, currentLevel + 1);
    StartCoroutine(After(1.5f, true));
}

void GameManagerBrainRot::LoseGame() {
    if (isDoneGame) return;
    isDoneGame = true;
    if (playerSpineController) playerSpineController->Lose();
    if (soundAllLose) {
        int skin = SkinIndex();
        // A skin without a losing clip of its own stays silent.
        if (skin < static_cast<int>(soundAllLose->audioClips.size())) soundAllLose->PlayFxSound(skin);
    }
    StartCoroutine(After(1.0f, false));
}

engine::Routine GameManagerBrainRot::After(float seconds, bool win) {
    co_await Pelican::Yielders::Get(seconds);
    // The host is looked up after the wait because it may have gone in the meantime.
    Minigames::BrainrotMinigames* host = Minigames::BrainrotMinigames::Ins.get();
    if (!host) co_return;
    if (win)
        host->GameWin();
    else
        host->GameLose();
}

}  // namespace TobiRK::Minigame::BrainRot::Battle
