/*
 * Runs the egg-and-spoon round in two modes. In a challenge the player wins by keeping the egg up
 * until the countdown runs out; otherwise time counts upward and the whole seconds become the
 * score when the egg falls. Start leaves the egg kinematic, and the first press in Update releases
 * it and lets the spoon be dragged. FallEgg and TimeOut are the two ends, and isDoneGame lets only
 * the first of them act.
 */
#include "minigames/challenge/egg/EggLevelController.h"

#include <cstdio>

#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UILeftMove.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/egg/SpoonDrag.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Egg {

// Picks the seconds to hold out: from the range starting at 8 before the first win, and from the
// longer one starting at 10 after it.
int EggLevelController::DrawLimit(engine::Engine& engine, bool wonBefore) {
    return wonBefore ? engine.random().Range(10, 15) : engine.random().Range(8, 10);
}

// Fractions are cut off and negative times show as zero: 75.8 becomes 75 and reads "01:15".
std::string EggLevelController::FormatTime(float seconds) {
    int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

// Any index may be passed, as it goes through WrapIndex with the list's size first. An empty list
// leaves the sprite alone.
void EggLevelController::ShowEgg(int n) {
    if (renderEgg && !listSprEggs.empty())
        renderEgg->sprite = engine::SpriteLibrary::Load(
            listSprEggs[static_cast<size_t>(WrapIndex(n, static_cast<int>(listSprEggs.size())))]);
}

void EggLevelController::ShowSpoon(int n) {
    if (renderSpoon && !listSprSpoons.empty())
        renderSpoon->sprite = engine::SpriteLibrary::Load(
            listSprSpoons[static_cast<size_t>(WrapIndex(n, static_cast<int>(listSprSpoons.size())))]);
}

void EggLevelController::Start() {
    // Kinematic keeps the egg from falling off before the player has begun.
    if (rigEgg) rigEgg->setBodyType(engine::RigidbodyType2D::Kinematic);
    if (!game) return;
    engine::PreferenceStore& prefs = engine().prefs();
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    bool challenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    timeLimit = challenge ? DrawLimit(engine(), prefs.GetInt(kTutKey, 0) == 1) : 0;
    // The limit has to be in the countdown before Begin, so the mode is read from the game manager
    // here; game->isChallenge is consulted only after Begin.
    if (game->missionTime) game->missionTime->numTime = static_cast<float>(timeLimit);
    game->Begin([this] { TimeOut(); });
    if (game->isChallenge) {
        if (game->missionTime) {
            // The countdown is held right after Begin and resumed on the first press, so waiting
            // costs the player no time.
            game->missionTime->SetStopTime();
            game->missionTime->SetNotOnly5s();
        }
        if (txtDescription)
            txtDescription->setText(
                std::string("BALANCE THE EGG IN ").append(std::to_string(timeLimit)).append("S"));
        ShowEgg(engine().random().Range(0, static_cast<int>(listSprEggs.size())));
        ShowSpoon(engine().random().Range(0, static_cast<int>(listSprSpoons.size())));
        if (uiLeftMove) uiLeftMove->gameObject()->SetActive(false);
        // What gets hidden is the chooser's grandparent, so the chooser has to sit at least two
        // levels deep in the scene.
        if (uIChooseSpoon) uIChooseSpoon->transform()->parent()->parent()->gameObject()->SetActive(false);
        if (textTime) textTime->gameObject()->SetActive(false);
    } else {
        if (txtDescription)
            txtDescription->setText(
                std::string("HIGHSCORE: ").append(std::to_string(game->Highscore())).append("S"));
        engine::Ref<EggLevelController> self = this;
        if (uIChooseEgg) {
            // The chooser callbacks read the current choice from the game manager each time, so a
            // new pick shows on the egg at once.
            uIChooseEgg->Init([self] {
                Pelican::GameManager* g = Pelican::GameManager::Instance();
                if (self) self->ShowEgg(g ? g->numChooseVertical : 0);
            });
            uIChooseEgg->ResetUI();
        }
        if (uIChooseSpoon) {
            uIChooseSpoon->Init([self] {
                Pelican::GameManager* g = Pelican::GameManager::Instance();
                if (self) self->ShowSpoon(g ? g->numChooseHorizontal : 0);
            });
            uIChooseSpoon->ResetUI();
        }
        // Shows the choice already held by the game manager, or the first entry when there is no
        // manager.
        ShowEgg(gm ? gm->numChooseVertical : 0);
        ShowSpoon(gm ? gm->numChooseHorizontal : 0);
        if (textTime) textTime->setText(FormatTime(0));
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void EggLevelController::Update() {
    if (isDoneGame || !game) return;
    if (!isStartGame) {
        if (!game->PressedInGame()) return;
        isStartGame = true;
        if (rigEgg) rigEgg->setBodyType(engine::RigidbodyType2D::Dynamic);
        if (spoonDrag) spoonDrag->active = true;
        if (game->isChallenge) {
            if (game->missionTime) game->missionTime->SetResumeTime();
        } else {
            if (uiLeftMove) uiLeftMove->CheckMoveLeft();
            if (uIChooseSpoon) uIChooseSpoon->transform()->parent()->parent()->gameObject()->SetActive(false);
        }
        // The frame of the first press only starts the round; the fall check and the clock begin
        // with the next one.
        return;
    }
    // The egg counts as fallen once it is more than kFallBelow under the spoon, measured by height
    // alone, so it may slide sideways freely.
    if (rigEgg && objSpoon &&
        rigEgg->transform()->position().y < objSpoon->transform()->position().y - kFallBelow) {
        FallEgg();
        return;
    }
    if (!game->isChallenge) {
        numTime += engine().time().deltaTime;
        if (textTime) textTime->setText(FormatTime(numTime));
    }
}

void EggLevelController::FallEgg() {
    if (isDoneGame || !game) return;
    isDoneGame = true;
    if (game->missionTime) game->missionTime->SetStopTime();
    if (spoonDrag) spoonDrag->active = false;
    game->Vibrate(kFallVibrationMs);
    if (game->isChallenge) {
        game->Lose(1);
        return;
    }
    // The cast drops the fraction just as FormatTime does, so 12.9 seconds score 12 and match the
    // "00:12" on screen.
    StartCoroutine(HighscoreEnd(static_cast<int>(numTime)));
}

engine::Routine EggLevelController::HighscoreEnd(int score) {
    co_await Pelican::Yielders::Get(kHighscoreDelay);
    if (game) game->EndHighscore(score);
}

// Running out of time is the win here, because the egg stayed up for the whole limit. The stored
// flag makes DrawLimit use its longer range from the next challenge on.
void EggLevelController::TimeOut() {
    if (isDoneGame || !game) return;
    isDoneGame = true;
    if (spoonDrag) spoonDrag->active = false;
    if (txtDescription) txtDescription->gameObject()->SetActive(false);
    // The first win counts at once; the win screen follows after its delay.
    Pelican::SaveStep::Run("Egg win", [this] { engine().prefs().SetInt(kTutKey, 1); });
    game->Win(0);
}

// Pulls the spoon back within the horizontal range that SpoonDrag allows, keeping its height and
// setting its depth to 0.
void EggLevelController::CheckBoundsSpoon() {
    if (!objSpoon || !spoonDrag) return;
    engine::Vector3 p = objSpoon->transform()->position();
    objSpoon->transform()->setPosition({spoonDrag->ClampX(p.x), p.y, 0});
}

// With two or more fingers down, the first touch decides; a single touch is read through the mouse
// position. Without an input object the result is a default vector.
engine::Vector2 EggLevelController::GetPositionInput() const {
    engine::Input* input = engine::Input::Current();
    if (!input) return {};
    if (input->touchCount() >= 2) return input->GetTouch(0).position;
    return {input->mousePosition().x, input->mousePosition().y};
}

}  // namespace Challenge::Egg
