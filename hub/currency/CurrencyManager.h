#pragma once

#include <functional>
#include <string>

#include "core/LevelName.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace Quillo::Minigame::UserLevel {
struct D_PlayerLevel;
}

namespace Quillo::Minigame::LobbyDecoration {

struct D_Currency;

// The entry points through which minigames, purchases, rewarded videos and the play timer award stars and
// experience: it picks the top bar's animation and logs the earn event.
class CurrencyManager : public engine::Component {
public:
    // The last one created (the master scene's).
    static CurrencyManager* Instance();
    // Stars of a minigame without a row in the table.
    static constexpr int kDefaultStars = 5;

    const D_Currency* dataCurrency = nullptr;
    const UserLevel::D_PlayerLevel* dataPlayerLevel = nullptr;
    float amountXp = 100.0f;

    void Awake() override;
    void OnDestroy() override;

    void AddStarToRighSideFullAnim(int amount);
    void AddStarToRighSideFullAnim(int amount, const std::string& position);
    void AddStarToRighSideFullAnim(LEVEL_NAME levelName);
    void AddStarToRightSide(LEVEL_NAME levelName);
    void CloseRightSide();
    void AddExpToLeftSide(LEVEL_NAME levelName);
    void AddExpToLeftSide(float amount);
    void AddExpToLeftSide() { AddExpToLeftSide(amountXp); }
    void CoroutineDelayedCall(float delayTime, std::function<void()> callback);
    void LogEventEarnStamp(int amount, bool isIAP);
    void LogEventEarnStamp(int amount, const std::string& position);

    // The star reward of a minigame win, from the currency table.
    int StarReward(LEVEL_NAME levelName) const;
    // The play-time experience of a minigame, by its size in the player-level table.
    float ExpReward(LEVEL_NAME levelName) const;

private:
    engine::Routine DelayedCall(float delayTime, std::function<void()> callback);
};

}  // namespace Quillo::Minigame::LobbyDecoration
