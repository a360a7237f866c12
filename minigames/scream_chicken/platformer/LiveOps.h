#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/TypeSkin.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateLoad.h"
#include "minigames/scream_chicken/common/ScreamChickenTypes.h"

namespace engine {
class Transform;
}

namespace Quillo::Minigame::HoriEndless {
class LevelMap;
}

namespace Quillo::Minigame::LiveOps {

using HoriEndless::LevelMap;
using HoriEndless::TypeBuff;
using HoriEndless::TypeSkin;
using HoriEndless::TypeTheme;

enum class TypeReward : int { SKIN = 0, AVATAR = 1, AVATAR_BORDER = 2, BOOSTER = 3 };
std::string_view ToString(TypeReward reward);

// A task tag, known by its name.
struct D_Tag {
    std::string name;
};

// An event currency.
struct D_Lo_TypeCurrency {
    std::string id;
    std::string displayName;
    std::string icon;
};

// A start as the remote configuration gives it: a calendar day and an hour offset.
struct CustomDate {
    int hour = 0;
    int day = 1;
    int month = 1;
    int year = 2025;
    // The day at 00:00 plus the hours, local time.
    engine::DateTime GetDateTime() const;
    // Whether year, month and day form a calendar day.
    bool IsValidDay() const;
};

struct InfoLevelLiveOps {
    std::string mapPrefab;  // template path; empty: a reference without a key
    std::string iconMap;
};

struct Currency {
    const D_Lo_TypeCurrency* typeCurrency = nullptr;
    int amount = 0;
};

struct InfoRewardLiveOps {
    std::string id;
    TypeReward typeReward = TypeReward::SKIN;
    TypeSkin typeSkin = TypeSkin::ORIGINAL;
    int rewardId = 0;
    TypeBuff typeBuff = TypeBuff::BUBBLE_SHIELD;
    Currency price;
};

struct D_LiveOpsTask {
    std::string idTask;
    int numberToComplete = 1;
    std::string description;
    Currency reward;
    std::vector<const D_Tag*> acceptedTags;

    bool IsAcceptTags(const std::vector<const D_Tag*>& tags) const;
};

// One live event: its levels, tasks, currencies and rewards, and its default schedule.
class D_LiveOps : public std::enable_shared_from_this<D_LiveOps> {
public:
    TypeTheme theme = TypeTheme::NORMAL;
    std::vector<const D_Lo_TypeCurrency*> arrCurrencyToDisplay;
    std::string id;
    std::vector<InfoLevelLiveOps> levels;
    std::vector<const D_LiveOpsTask*> tasks;
    std::vector<InfoRewardLiveOps> rewards;
    CustomDate startDate;
    int dayLast = 10;
    engine::Event<> OnLoadMapDone;
    engine::Ref<LevelMap> CurrentLevelMap;
    int currentIndexLvl = 0;

    const std::string& Id() const { return id; }
    TypeTheme Theme() const { return theme; }
    // The start from the remote configuration over the asset's default; a year, month or day that forms
    // no calendar day falls back to the default day (the hour stays an offset). Read afresh every time.
    CustomDate StartDate() const;
    int DayLast() const;
    engine::DateTime EndTime() const;
    // "{days}d{hours}h" of the span between now and the end, without a sign.
    std::string GetTimeLeft() const;
    void LoadMap(int indexLvl, engine::Transform* parent);
    void Release();

private:
    engine::TemplateLoadPtr load_;
    int loadToken_ = 0;
};

// The event's saved progress, one preference key per value; flags read true only when 1.
class LiveOpsDataManager {
public:
    static int GetCurrencyAmount(const std::string& id);
    static void SetCurrencyAmount(const std::string& id, int amount);
    static int GetTaskProgress(const std::string& idTask);
    static void SetTaskProgress(const std::string& idTask, int progress);
    static bool IsTaskDone(const std::string& idTask);
    static void SetTaskDone(const std::string& idTask);
    static bool IsTaskRewardReceived(const std::string& idTask);
    static void SetTaskRewardReceived(const std::string& idTask);
    static bool IsTaskRewardVideoReceived(const std::string& idTask);
    static void SetTaskRewardVideoReceived(const std::string& idTask);
    static bool IsLiveOpsRewardReceived(const std::string& eventId, const std::string& rewardId);
    static void SetLiveOpsRewardReceived(const std::string& eventId, const std::string& rewardId);
    static bool IsEventLevelWon(const std::string& eventId, int level);
    static void SetEventLevelWon(const std::string& eventId, int level);
    static bool IsLiveOpsLevelUnlocked(const std::string& eventId, int level);
    static void SetLiveOpsLevelUnlocked(const std::string& eventId, int level);
};

// The event's tasks: a trigger moves every open task that accepts its tags on by one.
class LiveOpsTaskManager : public engine::Component {
public:
    std::vector<const D_LiveOpsTask*> tasks;

    void Initialize(const std::vector<const D_LiveOpsTask*>& list) { tasks = list; }
    void CompleteTag(const std::vector<const D_Tag*>& tags);
    void IncreaseTaskProgress(const D_LiveOpsTask& task);
    bool IsAnyTaskAbleToClaim() const;
};

// The active event (the entry under key 0) and its schedule.
class LiveOpsController : public engine::Component {
public:
    static LiveOpsController* Instance();

    engine::Ref<LiveOpsTaskManager> taskManager;
    std::map<int, std::shared_ptr<D_LiveOps>> dictData;
    std::shared_ptr<D_LiveOps> dataLiveOps;

    LiveOpsTaskManager* TaskManager() const { return taskManager.get(); }
    D_LiveOps* DataLiveOps() const { return dataLiveOps.get(); }

    void Awake() override;
    void OnDestroy() override;
    void Initialize();
    int GetIdData() const { return 0; }
    bool IsEventHappening() const;
    bool IsAbleToExchangeReward() const;
};

// Counts one task action of its tags (bound to the scene's win and enemy events).
class TaskTrigger : public engine::Component {
public:
    std::vector<const D_Tag*> tags;
    void TriggerTaskDone();
};

}  // namespace Quillo::Minigame::LiveOps
