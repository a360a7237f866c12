/*
 * Runs a contest from lobby to end screen. StartGame shows the cue and a second later StartToPlay
 * begins the match, where one coroutine counts down the clock while Update opens a ring whenever
 * both are settled and passes input to the player. When the clock runs out, EndGame freezes the
 * result and the Finish coroutine plays the ending. gameState guards these steps, so they run in
 * the order Lobby, Playing, End and none runs twice.
 */
#include "minigames/tap_timing/throwing/ThrowingBallManager.h"

#include <algorithm>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/horse_racing/SoundManager.h"
#include "core/kits/valdek/SimplePool.h"
#include "core/ui/UIGameWin.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UILoseNormal.h"
#include "core/ui/UiController.h"
#include "core/utilities/level/LevelControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/tap_timing/throwing/CharacterThrowing.h"
#include "minigames/tap_timing/throwing/ThrowBallPlayer.h"
#include "minigames/tap_timing/throwing/ThrowPoint.h"
#include "minigames/tap_timing/throwing/ThrowingEventManager.h"
#include "services/analytics/SDKManager.h"

namespace MiniGame::ThrowingBall {

namespace {

constexpr const char* kTutorialId = "tut_throwing_ball_step1";

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

ThrowingBallManager* ThrowingBallManager::Instance = nullptr;

ThrowingBallManager::ThrowingBallManager() {
    Instance = this;
}

ThrowingBallManager::~ThrowingBallManager() {
    // Another manager may have taken over Instance by now; only the current holder may clear it.
    if (Instance == this) Instance = nullptr;
}

int ThrowingBallManager::levelControlLevel() const {
    // Without a level control the level reads as 0, which also makes it the tutorial level.
    return levelControl ? levelControl->levelNow : 0;
}

void ThrowingBallManager::Awake() {
    Instance = this;
    if (tapToPlayButton) {
        // The button's listener keeps a Ref and tests it on each click, so a click after the
        // manager is gone does nothing.
        engine::Ref<ThrowingBallManager> self(this);
        tapToPlayButton->onClick.AddListener([self] {
            if (self) self->StartGame();
        });
    }
    // The game's own main camera is switched off while this scene runs; OnDestroy switches it back
    // on.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    if (!ballPrefabs.empty()) {
        engine::SceneObject* pool = engine().CreateObject("BallPool", transform());
        // Four balls of each template are made up front under one parent, so the first throws need
        // not create them.
        for (const std::string& prefab : ballPrefabs)
            ValdekJO::SimplePool::Preload(prefab, 4, pool->transform(), true);
    }
    if (levelControl) levelControl->Init();
    // Read after Init. Levels 0, 1 and 2 get 30 s; from level 3 on playTime keeps its set value,
    // 60 s by default.
    if (levelControlLevel() <= kShortLevels) playTime = kShortPlayTime;
    // These names are what Invoke and IsInvoking use further down.
    RegisterInvokable("StartToPlay", [this] { StartToPlay(); });
    RegisterInvokable("CheckTut", [this] { CheckTut(); });
}

void ThrowingBallManager::OnEnable() {
    if (!firstEnable_) return;
    firstEnable_ = false;
    // A thrower's place in the list becomes its index, the same number GainPoint and DisplayText
    // later look it up by.
    for (size_t i = 0; i < characters.size(); ++i)
        if (characters[i]) characters[i]->SetUpIndex(static_cast<int>(i));
}

void ThrowingBallManager::OnDestroy() {
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    // Leaving while the tutorial holds the clock must not leave the whole game paused.
    if (tutorialHoldsTime_) engine().time().timeScale = 1.0f;
    // Leaving in mid-match is reported as quitting; in the lobby or after the end there is no
    // running level to quit.
    if (gameState == GameState::Playing)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(levelControlLevel(), 1);
    if (Instance == this) Instance = nullptr;
}

void ThrowingBallManager::StartGame() {
    // The state stays Lobby during the one-second cue, so a second tap has to be caught by the
    // pending invoke.
    if (gameState != GameState::Lobby || IsInvoking("StartToPlay")) return;
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(levelControlLevel(), 1), true);
    Show(startText, true);
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // Without a data manager the sound setting counts as on.
    if (startText && (!data || data->GetSoundSetting()))
        if (auto* cue = startText->GetComponent<engine::AudioSource>()) cue->Play();
    if (tapToPlayButton) tapToPlayButton->gameObject()->SetActive(false);
    Invoke("StartToPlay", 1.0f);
}

void ThrowingBallManager::StartToPlay() {
    gameState = GameState::Playing;
    Show(startText, false);
    Show(LobbyUI, false);
    Show(gameplayUI, true);
    // Input opens a frame after the state turns to Playing, so HandleInput ignores a touch made in
    // this very frame.
    StartCoroutine(EnableInputNextFrame());
    StartCoroutine(MatchTimer());
}

engine::Routine ThrowingBallManager::EnableInputNextFrame() {
    co_await engine::NextFrame{};
    if (player) player->IsInputEnable = true;
}

engine::Routine ThrowingBallManager::MatchTimer() {
    timer = playTime;
    while (timer > 0.0f) {
        timer -= engine().time().deltaTime;
        // With 30 s to play, 12 s gone leaves 18 / 30 = 0.6 of the bar. The last step can take the
        // timer below 0, which is why the bar is set to 0 after the loop.
        if (timerBar) timerBar->setFillAmount(playTime > 0.0f ? timer / playTime : 0.0f);
        co_await engine::NextFrame{};
    }
    if (timerBar) timerBar->setFillAmount(0.0f);
    EndGame();
}

void ThrowingBallManager::Update() {
    if (gameState != GameState::Playing) return;
    // Both rings must be settled, so at most one is open at a time and the next opens only after
    // the last has closed.
    if (throwPosition1 && throwPosition2 && throwPosition1->isClose && throwPosition2->isClose) OpenRing();
    if (player) player->HandleInput();
}

void ThrowingBallManager::OpenRing() {
    int i = engine().random().Range(0, 2);
    bool tutorialPending = levelControlLevel() == 0 && !isShowTut;
    // Before the tutorial the first ring opens, the one that a low throw is meant for.
    if (tutorialPending) i = 0;
    ThrowPoint* ring = i == 0 ? throwPosition1.get() : throwPosition2.get();
    ring->ChangeState(ThrowPoint::ThrowpointOpenState);
    // Told after the ring has changed state, so the throwers that answer find it already open.
    ThrowingEventManager::CallOnOpenThrowingPoint(i);
    // The tutorial comes up half a second after the opening; a call already pending is not
    // doubled.
    if (tutorialPending && !IsInvoking("CheckTut")) Invoke("CheckTut", 0.5f);
}

void ThrowingBallManager::ShowTut(bool isShow) {
    if (levelControlLevel() != 0) return;
    Show(tutorialPanel, isShow);
    engine().time().timeScale = isShow ? 0.0f : 1.0f;
    // Remembered so that OnDestroy restores the time scale only if this manager is the one holding
    // it at 0.
    tutorialHoldsTime_ = isShow;
    auto* sdk = Pelican::SDKManager::Instance();
    if (isShow) {
        // Set on showing, not on closing: from here on OpenRing picks rings at random and the
        // player's swipes are judged in full.
        isShowTut = true;
        if (sdk) sdk->TutLevelStart(kTutorialId);
    } else if (sdk) {
        sdk->TutLevelComplete(kTutorialId, "swipe");
    }
}

void ThrowingBallManager::CheckTut() {
    ShowTut(true);
}

void ThrowingBallManager::GainPoint(int index, int point) {
    // An index outside the list or an empty place scores for no one and is logged; DisplayText
    // skips the same cases silently.
    if (index < 0 || index >= static_cast<int>(characters.size()) ||
        !characters[static_cast<size_t>(index)]) {
        engine::Log::Error("ThrowingBallManager: a ball of no thrower (" + std::to_string(index) +
                           ") scored");
        return;
    }
    characters[static_cast<size_t>(index)]->GainPoint(point);
}

void ThrowingBallManager::DisplayText(int index, int point, engine::Transform* position) {
    if (index < 0 || index >= static_cast<int>(characters.size()) || !characters[static_cast<size_t>(index)])
        return;
    characters[static_cast<size_t>(index)]->ShowText(point, position);
}

engine::SpriteRef ThrowingBallManager::GetAnimalSprite(AnimalRider animal) const {
    return characterData.GetSprite(animal);
}

engine::TemplateRegistry::Factory ThrowingBallManager::GetAnimalPrefab(AnimalRider animal) const {
    return characterData.GetAnimalPrefab(animal);
}

bool ThrowingBallManager::PlayerWins() const {
    int best = -1;
    // The player is among the characters, so its own score counts in the best: 5 against 5, 3 and
    // 2 gives best 5 and a win, 4 gives a loss. Without a player the result is a win.
    for (const auto& c : characters)
        if (c) best = std::max(best, c->point);
    return !player || player->point >= best;
}

void ThrowingBallManager::EndGame() {
    if (gameState != GameState::Playing) return;
    gameState = GameState::End;
    if (player) player->IsInputEnable = false;
    // Closed rings are solid, so balls still in the air bounce off. Their close notice also sends
    // the computer throwers idle.
    for (ThrowPoint* ring : {throwPosition1.get(), throwPosition2.get()})
        if (ring) ring->ChangeState(ThrowPoint::ThrowpointCloseState);
    Show(finishText, true);
    if (musicSource) musicSource->Stop();
    HorseRacing::SoundManager::PlaySound(HorseRacing::SoundEffect::Finish);
    // Kept in the field because Finish compares each thrower with it when choosing the animation.
    maxscore = -1;
    for (const auto& c : characters)
        if (c) maxscore = std::max(maxscore, c->point);
    StartCoroutine(Finish(PlayerWins()));
}

engine::Routine ThrowingBallManager::Finish(bool playerWins) {
    // Counted from the finish banner: the throwers turn after 1.5 s, the end screen opens after 5 s.
    constexpr float kTurnAfter = 1.5f;
    constexpr float kScreenAfter = 5.0f;
    // Taken before SetNextLevel moves on, so the win and loss events carry the level just played,
    // counted from 1.
    int level = levelControlLevel() + 1;
    if (playerWins) {
        if (Pelican::UI::UiController* ui = Pelican::UI::UiController::Current())
            if (ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
        // The win is stored at once rather than after the waits, so leaving during the ending does
        // not lose it.
        if (levelControl) levelControl->SetNextLevel();
    }
    co_await Pelican::Yielders::Get(kTurnAfter);
    Show(fadingPanel, true);
    for (const auto& c : characters) {
        if (!c) continue;
        c->StopThrowingAnim();
        // Half a turn makes the throwers face away from the rings and towards the win camera.
        c->TF()->setRotation(engine::Quaternion::Euler(0, 180, 0));
        // Every thrower level with the best score celebrates, not only one.
        c->ChangeAnim(c->point < maxscore ? "Lose" : "Win");
    }
    // 5 - 1.5 = 3.5 s more, because the first wait is already over.
    co_await Pelican::Yielders::Get(kScreenAfter - kTurnAfter);
    if (!playerWins) {
        if (loseUI) loseUI->Show(true);
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->LoseLevelEvent(level, REASON_LOSE::LOSE_TO_BOT);
        co_return;
    }
    Show(winCamera, true);
    // On a loss the coroutine has returned above, so the win camera and this screen belong to a
    // win alone.
    if (winUI) winUI->Show(true, true);
    Show(finishText, false);
    if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(level);
}

}  // namespace MiniGame::ThrowingBall
