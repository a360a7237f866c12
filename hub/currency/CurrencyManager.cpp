/*
 * Works out star and experience rewards for a minigame and hands them to the top bar to show. Star
 * awards run inside a save step together with their earn event, and go straight to the stored
 * balance when there is no top bar. Experience goes only through the bar's left side. The manager
 * is reached through one shared reference, set in Awake and cleared in OnDestroy.
 */
#include "hub/currency/CurrencyManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/PlayerLevelDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/ui/UiController.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "hub/currency/D_Currency.h"
#include "hub/level/D_PlayerLevel.h"
#include "hub/level/UiTopLeftSide.h"
#include "hub/top/UiTop.h"
#include "services/analytics/Analytics.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {

engine::Ref<CurrencyManager> g_currencyManager;

UiTop* Top() {
    auto* ui = Pelican::UI::UiController::Current();
    return ui ? ui->UiTop.get() : nullptr;
}

}  // namespace

CurrencyManager* CurrencyManager::Instance() {
    return g_currencyManager.get();
}
void CurrencyManager::Awake() {
    g_currencyManager = this;
}
void CurrencyManager::OnDestroy() {
    // The reference is cleared only if it still points here, so an old manager going away can't
    // remove a newer one that has already registered.
    if (g_currencyManager.get() == this) g_currencyManager = nullptr;
}

// Missing data or an unlisted minigame gives kDefaultStars rather than nothing.
int CurrencyManager::StarReward(LEVEL_NAME levelName) const {
    if (!dataCurrency) return kDefaultStars;
    auto it = dataCurrency->dictInfo.find(levelName);
    if (it == dataCurrency->dictInfo.end()) return kDefaultStars;
    const InfoMinigame& info = it->second;
    // The division drops the remainder: with starEachLevel 10, level 2 gives 10, level 3 gives 20
    // and level 7 gives 30.
    if (!info.isStarLevelBased) return info.starEachLevel;
    // Level-based rewards grow by one step every three player levels.
    return info.starEachLevel * (1 + UserLevel::PlayerLevelDataManager::GetLevel() / 3);
}

// The lookup takes two steps, from the minigame to its size class and from that class to the
// amount. A gap in either table falls back to amountXp.
float CurrencyManager::ExpReward(LEVEL_NAME levelName) const {
    if (!dataPlayerLevel) return amountXp;
    auto size = dataPlayerLevel->dictExpEachMinigame.find(levelName);
    if (size == dataPlayerLevel->dictExpEachMinigame.end()) return amountXp;
    auto amount = dataPlayerLevel->expEarnedEachMinigames.find(size->second);
    return amount == dataPlayerLevel->expEarnedEachMinigames.end() ? amountXp : amount->second;
}

void CurrencyManager::AddStarToRighSideFullAnim(int amount) {
    if (UiTop* top = Top()) {
        top->AddStarToRightSideCompleteAnim(amount);
    } else if (auto* store = Pelican::PlayerDataManager::Instance()) {
        store->AddStar(amount, true);  // no top bar: the stars still reach the balance
    }
}

void CurrencyManager::AddStarToRighSideFullAnim(int amount, const std::string& position) {
    // The balance, the collected count and the lifetime total are saved as one step.
    Pelican::SaveStep::Run("Star award", [&] {
        AddStarToRighSideFullAnim(amount);
        LogEventEarnStamp(amount, position);
    });
}

void CurrencyManager::AddStarToRighSideFullAnim(LEVEL_NAME levelName) {
    // The reward is fixed before the save step starts, so the stars given and the amount logged
    // are the same number.
    int amount = StarReward(levelName);
    Pelican::SaveStep::Run("Star award", [&] {
        AddStarToRighSideFullAnim(amount);
        LogEventEarnStamp(amount, false);
    });
}

void CurrencyManager::AddStarToRightSide(LEVEL_NAME levelName) {
    int amount = StarReward(levelName);
    Pelican::SaveStep::Run("Star award", [&] {
        if (UiTop* top = Top()) {
            // This variant starts the bar's half animation; CloseRightSide is the separate call
            // that makes the right side disappear.
            top->AddStarToRightSideHalfAnim(amount);
        } else if (auto* store = Pelican::PlayerDataManager::Instance()) {
            store->AddStar(amount, true);
        }
        LogEventEarnStamp(amount, false);
    });
}

void CurrencyManager::CloseRightSide() {
    if (UiTop* top = Top()) top->DisappearRightSide();
}

void CurrencyManager::AddExpToLeftSide(LEVEL_NAME levelName) {
    AddExpToLeftSide(ExpReward(levelName));
}

void CurrencyManager::AddExpToLeftSide(float amount) {
    UiTop* top = Top();
    // Unlike stars, experience has no direct route to the store here, so without the bar's left
    // side the call only logs a warning.
    if (!top || !top->UiTopLeftSide) {
        engine::Log::Warning("No top bar for the experience award.");
        return;
    }
    top->UiTopLeftSide->AddExpToLeftSideHalfAnim(amount);
}

void CurrencyManager::CoroutineDelayedCall(float delayTime, std::function<void()> callback) {
    StartCoroutine(DelayedCall(delayTime, std::move(callback)));
}

// The callback is taken by value so that the coroutine owns it through the wait; a reference could
// outlive the caller's object.
engine::Routine CurrencyManager::DelayedCall(float delayTime, std::function<void()> callback) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callback) callback();
}

// The bool overload picks the position text: "IAP", or the name of the minigame being played. A
// string literal passed as the second argument would land here too, because a pointer converts to
// bool ahead of std::string, so positions must be passed as std::string.
void CurrencyManager::LogEventEarnStamp(int amount, bool isIAP) {
    std::string position = "IAP";
    if (!isIAP) {
        auto* gm = Pelican::GameManager::Instance();
        position = std::string(ToString(gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::NONE));
    }
    LogEventEarnStamp(amount, position);
}

void CurrencyManager::LogEventEarnStamp(int amount, const std::string& position) {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    // The store takes the amount first, so the total sent with the event is read after this award.
    store->SetTotalStampEarn(amount);
    Analytics::LogEventEarnStamp(amount, position, store->GetTotalStampEarn());
}

}  // namespace Quillo::Minigame::LobbyDecoration
