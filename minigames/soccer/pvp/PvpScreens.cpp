/*
 * Drives the screens of a two-sided match, from the lobby and score bar to the turn badges and
 * booster panel. Those four reread their data whenever they are shown, so callers refresh them by
 * showing them again. Buttons are wired once in Start, while rewarded actions run in two steps:
 * the click asks for a video and the reward callback does the granting. Callbacks hold a Ref to
 * their screen and test it, because they can fire long after the click.
 */
#include "minigames/soccer/pvp/PvpScreens.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/BoosterManager.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/hub/Baller_SkinChanger.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/SoundController.h"
#include "minigames/soccer/pvp/Pvp_Player.h"
#include "minigames/soccer/pvp/Pvp_Sizer.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"

namespace Pelican::VintorSoccer {

namespace {

// The listener keeps a Ref instead of the raw owner and checks it at click time, so a click after
// the owner is gone does nothing. Every call adds another listener, so wire a button only once.
template <typename T>
void OnClick(engine::Button* button, T* owner, void (T::*handler)()) {
    if (!button) return;
    engine::Ref<T> self(owner);
    button->onClick.AddListener([self, handler] {
        if (T* o = self.get()) (o->*handler)();
    });
}

}  // namespace

// Zero counts as no value yet: Value(0, "%") gives "NONE" and Value(45, "%") gives "45%".
std::string UiPlayerInfo::Value(int v, const char* unit) {
    return v <= 0 ? std::string("NONE") : std::to_string(v).append(unit);
}

void UiPlayerInfo::DisplayInfo(int power, int angle, int lastPower, int lastAngle) {
    if (txtPower) txtPower->setText(std::string("POWER ").append(std::to_string(power)).append("%"));
    if (txtAngle) txtAngle->setText(std::string("ANGLE ").append(std::to_string(angle)));
    if (txtLastPower) txtLastPower->setText(std::string("LAST ").append(Value(lastPower, "%")));
    if (txtLastAngle) txtLastAngle->setText(std::string("LAST ").append(Value(lastAngle, "")));
}

// The flag follows both showing and hiding, but the looks are refreshed only when showing.
void UiPvpLobby::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    isShowing = isShown;
    if (!isShown) return;
    if (Baller_SkinChanger* player = playerSkinChanger.get()) player->Refresh();
    if (Baller_SkinChanger* enemy = enemySkinChanger.get()) {
        enemy->Init();
        enemy->RefreshEnemyPvp(Pelican::PlayerDataManager::GetPvpEnemyHairIndex(),
                               Pelican::PlayerDataManager::GetPvpEnemyHairColorIndex());
    }
}

// The listener is added here and not in Init, which runs again on every showing and would make one
// press count several times.
void UiPvpIngame::Start() {
    OnClick(btnSetting.get(), this, &UiPvpIngame::OnClickBtnSetting);
    Init();
}

void UiPvpIngame::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void UiPvpIngame::Init() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    if (enemyName) enemyName->setText(data ? data->GetPvpEnemyName() : std::string());
    if (playerName) playerName->setText("YOU");
    UpdateScore();
}

// Repaints every slot from the current score instead of adding one ball, so it can be called at
// any time and as often as needed.
void UiPvpIngame::UpdateScore() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (!match) {
        engine::Log::Warning("[UiPvpIngame] PvpGameplayManager or Secretary is null.");
        return;
    }
    // Both sprites are required: index 0 marks a goal not yet scored and index 1 a scored one.
    if (!arrSpriteBall[0] || !arrSpriteBall[1]) {
        engine::Log::Warning("[UiPvpIngame] arrSpriteBall is missing or does not have enough sprites.");
        return;
    }
    auto paint = [this](std::vector<engine::Ref<engine::Image>>& slots, int score, const char* side) {
        for (size_t i = 0; i < slots.size(); ++i) {
            engine::Image* img = slots[i].get();
            if (!img) {
                engine::Log::Warning(std::string("[UiPvpIngame] ")
                                         .append(side)
                                         .append("[")
                                         .append(std::to_string(i))
                                         .append("] is missing or destroyed."));
                continue;
            }
            // With a score of 2 and three slots, slots 0 and 1 get sprite 1 and slot 2 gets sprite
            // 0. A score above the slot count just fills them all.
            img->setSprite(arrSpriteBall[static_cast<int>(i) < score ? 1 : 0]);
        }
    };
    paint(arrBallScorePlayer, match->Secretary().playerScore, "arrBallScorePlayer");
    paint(arrBallScoreEnemy, match->Secretary().enemyScore, "arrBallScoreEnemy");
}

void UiPvpIngame::ToggleBtnHome(bool on) {
    if (engine::Button* b = btnSetting.get()) b->gameObject()->SetActive(on);
}

// Leaving counts as a lost level in analytics. The match is ended before its screens are hidden,
// and the return to the hub comes last, once nothing of the match is left showing.
void UiPvpIngame::OnClickBtnSetting() {
    std::string mode = SimpleLevelMenuManager::SubMode("pvp");
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->SetCurrentSubModePlaying(mode);
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance())
        sdk->LoseLevelEvent(engine().prefs().GetInt(SimpleLevelMenuManager::kPvpLevelKey, 1), mode,
                            REASON_LOSE::QUIT_GAME);
    Pelican::SoundManager::PlayClick();
    if (SoundController* sound = SoundController::Instance()) sound->StopSound(GameSound::STD_LOOP);
    if (PvpGameplayManager* match = PvpGameplayManager::Instance()) {
        match->TurnManager().EndMatch();
        // The casts give the braced list a single element type, since the three screens are of
        // different classes.
        for (UICanvas* screen : {static_cast<UICanvas*>(match->screens.playerInfo.get()),
                                 static_cast<UICanvas*>(match->screens.timer.get()),
                                 static_cast<UICanvas*>(match->screens.booster.get())})
            if (screen) screen->Show(false, false);
    }
    Show(false, false);
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) hub->ReturnToMainMenu();
}

// Rounds down and clamps negatives to zero. For 125.7 the minutes are floor(2.095) = 2 and the
// seconds floor(5.7) = 5, giving "02:05". Minutes do not roll over into hours: 3600 gives "60:00".
std::string UiPvpTimer::Format(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    int secs = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    std::string out;
    if (minutes < 10) out.append("0");
    out.append(std::to_string(minutes)).append(":");
    if (secs < 10) out.append("0");
    return out.append(std::to_string(secs));
}

void UiPvpTimer::UpdateTimerDisplay(float seconds) {
    if (timer) timer->setText(Format(seconds));
}

void UiPvpTurn::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (engine::Text* timer = Timer()) timer->gameObject()->SetActive(isShown);
    // The old pulse must stop first, or a repeated showing would leave two endless tweens fighting
    // over the same scale.
    readyPulse_.Kill();
    engine::SkeletonGraphic* preview = Preview();
    if (!preview) return;
    if (isShown) RefreshLook();
    if (auto* state = preview->state()) state->SetAnimation(0, isShown ? ready : idle, true);
    // Poses are not drawn here: the ready animation shows as the character bobbing, the idle one at rest.
    engine::Transform* t = preview->transform();
    // A killed pulse can stop anywhere between 1 and 1.08, so the scale is reset before resting or
    // pulsing again.
    t->setLocalScale({1, 1, 1});
    // Grows to 1.08 in 0.35 s and shrinks back in the next 0.35 s, looping without end until the
    // next call to Show kills it.
    if (isShown)
        readyPulse_ = engine::Tweens::DOScale(t, 1.08f, 0.35f)
                          .SetEase(engine::Ease::InOutSine)
                          .SetLoops(-1, engine::LoopType::Yoyo);
}

// Shows whole seconds within the minute, rounded down: 9.8 reads "9".
void UiPvpTurn::DisplayTimer(float seconds) {
    if (seconds < 0.0f) seconds = 0.0f;
    if (engine::Text* timer = Timer())
        timer->setText(std::to_string(static_cast<int>(std::floor(std::fmod(seconds, 60.0f)))));
}

void UiPlayerTurn::RefreshLook() {
    if (Baller_SkinChanger* look = playerLook.get()) look->Refresh();
}

void UiEnemyTurn::RefreshLook() {
    if (Baller_SkinChanger* look = enemyLook.get()) {
        look->Init();
        look->RefreshEnemyPvp(Pelican::PlayerDataManager::GetPvpEnemyHairIndex(),
                              Pelican::PlayerDataManager::GetPvpEnemyHairColorIndex());
    }
}

// Refresh may call this before the engine does. The flag keeps the second call from reshuffling a
// list that is already being walked.
void ButtonChangeHairPvp::Awake() {
    if (isAwaked) return;
    isAwaked = true;
    Shuffle();
}

void ButtonChangeHairPvp::Start() {
    OnClick(btnChangeHar.get(), this, &ButtonChangeHairPvp::OnClickBtnChange);
}

// Swaps each slot with a randomly picked one, so names are reordered but never lost or repeated.
// The pick is used as an index, so n itself must stay out of the range.
void ButtonChangeHairPvp::Shuffle() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    int n = static_cast<int>(arrHairName.size());
    for (int i = 0; i < n; ++i)
        std::swap(arrHairName[static_cast<size_t>(i)],
                  arrHairName[static_cast<size_t>(e->random().Range(0, n))]);
}

// Offers the name at currentIndex, then steps on. With three names, the third call offers index 2,
// reshuffles and returns to 0, so the fourth offers the first name of a new order.
void ButtonChangeHairPvp::Refresh() {
    if (!isAwaked) Awake();
    if (arrHairName.empty()) return;
    if (currentIndex >= static_cast<int>(arrHairName.size())) currentIndex = 0;
    currentHair = arrHairName[static_cast<size_t>(currentIndex)];
    ChangeIcon();
    // currentHair is a copy, so moving the index or reshuffling does not alter the hair on offer.
    ++currentIndex;
    if (currentIndex >= static_cast<int>(arrHairName.size())) {
        Shuffle();
        currentIndex = 0;
    }
}

void ButtonChangeHairPvp::ChangeIcon() {
    if (Baller_SkinChanger* look = skeletonGraphic.get()) {
        look->tagModel = charName;
        look->ChangeHair(currentHair);
    }
}

void ButtonChangeHairPvp::OnClickBtnChange() {
    Pelican::SoundManager::PlayClick();
    engine::Ref<ButtonChangeHairPvp> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        StringHelper::RV_PVP_CHANGE_HAIR, true);
}

// The order matters: Refresh overwrites currentHair, so calling it first would grant the next hair
// instead of the one previewed.
void ButtonChangeHairPvp::OnRewardVideo() {
    ApplyToPlayer();
    Refresh();
}

void ButtonChangeHairPvp::ApplyToPlayer() {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    Pvp_Sizer* sizer = match && match->player ? match->player->Sizer() : nullptr;
    if (!sizer) return;
    // ApplyHair takes no argument, so the name has to be stored on the sizer beforehand.
    sizer->currentHair = currentHair;
    sizer->ApplyHair();
}

void UiPvpBooster::Start() {
    for (const PvpButtonBooster& entry : arrBtnBooster) {
        engine::Button* b = entry.btnBooster.get();
        if (!b) continue;
        engine::Ref<UiPvpBooster> self(this);
        TypeBooster type = entry.typeBooster;
        // The type is captured by value because entry is only a reference into the vector.
        b->onClick.AddListener([self, type] {
            if (self) self->OnClickBtnBooster(type);
        });
    }
}

// Each showing also moves the hair offer on by one name, so avoid calling this just to update the
// buttons; Refresh does that alone.
void UiPvpBooster::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    Refresh();
    if (ButtonChangeHairPvp* hair = btnChangeHair.get()) hair->Refresh();
}

void UiPvpBooster::Refresh() {
    BoosterManager* boosters = BoosterManager::Instance();
    for (const PvpButtonBooster& entry : arrBtnBooster) {
        engine::Button* b = entry.btnBooster.get();
        if (!b || !boosters) continue;
        auto i = static_cast<size_t>(entry.typeBooster);
        // The enum value doubles as the index into arrBooster, so the array must keep the enum's
        // order. An index out of range gives null and leaves the button as it was.
        Booster* booster = i < boosters->arrBooster.size() ? boosters->arrBooster[i].get() : nullptr;
        // A running booster cannot be bought again until a later Refresh finds it inactive.
        if (booster) b->setInteractable(!booster->IsActive());
    }
}

// Nothing is activated here; the type travels with the callback to OnRewardVideoBooster.
void UiPvpBooster::OnClickBtnBooster(TypeBooster type) {
    Pelican::SoundManager::PlayClick();
    engine::Ref<UiPvpBooster> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self, type] {
            if (self) self->OnRewardVideoBooster(type);
        },
        StringHelper::GetBoosterAnalytics(type), true);
}

void UiPvpBooster::OnRewardVideoBooster(TypeBooster type) {
    // The registry refreshes this screen after the booster has started.
    if (BoosterManager* boosters = BoosterManager::Instance()) boosters->ActivateBooster(type);
}

}  // namespace Pelican::VintorSoccer
