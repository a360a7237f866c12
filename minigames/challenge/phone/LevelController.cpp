/*
 * Runs the plug puzzle from set-up to its win or time-out. A press picks a plug and Update moves
 * it with the pointer, while the outlets' triggers do the plugging in and out. Phones whose power
 * changes call ActionPhoneCharge, which keeps the count that decides the win. END_GAME is the
 * shared gate: once it is set, input, counting and a second ending are all refused.
 */
#include "minigames/challenge/phone/LevelController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionTime.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/phone/BaseCharger.h"
#include "minigames/challenge/phone/ChargerPhone.h"
#include "minigames/challenge/phone/Phone.h"
#include "minigames/challenge/phone/PowerOutlet.h"
#include "minigames/challenge/phone/Socket.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::PhoneCharge {

namespace {
engine::Ref<LevelController> g_running;
}

LevelController* LevelController::Running() {
    return g_running.get();
}

// The phones' callbacks are set before the sockets send out power, so a phone that gets power
// during InitSocket is already counted.
void LevelController::Start() {
    g_running = this;
    Pelican::LevelManager::Start();
    if (mainCamera) mainCamera->orthographicSize = kCameraSize;
    gameState = GameState::LOBBY;
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    isChallenge = gm && gm->typeLevelPlay == TypeLevelPlay::CHALLENGE;
    if (game) {
        game->isChallenge = isChallenge;
        game->state = ChallengeGame::PlayState::Playing;
    }
    for (auto& phone : listPhones)
        if (phone) phone->ActChargeDone = [this](bool isCharge) { ActionPhoneCharge(isCharge); };
    if (uiTime) {
        uiTime->ActionLoseGame = [this] { TimeOut(); };
        uiTime->Init();
    }
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    for (auto& phone : listPhones)
        if (phone && phone->charger) phone->charger->Init(phone.get());
    for (auto& socket : listSockets)
        if (socket) socket->InitSocket();
}

void LevelController::OnDestroy() {
    if (g_running.get() == this) g_running = nullptr;
    if (mainCamera) mainCamera->orthographicSize = 14.0f;
}

engine::Vector3 LevelController::PointerWorld() const {
    engine::Input* input = engine::Input::Current();
    if (!input || !mainCamera) return {};
    // With two or more touches the first one leads, so a second finger does not pull the plug
    // away.
    engine::Vector2 screen = input->touchCount() >= 2
                                 ? input->GetTouch(0).position
                                 : engine::Vector2{input->mousePosition().x, input->mousePosition().y};
    engine::Vector3 at = mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
    at.z = 0;
    return at;
}

void LevelController::BeginDrag() {
    engine::Vector3 at = PointerWorld();
    // An outlet's collider can lie under the same point as its plug, so hits without a plug are
    // passed over and the first plug found is taken.
    for (engine::Collider2D* c : engine::Physics2D::Get().OverlapPointAll({at.x, at.y})) {
        BaseCharger* plug = c ? c->gameObject()->GetComponent<BaseCharger>() : nullptr;
        if (!plug) continue;
        chargerSelected = plug;
        plug->SetLayout(kDraggedOrder);
        isDragging = true;
        return;
    }
}

void LevelController::Update() {
    if (gameState == GameState::END_GAME) return;
    engine::Input* input = engine::Input::Current();
    if (!input) return;
    if (input->GetMouseButtonDown(0) && !(game && game->isChooserOpen)) BeginDrag();
    if (input->GetMouseButtonUp(0)) {
        // A plug dragged a little but still in contact with its outlet never left it, so on
        // release it snaps back to the outlet's centre. This must come before ResetCharger, which
        // forgets the plug.
        if (chargerSelected && chargerSelected->powerOuletSelected)
            chargerSelected->Move(chargerSelected->powerOuletSelected->transform()->position());
        ResetCharger();
    }
    if (isDragging && chargerSelected) chargerSelected->Move(PointerWorld());
}

// Outlets call this too when a plug snaps in, which ends the drag under a held pointer; the player
// must press again to pull the plug out.
void LevelController::ResetCharger() {
    if (chargerSelected) chargerSelected->SetLayout(kRestingOrder);
    isDragging = false;
    chargerSelected = nullptr;
}

void LevelController::TurnOffLine() {
    for (auto& cable : listChargers)
        if (cable) cable->SetActive(false);
}

void LevelController::ActionPhoneCharge(bool isCharge) {
    if (gameState == GameState::END_GAME) return;
    // Each phone reports a change once, so the count equals the phones charging now: three
    // charging, one lost and two gained gives 3 - 1 + 2 = 4 and wins. It is held at zero or above.
    numberPhoneChargeDone = std::max(0, numberPhoneChargeDone + (isCharge ? 1 : -1));
    if (numberPhoneChargeDone >= kPhonesToWin) Win();
}

// Can run inside PowerOutlet::Charge, through the phone's report, so the last plug is still being
// seated when the state changes. The outlet finishes that work afterwards.
void LevelController::Win() {
    gameState = GameState::END_GAME;
    ResetCharger();
    if (uiTime) uiTime->SetStopTime();
    if (objText) objText->SetActive(false);
    if (game) {
        game->winDelay = kWinDelay;
        game->Win(0);  // hides the countdown and the bars, opens the win screen after the delay
    }
    StartCoroutine(WinLater());
}

engine::Routine LevelController::WinLater() {
    co_await Pelican::Yielders::Get(kWinDelay);
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(1);
    // The cables stay visible through the delay and go one frame after it, in both play types.
    co_await engine::NextFrame{};
    TurnOffLine();
}

void LevelController::TimeOut() {
    // Whichever ending comes first sets END_GAME, so a time-out after a win changes nothing.
    if (gameState == GameState::END_GAME) return;
    gameState = GameState::END_GAME;
    ResetCharger();
    if (game) game->EndByTimeOut();  // the countdown opens the challenge lose screen, free play's follows
    StartCoroutine(TimeOutLater());
}

engine::Routine LevelController::TimeOutLater() {
    co_await Pelican::Yielders::Get(kTimeOutDelay);
    TurnOffLine();
    if (!isChallenge)
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->LoseLevelEvent(1, REASON_LOSE::STUCK_LEVEL);
}

}  // namespace Challenge::PhoneCharge
