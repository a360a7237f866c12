/*
 * Runs the tube game as three states stepped by Update: the lobby waits for a press, play moves
 * the hand and drops tubes on a timer, and the end keeps the hand moving while the last tube
 * falls. Init gives the tubes a callback into OnCollect, which is how catches reach the count. A
 * drop shortens listTubes; once it is empty, ResultLater waits and Result compares the count with
 * the target.
 */
#include "minigames/challenge/testtube/TubeLevelController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/utilities/UIUlti.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/testtube/Hand.h"
#include "minigames/challenge/testtube/SoundManager.h"
#include "minigames/challenge/testtube/Tube.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::TestTube {

std::string TubeLevelController::TargetText(int collected, int target) {
    return std::string("<color=#FFC000>")
        .append(std::to_string(collected))
        .append("</color>/")
        .append(std::to_string(target));
}

int TubeLevelController::DrawTarget(engine::Engine& engine, bool wonBefore) {
    // The integer Range leaves out its upper end, so 7 here means at most 6. DropTube relies on
    // the same rule when it passes the list's size.
    return wonBefore ? engine.random().Range(3, 7) : 3;
}

void TubeLevelController::Start() {
    Pelican::LevelManager::Start();
    if (mainCamera) mainCamera->orthographicSize = kCameraSize;
    gameState = GameState::LOBBY;
    Init();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    // Without a GameManager the level counts as free play.
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (game) {
        game->isChallenge = isChallenge;
        game->state = ChallengeGame::PlayState::Playing;
    }
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
}

void TubeLevelController::OnDestroy() {
    if (mainCamera) mainCamera->orthographicSize = 14.0f;
}

void TubeLevelController::StartLevel() {
    engine::Log::Error(
        "Test tubes: the level flow's start is not used by this game; it starts with its scene");
}

void TubeLevelController::Init() {
    float gravity = engine().random().Range(2.0f, 4.0f);
    for (auto& tube : listTubes) {
        if (!tube) continue;
        tube->Setup(gravity);
        tube->actCollect = [this] { OnCollect(); };
    }
    numberCollect = 0;
    // Result stores 1 under this key on a win, which opens the wider range of targets for later
    // levels.
    numberTarget = DrawTarget(engine(), engine().prefs().GetInt(kWinKey, 0) == 1);
    UpdateUI();
}

void TubeLevelController::UpdateUI() {
    if (textTarget) textTarget->setText(TargetText(numberCollect, numberTarget));
}

void TubeLevelController::OnCollect() {
    ++numberCollect;
    if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioCatch();
    UpdateUI();
}

void TubeLevelController::Update() {
    switch (gameState) {
        case GameState::LOBBY:
            if (game && game->PressedInGame()) {
                gameState = GameState::IN_GAME;
                // MoveHand does not run in the lobby, so the press that starts the game has to
                // open the hand here.
                if (hand) hand->HandClose(false);
                if (listTubes.empty()) {
                    // A rack with nothing to drop is judged at once.
                    engine::Log::Error("Test tubes: the rack is empty");
                    gameState = GameState::END_GAME;
                    Result();
                }
            }
            break;
        case GameState::IN_GAME:
            MoveHand();
            DropTube();
            break;
        case GameState::END_GAME:
            // The last tube is still in the air when this state begins, and it can be caught and
            // counted until Result runs.
            MoveHand();
            break;
    }
}

void TubeLevelController::MoveHand() {
    engine::Input* input = engine::Input::Current();
    if (!input || !hand || !mainCamera) return;
    if (Pelican::Utilities::UIUlti::IsPointerOverUIObject()) return;
    if (input->GetMouseButton(0)) {
        // With two or more fingers down, the hand follows the first touch instead of the mouse
        // position.
        engine::Vector3 screen = input->touchCount() >= 2 ? engine::Vector3{input->GetTouch(0).position.x,
                                                                            input->GetTouch(0).position.y, 0}
                                                          : input->mousePosition();
        engine::Vector3 at = mainCamera->ScreenToWorldPoint(screen);
        // The height is clamped first and lifted afterwards, so the hand stays between -10 and
        // 4.5: a finger at 10 is held to 2.5 and puts the hand at 4.5.
        at.y = std::clamp(at.y, kHandMinY, kHandMaxY) + kHandLift;
        at.z = hand->transform()->position().z;
        hand->MoveHand(at);
    }
    // Handled after the move, so the catching box opens where the finger is now and not where the
    // hand was before.
    if (input->GetMouseButtonDown(0)) hand->HandClose(false);
    if (input->GetMouseButtonUp(0)) {
        hand->HandClose(true);
        if (objTextTut) objTextTut->SetActive(false);
    }
}

void TubeLevelController::DropTube() {
    time += engine().time().deltaTime;
    // The timer runs in play alone: the first tube falls after 3 s, the later ones 1 to 2 s apart.
    if (time <= timeDrop) return;
    if (!listTubes.empty()) {
        size_t pick = static_cast<size_t>(engine().random().Range(0, static_cast<int>(listTubes.size())));
        if (listTubes[pick]) listTubes[pick]->Drop();
        // Erasing the entry keeps a tube from being dropped twice, and an empty reference is
        // removed too, so the rack does run out. The tube's object itself stays in the scene.
        listTubes.erase(listTubes.begin() + static_cast<std::ptrdiff_t>(pick));
        if (SoundManager* sound = SoundManager::Instance) sound->PlayAudioDrop();
        if (game) game->Vibrate(kDropVibrationMs);
    }
    if (listTubes.empty()) {
        // Leaving IN_GAME here stops further calls of DropTube, so the result is scheduled once.
        gameState = GameState::END_GAME;
        StartCoroutine(ResultLater(kResultDelay));
    }
    time = 0.0f;
    timeDrop = engine().random().Range(1.0f, 2.0f);
}

engine::Routine TubeLevelController::ResultLater(float seconds) {
    co_await Pelican::Yielders::Get(seconds);
    Result();
}

void TubeLevelController::Result() {
    if (!game) return;
    // Reaching the target exactly is a win: with 3 wanted, 3 caught is enough and 2 loses.
    if (numberCollect < numberTarget) {
        // After the last drop ResultLater has already waited, so the lose screen needs no delay of
        // its own.
        game->loseDelay = 0.0f;
        game->Lose(1);  // the challenge lose screen, or free play's with its lose event
        return;
    }
    if (objMission) objMission->SetActive(false);
    game->winDelay = kWinDelay;
    // The bars go, the win screen comes after the delay.
    game->Win(0, [this] { engine().prefs().SetInt(kWinKey, 1); });
    StartCoroutine(WinLater());
}

engine::Routine TubeLevelController::WinLater() {
    // Waits as long as the win screen's delay before logging the free-play win.
    co_await Pelican::Yielders::Get(kWinDelay);
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
}

}  // namespace Challenge::TestTube
