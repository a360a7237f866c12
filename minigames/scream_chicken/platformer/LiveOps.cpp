/*
 * Runs a timed event: when it is open, which level map is loaded, how far its tasks have come and
 * which rewards can be had. Schedule values come from the remote service over the event's own
 * defaults, while progress lives in the engine's preferences under string keys built here.
 * LiveOpsController::Initialize must run first: it picks the event data and hands the task list to
 * the task manager. From then on a TaskTrigger goes through the controller's static instance to
 * CompleteTag, which raises saved counters and sets done flags. Nothing here pays out a reward;
 * the queries just report what could be claimed.
 */
#include "minigames/scream_chicken/platformer/LiveOps.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "minigames/scream_chicken/platformer/D_DataAddressLevelScreamChicken.h"
#include "minigames/scream_chicken/platformer/LevelMap.h"
#include "services/analytics/GameService.h"

namespace Quillo::Minigame::LiveOps {
namespace {

engine::PreferenceStore& Prefs() {
    return engine::Engine::Current()->prefs();
}

bool Flag(const std::string& key) {
    return Prefs().GetInt(key, 0) == 1;
}

// Passes the fallback to the service as its second argument and returns it unchanged when there is
// no service.
int Remote(const char* key, int fallback) {
    double value = static_cast<double>(fallback);
    if (::GameService* gs = ::GameService::Instance()) value = gs->GetDoubleValue(key, value);
    // This must come before the cast: turning NaN or a double beyond int's range into an int is
    // undefined behaviour. The limit of 1e9 fits a 32-bit int.
    if (!std::isfinite(value) || std::fabs(value) > 1e9) return fallback;
    // Truncation goes towards zero, so 7.9 gives 7 and -7.9 gives -7.
    return static_cast<int>(std::trunc(value));
}

std::string TaskKey(const std::string& id, const char* what) {
    return std::string("Task_").append(id).append(what);
}

// Fills {0} with the event id and {1} with the level, so LiveOps_Level_Won_{0}_{1} with "spring"
// and 4 gives LiveOps_Level_Won_spring_4. The pattern must hold both marks, {0} first. The search
// for {1} runs on the pattern's remainder, so an id that contains such a mark is left as it is.
std::string LevelKey(const char* pattern, const std::string& eventId, int level) {
    std::string p(pattern);
    std::string out;
    size_t at = p.find("{0}");
    out = p.substr(0, at) + eventId;
    std::string rest = p.substr(at + 3);
    size_t at1 = rest.find("{1}");
    return out + rest.substr(0, at1) + std::to_string(level) + rest.substr(at1 + 3);
}

LiveOpsController* g_controller = nullptr;

}  // namespace

std::string_view ToString(TypeReward reward) {
    switch (reward) {
        case TypeReward::SKIN:
            return "SKIN";
        case TypeReward::AVATAR:
            return "AVATAR";
        case TypeReward::AVATAR_BORDER:
            return "AVATAR_BORDER";
        case TypeReward::BOOSTER:
            return "BOOSTER";
    }
    // Reached by a value outside the enum, for example one cast from a number.
    return "";
}

bool CustomDate::IsValidDay() const {
    // The month is checked before it serves as an index into the table below.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2024 and 2000 are leap years and 1900 is not. February 2024 therefore has 28 + 1 = 29 days.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int length = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= length;
}

engine::DateTime CustomDate::GetDateTime() const {
    // The hour is added rather than passed as a time of day, so hour 30 on the 5th means 06:00 on
    // the 6th. Check IsValidDay first; the hour plays no part in it.
    return engine::DateTime(year, month, day).AddHours(hour);
}

// One shared name is enough. Names are compared, not pointers, so two separate tags with the same
// name match; null entries are skipped and an empty list on either side gives false.
bool D_LiveOpsTask::IsAcceptTags(const std::vector<const D_Tag*>& tags) const {
    for (const D_Tag* given : tags)
        for (const D_Tag* accepted : acceptedTags)
            if (given && accepted && given->name == accepted->name) return true;
    return false;
}

// Each part falls back by itself, so a remote day can meet a default month. That mix is why the
// combined date is checked afterwards.
CustomDate D_LiveOps::StartDate() const {
    CustomDate d;
    d.hour = Remote("live_ops_hour", startDate.hour);
    d.day = Remote("live_ops_day", startDate.day);
    d.month = Remote("live_ops_month", startDate.month);
    d.year = Remote("live_ops_year", startDate.year);
    if (!d.IsValidDay()) {
        engine::Log::Warning("The live event's remote start " + std::to_string(d.year) + "-" +
                             std::to_string(d.month) + "-" + std::to_string(d.day) +
                             " is no calendar day; the event's own start day is used.");
        // Day, month and year are replaced together, since a mixture could again be no calendar
        // day. With a default of 10 January, a remote 30 February becomes 10 January, still with
        // the remote hour.
        d.day = startDate.day;
        d.month = startDate.month;
        d.year = startDate.year;
    }
    return d;
}

int D_LiveOps::DayLast() const {
    return Remote("live_ops_dayLast", dayLast);
}

// Start and length are read again on each call, so a changed remote value moves the end.
engine::DateTime D_LiveOps::EndTime() const {
    return StartDate().GetDateTime().AddDays(DayLast());
}

std::string D_LiveOps::GetTimeLeft() const {
    engine::TimeSpan left = EndTime() - engine::Engine::Current()->clock().Now();
    // Once the event is over this counts the time since its end: three hours past it also reads
    // 0d3h. Use IsEventHappening to tell the two apart.
    if (left.milliseconds < 0) left.milliseconds = -left.milliseconds;
    return std::to_string(left.Days()) + "d" + std::to_string(left.Hours()) + "h";
}

// Drops the current map, then asks for the new one; CurrentLevelMap stays null until the callback
// runs. An index out of range leaves the path empty, but the request is still made.
void D_LiveOps::LoadMap(int indexLvl, engine::Transform* parent) {
    Release();
    currentIndexLvl = indexLvl;
    std::string path;
    if (indexLvl >= 0 && indexLvl < static_cast<int>(levels.size()))
        path = levels[static_cast<size_t>(indexLvl)].mapPrefab;
    std::weak_ptr<D_LiveOps> self = weak_from_this();
    // A first LoadMap takes the token from 0 to 1 in Release and to 2 here. A second call ends at
    // 4, so a late answer to the first, holding 2, is ignored. The weak pointer covers event data
    // destroyed meanwhile; it needs this object to be owned by a shared_ptr.
    int token = ++loadToken_;
    HoriEndless::LoadLevelMapTemplate(path, parent, load_, [self, token](LevelMap* map) {
        auto data = self.lock();
        if (!data || data->loadToken_ != token) return;
        data->CurrentLevelMap = map;
        // Invoked after the map is stored, so listeners can read CurrentLevelMap.
        data->OnLoadMapDone.Invoke();
    });
}

void D_LiveOps::Release() {
    // Makes the answer to a load still under way stale, even if no new load follows.
    ++loadToken_;
    if (load_) load_->ReleaseInstance();
    load_.reset();
    CurrentLevelMap = nullptr;
}

// The key strings in this class are the save format: changing one makes existing progress read as
// 0 or false. Task keys carry the task id alone, so events that reuse a task id share its
// progress.
int LiveOpsDataManager::GetCurrencyAmount(const std::string& id) {
    return Prefs().GetInt("Live_Ops_Currency_" + id, 0);
}
void LiveOpsDataManager::SetCurrencyAmount(const std::string& id, int amount) {
    Prefs().SetInt("Live_Ops_Currency_" + id, amount);
}
int LiveOpsDataManager::GetTaskProgress(const std::string& idTask) {
    return Prefs().GetInt(TaskKey(idTask, "_Current_Progress"), 0);
}
void LiveOpsDataManager::SetTaskProgress(const std::string& idTask, int progress) {
    Prefs().SetInt(TaskKey(idTask, "_Current_Progress"), progress);
}
bool LiveOpsDataManager::IsTaskDone(const std::string& idTask) {
    return Flag(TaskKey(idTask, "_Done"));
}
void LiveOpsDataManager::SetTaskDone(const std::string& idTask) {
    Prefs().SetInt(TaskKey(idTask, "_Done"), 1);
}
bool LiveOpsDataManager::IsTaskRewardReceived(const std::string& idTask) {
    return Flag(TaskKey(idTask, "_Reward_Received"));
}
void LiveOpsDataManager::SetTaskRewardReceived(const std::string& idTask) {
    Prefs().SetInt(TaskKey(idTask, "_Reward_Received"), 1);
}
bool LiveOpsDataManager::IsTaskRewardVideoReceived(const std::string& idTask) {
    return Flag(TaskKey(idTask, "_Video_Reward_Received"));
}
void LiveOpsDataManager::SetTaskRewardVideoReceived(const std::string& idTask) {
    Prefs().SetInt(TaskKey(idTask, "_Video_Reward_Received"), 1);
}
bool LiveOpsDataManager::IsLiveOpsRewardReceived(const std::string& eventId, const std::string& rewardId) {
    return Flag("LiveOps_" + eventId + "_" + rewardId + "_Reward_Received");
}
void LiveOpsDataManager::SetLiveOpsRewardReceived(const std::string& eventId, const std::string& rewardId) {
    Prefs().SetInt("LiveOps_" + eventId + "_" + rewardId + "_Reward_Received", 1);
}
bool LiveOpsDataManager::IsEventLevelWon(const std::string& eventId, int level) {
    return Flag(LevelKey("LiveOps_Level_Won_{0}_{1}", eventId, level));
}
void LiveOpsDataManager::SetEventLevelWon(const std::string& eventId, int level) {
    Prefs().SetInt(LevelKey("LiveOps_Level_Won_{0}_{1}", eventId, level), 1);
}
bool LiveOpsDataManager::IsLiveOpsLevelUnlocked(const std::string& eventId, int level) {
    return Flag(LevelKey("LiveOps_{0}_Level_{1}_unlocked", eventId, level));
}
void LiveOpsDataManager::SetLiveOpsLevelUnlocked(const std::string& eventId, int level) {
    Prefs().SetInt(LevelKey("LiveOps_{0}_Level_{1}_unlocked", eventId, level), 1);
}

// A call adds one step to a task however many of its tags match.
void LiveOpsTaskManager::CompleteTag(const std::vector<const D_Tag*>& tags) {
    for (const D_LiveOpsTask* task : tasks)
        if (task && !LiveOpsDataManager::IsTaskDone(task->idTask) && task->IsAcceptTags(tags))
            IncreaseTaskProgress(*task);
}

// Progress stops once the done flag is set. With numberToComplete 3 and 2 stored, this saves 3 and
// marks the task done; a target of 0 or less is met by the first step.
void LiveOpsTaskManager::IncreaseTaskProgress(const D_LiveOpsTask& task) {
    if (LiveOpsDataManager::IsTaskDone(task.idTask)) return;
    int progress = engine::AddSaturated(LiveOpsDataManager::GetTaskProgress(task.idTask), 1);
    LiveOpsDataManager::SetTaskProgress(task.idTask, progress);
    if (progress >= task.numberToComplete) LiveOpsDataManager::SetTaskDone(task.idTask);
}

// Looks at the normal reward's flag; the video reward has its own and does not count here.
bool LiveOpsTaskManager::IsAnyTaskAbleToClaim() const {
    for (const D_LiveOpsTask* task : tasks)
        if (task && LiveOpsDataManager::IsTaskDone(task->idTask) &&
            !LiveOpsDataManager::IsTaskRewardReceived(task->idTask))
            return true;
    return false;
}

LiveOpsController* LiveOpsController::Instance() {
    return g_controller;
}

void LiveOpsController::Awake() {
    g_controller = this;
}

void LiveOpsController::OnDestroy() {
    // If a newer controller has already registered itself, destroying the older one must not clear
    // it.
    if (g_controller == this) g_controller = nullptr;
}

void LiveOpsController::Initialize() {
    auto it = dictData.find(0);
    if (it == dictData.end() || !it->second) {
        engine::Log::Error("The live event has no data under key 0.");
        dataLiveOps = nullptr;
        return;
    }
    dataLiveOps = it->second;
    if (taskManager) taskManager->Initialize(dataLiveOps->tasks);
}

bool LiveOpsController::IsEventHappening() const {
    if (!dataLiveOps) return false;
    engine::DateTime now = engine().clock().Now();
    engine::DateTime start = dataLiveOps->StartDate().GetDateTime();
    // Derived from the start just read, so both ends rest on the same date. The end is exclusive:
    // 10 days from 10 January 00:00 run through the 19th and stop at 00:00 on the 20th. A length
    // of 0 or less is never open.
    engine::DateTime end = start.AddDays(dataLiveOps->DayLast());
    return start <= now && now < end;
}

bool LiveOpsController::IsAbleToExchangeReward() const {
    if (!dataLiveOps) return false;
    for (const InfoRewardLiveOps& reward : dataLiveOps->rewards) {
        if (LiveOpsDataManager::IsLiveOpsRewardReceived(dataLiveOps->id, reward.id)) continue;
        const D_Lo_TypeCurrency* currency = reward.price.typeCurrency;
        // A balance equal to the price is enough, so 50 buys a reward costing 50. Rewards without
        // a currency are passed over, and nothing is spent.
        if (currency && reward.price.amount <= LiveOpsDataManager::GetCurrencyAmount(currency->id))
            return true;
    }
    return false;
}

void TaskTrigger::TriggerTaskDone() {
    if (LiveOpsController* c = LiveOpsController::Instance())
        if (c->TaskManager()) c->TaskManager()->CompleteTag(tags);
}

}  // namespace Quillo::Minigame::LiveOps
