/*
 * Reads and writes the player's saved state through typed accessors over the engine's preference
 * store, one key per value, with a default standing in for a key not yet written. Awake must run
 * before Instance returns an object, and a running engine is needed because the store, clock and
 * random source are fetched from it at each use. Counters go through AddInt, which reads, adds and
 * writes back, while changes that must survive together are wrapped in SaveStep::Run. The level
 * record is the exception to plain values: it is stored as JSON text and also cached in the
 * object. Milestones in stars and games played additionally send analytics events.
 */
#include "core/data/PlayerDataManager.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/data/DataLevel.h"
#include "core/data/SaveStep.h"
#include "core/data/ScreamChickenDataManager.h"
#include "core/gateways/AnalyticsGateway.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Saturate.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/storage/Json.h"

namespace Pelican {
namespace {

// A non-owning pointer to the live manager: Awake sets it and OnDestroy clears it, so it is null
// before the first Awake and after the current manager is destroyed.
PlayerDataManager* g_playerDataManager = nullptr;

// Joins a fixed prefix and a name into one store key. The result is part of the save format, so
// changing a prefix or a name leaves the values saved under the old key unread.
std::string Key(const char* prefix, std::string_view name) {
    return std::string(prefix).append(name);
}
// The numbered form of the key, without a separator: prefix "ChooseLevel" and number 7 give
// "ChooseLevel7".
std::string Key(const char* prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The favourite keys of the minigames, built once: the hub reads every minigame's heart each time it
// opens. Numbers outside the table are keyed as they come.
const std::string& HeartKey(int level, std::string& scratch) {
    static constexpr int kKnown = 256;
    // The lambda runs on the first call only, and the table is const afterwards, so references
    // into it stay valid for the rest of the run.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> out;
        out.reserve(kKnown);
        for (int i = 0; i < kKnown; ++i) out.push_back(Key("HeartLevel", i));
        return out;
    }();
    // The table covers 0 to 255. Level 256 or -1 falls through to the built key, for example
    // "HeartLevel-1".
    if (level >= 0 && level < kKnown) return keys[static_cast<size_t>(level)];
    // The returned reference then points at the caller's string, which must outlive the use of the
    // key and must not be changed meanwhile.
    scratch = Key("HeartLevel", level);
    return scratch;
}

// The pattern must hold exactly one int conversion such as %d. Text beyond 127 characters is cut
// off by snprintf, not written past the buffer.
std::string Format(const char* pattern, int value) {
    char buf[128];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

}  // namespace

PlayerDataManager* PlayerDataManager::Instance() {
    return g_playerDataManager;
}

void PlayerDataManager::Awake() {
    // Drops a level record cached earlier, so this manager starts without one until GetDataLevel
    // or SetDataLevel fills it.
    pelicanDataLevel_.reset();
    g_playerDataManager = this;
}

void PlayerDataManager::OnDestroy() {
    // The check matters when a second manager has already awoken: destroying the older one must
    // not clear the pointer to the newer one.
    if (g_playerDataManager == this) g_playerDataManager = nullptr;
}

engine::PreferenceStore& PlayerDataManager::Prefs() {
    return engine::Engine::Current()->prefs();
}

// Adds to a stored count, starting from 0 when the key is missing. The sum saturates at the int
// limits instead of wrapping, and a negative amount lowers the count.
void PlayerDataManager::AddInt(const std::string& key, int amount) {
    Prefs().SetInt(key, engine::AddSaturated(Prefs().GetInt(key, 0), amount));
}

std::string PlayerDataManager::NowText() {
    return engine::Engine::Current()->clock().Now().ToString();
}
// The no-ads passes store this form because ExpirePass compares it with UtcNow; storing NowText
// there would shift the expiry by the local time offset.
std::string PlayerDataManager::UtcNowText() {
    return engine::Engine::Current()->clock().UtcNow().ToString();
}

// The event carries one parameter whose key and value are both the event name.
void PlayerDataManager::SendAttributionEvent(const std::string& name) {
    engine::Engine::Current()->System<engine::PlatformServices>().attribution().LogEvent(name,
                                                                                         {{name, name}});
}

// ---------------------------------------------------------------- currencies

int PlayerDataManager::GetGold() const {
    return Prefs().GetInt(GoldKey, 0);
}
void PlayerDataManager::SetGold(int v) {
    Prefs().SetInt(GoldKey, v);
}
int PlayerDataManager::GetKey() const {
    return Prefs().GetInt(KeysKey, 0);
}
void PlayerDataManager::SetKey(int v) {
    Prefs().SetInt(KeysKey, v);
}
int PlayerDataManager::GetStar() const {
    return Prefs().GetInt("_STAR_AMOUNT", 0);
}

// The value is stored before listeners are told, so a listener that calls GetStar sees the new
// balance. Exactly one of the two events fires, so a display that must follow every change has to
// listen to both.
void PlayerDataManager::SetStar(int value, bool isAnim) {
    Prefs().SetInt("_STAR_AMOUNT", value);
    if (isAnim) {
        OnChangeStarWithAnim.Invoke(value);
    } else {
        OnChangeStar.Invoke(value);
    }
}

void PlayerDataManager::AddStar(int amount, bool isAnim) {
    // The balance and the collected count move together.
    int total = 0;
    // Star listeners run inside this step, before the collected count is updated. With a balance
    // of 10 and 30 collected, AddStar(5) stores 15 and 35, while AddStar(-5) stores 5 and leaves
    // 30.
    SaveStep::Run("Stars", [&] {
        SetStar(engine::AddSaturated(GetStar(), amount), isAnim);
        // This return leaves only the lambda. A spend changes the balance but not the collected
        // count, and the same test after the step stops it from sending an event.
        if (amount < 1) return;
        total = engine::AddSaturated(Prefs().GetInt("StampCollectV2", 0), amount);
        Prefs().SetInt("StampCollectV2", total);
    });
    if (amount < 1) return;
    // The event names the total that was reached, not the totals passed on the way: going from 30
    // to 35 sends only event_v2_collect_35_stamp, and going from 198 to 203 sends nothing.
    if (total <= 200) {
        std::string name = Format("event_v2_collect_%d_stamp", total);
        engine::Log::Info(name);
        SendAttributionEvent(name);
    }
}

int PlayerDataManager::GetStampCollectOneDay() const {
    return Prefs().GetInt("StampCollectV2", 0);
}
// Adds amount to the same collected count that AddStar raises; it does not replace the count, and
// it sends no milestone event.
void PlayerDataManager::SetStampCollectOneDay(int amount) {
    AddInt("StampCollectV2", amount);
}
int PlayerDataManager::GetTotalStampEarn() const {
    return Prefs().GetInt("TotalStampEarn", 0);
}
// Adds to the running total, so callers pass the newly earned amount and not the new total.
// SetTotalStampSpend works the same way.
void PlayerDataManager::SetTotalStampEarn(int amount) {
    AddInt("TotalStampEarn", amount);
}
int PlayerDataManager::GetTotalStampSpend() const {
    return Prefs().GetInt("TotalStampSpend", 0);
}
void PlayerDataManager::SetTotalStampSpend(int amount) {
    AddInt("TotalStampSpend", amount);
}

// ---------------------------------------------------------------- profile and settings

std::string PlayerDataManager::GetNameUser() const {
    return Prefs().GetString("nameUser", "Player123");
}
void PlayerDataManager::SetNameUser(const std::string& name) {
    Prefs().SetString("nameUser", name);
}
int PlayerDataManager::GetEquippedAvatar() const {
    // -1 means that no avatar has been stored yet, which keeps id 0 usable as a real choice;
    // frames follow the same rule.
    return Prefs().GetInt("_CURRENT_AVATAR_EQUIPPED", -1);
}
void PlayerDataManager::SetEquippedAvatar(int id) {
    Prefs().SetInt("_CURRENT_AVATAR_EQUIPPED", id);
}
int PlayerDataManager::GetEquippedFrames() const {
    return Prefs().GetInt("_CURRENT_FRAME_EQUIPPED", -1);
}
void PlayerDataManager::SetEquippedFrames(int id) {
    Prefs().SetInt("_CURRENT_FRAME_EQUIPPED", id);
}
bool PlayerDataManager::GetSoundSetting() const {
    // A missing key reads as on, so a new player starts with sound. Music and vibration have the
    // same default.
    return Prefs().GetInt("SoundSetting", 1) == 1;
}
void PlayerDataManager::SetSoundSetting(bool on) {
    Prefs().SetInt("SoundSetting", on ? 1 : 0);
}
bool PlayerDataManager::GetMusicSetting() const {
    return Prefs().GetInt("MusicSetting", 1) == 1;
}
void PlayerDataManager::SetMusicSetting(bool on) {
    Prefs().SetInt("MusicSetting", on ? 1 : 0);
}
bool PlayerDataManager::GetVibrationSetting() const {
    return Prefs().GetInt("VibrationSetting", 1) == 1;
}
void PlayerDataManager::SetVibrationSetting(bool on) {
    Prefs().SetInt("VibrationSetting", on ? 1 : 0);
}

// ---------------------------------------------------------------- no-ads passes

bool PlayerDataManager::IsNoAdsForever() const {
    return Prefs().GetInt(NoAdsKey, 0) == 1;
}
void PlayerDataManager::SetNoAds() {
    Prefs().SetInt(NoAdsKey, 1);
}
bool PlayerDataManager::IsNoAds7Days() const {
    return Prefs().GetInt("NoAds7Days", 0) == 1;
}
bool PlayerDataManager::GetIsOwn7Days() const {
    return Prefs().GetInt("Own7Days", 0) == 1;
}
bool PlayerDataManager::IsNoAds30Days() const {
    return Prefs().GetInt("NoAds30Days", 0) == 1;
}
bool PlayerDataManager::GetIsOwn30Days() const {
    return Prefs().GetInt("Own30Days", 0) == 1;
}

// Two flags are written because they live differently: ExpirePass clears NoAds7Days when the time
// is up, while Own7Days stays set. Calling this again overwrites the purchase time and so restarts
// the seven days.
void PlayerDataManager::SetNoAds7Days() {
    Prefs().SetInt("NoAds7Days", 1);
    Prefs().SetInt("Own7Days", 1);
    Prefs().SetString("NoAdsTime7Days", UtcNowText());
}

// Same scheme as the 7-day pass but under its own keys, so the two passes run and expire
// independently.
void PlayerDataManager::SetNoAds30Days() {
    Prefs().SetInt("NoAds30Days", 1);
    Prefs().SetInt("Own30Days", 1);
    Prefs().SetString("NoAdsTime30Days", UtcNowText());
}

namespace {
// A paid pass lapses once its own length has passed since the purchase. A purchase time that cannot be read
// back is kept and the pass stays active (the player paid for it); the fault is logged.
void ExpirePass(const char* activeKey, const char* timeKey, double days) {
    auto& prefs = engine::Engine::Current()->prefs();
    // An inactive pass needs no work, and an active one with no stored purchase time is left
    // active because there is nothing to measure from.
    if (prefs.GetInt(activeKey, 0) != 1 || !prefs.HasKey(timeKey)) return;
    std::string text = prefs.GetString(timeKey, "");
    auto bought = engine::DateTime::TryParse(text);
    if (!bought) {
        engine::Log::Error(std::string("The purchase time under ") + timeKey + " cannot be read: '" + text +
                           "'.");
        return;
    }
    auto now = engine::Engine::Current()->clock().UtcNow();
    // Reaching the length exactly already ends the pass: at 7.0 days the 7-day flag becomes 0. A
    // clock set back before the purchase gives a negative span, which keeps the pass active.
    if ((now - *bought).TotalDays() >= days) prefs.SetInt(activeKey, 0);
}
}  // namespace

// The pass getters read only the stored flag and do not look at the clock, so this check has to
// run before IsNoAds can notice that the seven days are over.
void PlayerDataManager::CheckNoAds7Days() {
    ExpirePass("NoAds7Days", "NoAdsTime7Days", 7.0);
}
void PlayerDataManager::CheckNoAds30Days() {
    ExpirePass("NoAds30Days", "NoAdsTime30Days", 30.0);
}

// One active pass of the three is enough. Timed passes count as active until their check has
// cleared the flag.
bool PlayerDataManager::IsNoAds() const {
    return IsNoAdsForever() || IsNoAds7Days() || IsNoAds30Days();
}
bool PlayerDataManager::IsFirstPurchase() const {
    // The stored flag means "already purchased", so a missing key reads as true and
    // SetFirstPurchase turns the answer to false.
    return Prefs().GetInt(FirstPurchaseKey, 0) == 0;
}
void PlayerDataManager::SetFirstPurchase() {
    Prefs().SetInt(FirstPurchaseKey, 1);
}
int PlayerDataManager::GetUserType() const {
    return Prefs().GetInt(UserTypeKey, 0);
}
void PlayerDataManager::SetUserType(int type) {
    Prefs().SetInt(UserTypeKey, type);
}
bool PlayerDataManager::CheckNoShowAds60sFirst() const {
    return Prefs().GetInt(NoShowAds60sKey, 0) == 0;
}
void PlayerDataManager::SetCheckNoShowAds60sFirst() {
    Prefs().SetInt(NoShowAds60sKey, 1);
}
bool PlayerDataManager::IsShowMax() const {
    return Prefs().GetInt(ShowMaxKey, 0) == 1;
}
// Takes a raw number, but IsShowMax accepts only 1 as true.
void PlayerDataManager::SetShowMax(int value) {
    Prefs().SetInt(ShowMaxKey, value);
}
int PlayerDataManager::GetNumberShowInterAds() const {
    return Prefs().GetInt("NumberShowInterAds", 0);
}
// Takes no value: each call adds one to the count. SetNumberLogin does the same for logins.
void PlayerDataManager::SetNumberShowInterAds() {
    AddInt("NumberShowInterAds", 1);
}
int PlayerDataManager::GetNumberLogin() const {
    return Prefs().GetInt("NumberLoginShowAds", 0);
}
void PlayerDataManager::SetNumberLogin() {
    AddInt("NumberLoginShowAds", 1);
}

// ---------------------------------------------------------------- levels and counters

int PlayerDataManager::GetDisplayLevel() const {
    // The level shown to the player starts at 1, and the read is bounded from 1 to kMaxCount so
    // callers can rely on a positive number.
    return Prefs().GetIntInRange("LevelDisplay", 1, 1, engine::PreferenceStore::kMaxCount);
}
void PlayerDataManager::SetDisplayLevel(int level) {
    Prefs().SetInt("LevelDisplay", level);
}
// Stores a plain number under "LevelNow". The overload that takes a record writes "DataLevel", so
// neither call changes what the other saved.
void PlayerDataManager::SetDataLevel(int level) {
    Prefs().SetInt("LevelNow", level);
}
int PlayerDataManager::GetMaxLevelReached() const {
    return Prefs().GetInt("DataMaxLevelReached", 1);
}

// Each call reads the store again and overwrites the cached record. Edits made through an earlier
// returned reference are lost unless SetDataLevel saved them first.
PelicanDataLevel& PlayerDataManager::GetDataLevel(const LevelConstraint&) {
    std::string text = Prefs().GetString("DataLevel", "");
    PelicanDataLevel record;
    if (!text.empty() && !engine::FromJsonText(text, record, "DataLevel")) {
        // A malformed record reads as a fresh one; the stored text stays until the next save replaces it.
        record = PelicanDataLevel();
    }
    // Clamping happens before the record is cached, so callers never receive the raw loaded
    // values.
    record.ClampLoaded();
    pelicanDataLevel_ = record;
    return *pelicanDataLevel_;
}

void PlayerDataManager::SetDataLevel(const PelicanDataLevel& record) {
    // Callers may edit the record returned by GetDataLevel and pass it straight back; the address
    // test then skips copying it onto itself. Another record replaces the cached one, so cache and
    // store agree afterwards.
    if (&record != pelicanDataLevel()) pelicanDataLevel_ = record;
    Prefs().SetString("DataLevel", engine::ToJsonText(*pelicanDataLevel_));
}

int PlayerDataManager::GetNumberGamesPlayed() const {
    int n = Prefs().GetInt("NumberGamesPlayed", 0);
    engine::Log::Info("NumberGamesPlayed " + std::to_string(n));
    return n;
}

// Counts one more game and reports it, up to 30. A stored 11 becomes 12 and sends
// event_played_games_12 to both analytics services.
void PlayerDataManager::SetNumberGamesPlayed() {
    int n = engine::AddSaturated(Prefs().GetInt("NumberGamesPlayed", 0), 1);
    // With 30 stored, n is 31 and the method leaves before writing, so the count stays at 30 and
    // no further events go out.
    if (n > 30) return;
    engine::Log::Info("NumberGamesPlayed " + std::to_string(n));
    Prefs().SetInt("NumberGamesPlayed", n);
    std::string name = Format("event_played_games_%d", n);
    AnalyticsGateway::Get().LogEventByNameMKT(name);
    SendAttributionEvent(name);
}

int PlayerDataManager::GetNumberPlay() const {
    return Prefs().GetInt("NumberPlay", 0);
}
void PlayerDataManager::SetNumberPlay(int v) {
    Prefs().SetInt("NumberPlay", v);
}
int PlayerDataManager::GetPlayTimes() const {
    return Prefs().GetInt("Number_Open_Game", 1);
}
void PlayerDataManager::SetPlayTimes(int v) {
    Prefs().SetInt("Number_Open_Game", v);
}
bool PlayerDataManager::GetIsFirstUnlockLevel() const {
    // Reads as true until SetIsFirstUnlockLevel stores 1, so a new save counts as the first time.
    return Prefs().GetInt("FirstOpen", 0) == 0;
}
void PlayerDataManager::SetIsFirstUnlockLevel() {
    Prefs().SetInt("FirstOpen", 1);
}
bool PlayerDataManager::IsLogPlayMoreGame() const {
    return Prefs().GetInt("LogPlayMoreGame", 0) == 1;
}
void PlayerDataManager::SetLogPlayMoreGame() {
    Prefs().SetInt("LogPlayMoreGame", 1);
}
int PlayerDataManager::GetDaysPlaying() const {
    return Prefs().GetCount(DaysPlayingKey, 0);
}
void PlayerDataManager::SetDaysPlaying(int days) {
    Prefs().SetInt(DaysPlayingKey, days);
}
std::string PlayerDataManager::GetTimeLogin() const {
    return Prefs().GetString(LoginTimeKey, "");
}
void PlayerDataManager::SetTimeLogin(const std::string& time) {
    Prefs().SetString(LoginTimeKey, time);
}
bool PlayerDataManager::IsFiredEventLoginD3() const {
    return Prefs().GetInt("FiredEventLoginD3", 0) == 1;
}
void PlayerDataManager::SetFiredEventLoginD3() {
    Prefs().SetInt("FiredEventLoginD3", 1);
}
std::string PlayerDataManager::GetTimeLoginFireEvent() const {
    return Prefs().GetString("TimeLoginFireEvent", "");
}
void PlayerDataManager::SetTimeLoginFireEvent() {
    Prefs().SetString("TimeLoginFireEvent", NowText());
}
std::string PlayerDataManager::GetTimeStoryUpdated() const {
    return Prefs().GetString("Time_Story_Updated", "");
}
void PlayerDataManager::SetTimeStoryUpdated() {
    Prefs().SetString("Time_Story_Updated", NowText());
}
std::string PlayerDataManager::GetTimeCheckEventStamp() const {
    return Prefs().GetString("TimeCheckEventStamp", "");
}
void PlayerDataManager::SetTimeCheckEventStamp() {
    Prefs().SetString("TimeCheckEventStamp", NowText());
}
std::string PlayerDataManager::GetTimeLoginOpenGift() const {
    return Prefs().GetString("TimeLoginOpenGift", "");
}
void PlayerDataManager::SetTimeLoginOpenGift(const std::string& t) {
    Prefs().SetString("TimeLoginOpenGift", t);
}

// ---------------------------------------------------------------- advertisement on screen

AdInfo PlayerDataManager::SaveAdInfo(const std::string& location, int type, const std::string& source) {
    return AdInfo::Save(Prefs(), location, type, source);
}

std::optional<AdInfo> PlayerDataManager::LoadAdInfo() {
    return AdInfo::Take(Prefs());
}

// ---------------------------------------------------------------- skins, unlocks, counters

bool PlayerDataManager::GetUnlockSkin(TypeEquipment type, int id) const {
    // The key joins the prefix, the type's name and the id with no separators. Getter and setter
    // must build it identically, and renaming a type in ToString would hide skins already
    // unlocked.
    return Prefs().GetInt(Key("DataTypeSkin", ToString(type)) + std::to_string(id), 0) != 0;
}
void PlayerDataManager::SetUnlockSkin(TypeEquipment type, int id) {
    Prefs().SetInt(Key("DataTypeSkin", ToString(type)) + std::to_string(id), 1);
}
int PlayerDataManager::GetIdEquipSkin(TypeEquipment type) const {
    return Prefs().GetInt(Key("DataEquipSkin", ToString(type)), 0);
}
void PlayerDataManager::SetIdEquipSkin(TypeEquipment type, int id) {
    Prefs().SetInt(Key("DataEquipSkin", ToString(type)), id);
}
int PlayerDataManager::GetIdEquipColor(TypeEquipment type) {
    return Prefs().GetInt(Key("Data_Equip_Color", ToString(type)), 0);
}
void PlayerDataManager::SetIdEquipColor(TypeEquipment type, int id) {
    Prefs().SetInt(Key("Data_Equip_Color", ToString(type)), id);
}
int PlayerDataManager::GetVideoSkinCount(TypeEquipment type, int id) const {
    return Prefs().GetInt(Key("DataNumberWatchVideo", ToString(type)) + std::to_string(id), 0);
}
// Replaces the count with number, so the caller adds the newly watched video itself.
void PlayerDataManager::SetVideoSkinCount(TypeEquipment type, int id, int number) {
    Prefs().SetInt(Key("DataNumberWatchVideo", ToString(type)) + std::to_string(id), number);
}
void PlayerDataManager::SetUnlockLvl(LEVEL_NAME level) {
    Prefs().SetInt(Key("Unlock_", ToString(level)), 1);
}
// Returns true while the level has not been unlocked: the key is missing or 0 until SetUnlockLvl
// writes 1.
bool PlayerDataManager::GetUnlockLvl(LEVEL_NAME level) const {
    return Prefs().GetInt(Key("Unlock_", ToString(level)), 0) == 0;
}
int PlayerDataManager::GetVideoUnlockLvl(LEVEL_NAME level) const {
    return Prefs().GetInt(Key("vid_lock_", ToString(level)), 0);
}
void PlayerDataManager::SetVideoUnlockLvl(LEVEL_NAME level, int numVideo) {
    Prefs().SetInt(Key("vid_lock_", ToString(level)), numVideo);
}
bool PlayerDataManager::IsFireEventPlayedMinigames(LEVEL_NAME level) const {
    return Prefs().GetInt(Key("FireEventPlayedMinigames", ToString(level)), 0) > 0;
}
void PlayerDataManager::SetFireEventPlayedMinigames(LEVEL_NAME level) {
    Prefs().SetInt(Key("FireEventPlayedMinigames", ToString(level)), 1);
}
// Shares its prefix with the LEVEL_NAME overload, so a name equal to ToString(level) reads and
// writes the same flag.
bool PlayerDataManager::IsFireEventPlayedMinigames(const std::string& name) const {
    return Prefs().GetInt(Key("FireEventPlayedMinigames", name), 0) > 0;
}
void PlayerDataManager::SetFireEventPlayedMinigames(const std::string& name) {
    Prefs().SetInt(Key("FireEventPlayedMinigames", name), 1);
}
// Counts a minigame once per name; later plays of the same name return at the first line.
void PlayerDataManager::CountPlayedMinigame(const std::string& name) {
    if (IsFireEventPlayedMinigames(name)) return;
    // Count and flag are stored together. If the game were killed between two separate saves, the
    // count could be kept without the flag, and the next play would count the same minigame again.
    // The flag is also set once the count has stopped at 30.
    SaveStep::Run("Played minigame", [&] {
        SetNumberGamesPlayed();
        SetFireEventPlayedMinigames(name);
    });
}
bool PlayerDataManager::GetIsHeartLevel(int level) const {
    std::string scratch;
    return Prefs().GetInt(HeartKey(level, scratch), 0) == 1;
}
void PlayerDataManager::SetHeartLevel(int level, bool like) {
    std::string scratch;
    Prefs().SetInt(HeartKey(level, scratch), like ? 1 : 0);
}
// Returns the raw number under the key that SetHeartLevel writes, where GetIsHeartLevel reduces it
// to whether it equals 1.
int PlayerDataManager::GetFavoriteState(int level) const {
    std::string scratch;
    return Prefs().GetInt(HeartKey(level, scratch), 0);
}
void PlayerDataManager::SetChooseLevel(int level) {
    Prefs().SetInt(Key("ChooseLevel", level), 1);
}

// True once at least five different levels have been chosen. Choosing one level repeatedly counts
// once, because SetChooseLevel only sets a flag for that number.
bool PlayerDataManager::GetChoose5Level() const {
    int count = 0;
    // The level list gives the range when it is loaded, and the enum count serves otherwise. Flags
    // stored for numbers at or above total are not counted.
    int total = dataLevel ? static_cast<int>(dataLevel->ListLevelChoose.size()) : kLevelNameCount;
    for (int i = 0; i < total; ++i)
        if (Prefs().GetInt(Key("ChooseLevel", i), 0) != 0) ++count;
    return count >= 5;
}

int PlayerDataManager::GetLevelList(int number) const {
    return Prefs().GetInt(Key("Lvl+", number), 0);
}
void PlayerDataManager::SetLevelList(int number, int value) {
    Prefs().SetInt(Key("Lvl+", number), value);
}

namespace {
// Builds keys whose id sits in the middle, such as _AVATAR_12_UNLOCKED. 64 bytes hold the patterns
// used below even with the longest int; a longer pattern would be cut, and different ids could
// then share a key.
std::string Pattern(const char* pattern, int id) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, id);
    return buf;
}
}  // namespace

bool PlayerDataManager::IsAvatarUnlocked(int id) const {
    return Prefs().GetInt(Pattern("_AVATAR_%d_UNLOCKED", id), 0) == 1;
}
void PlayerDataManager::SetAvatarUnlocked(int id) {
    Prefs().SetInt(Pattern("_AVATAR_%d_UNLOCKED", id), 1);
}
bool PlayerDataManager::IsFramesUnlocked(int id) const {
    return Prefs().GetInt(Pattern("_FRAME_%d_UNLOCKED", id), 0) == 1;
}
void PlayerDataManager::SetFramesUnlocked(int id) {
    Prefs().SetInt(Pattern("_FRAME_%d_UNLOCKED", id), 1);
}

int PlayerDataManager::GetNumberTrialSkinScreamChicken(Quillo::Minigame::HoriEndless::TypeSkin skin) const {
    return Prefs().GetInt(Key("NumberTrialSkinScreamChicken", Quillo::Minigame::HoriEndless::ToString(skin)),
                          0);
}
// Adds amount to the skin's trial count instead of replacing it, so pass the change and not the
// new total.
void PlayerDataManager::SetNumberTrialSkinScreamChicken(Quillo::Minigame::HoriEndless::TypeSkin skin,
                                                        int amount) {
    AddInt(Key("NumberTrialSkinScreamChicken", Quillo::Minigame::HoriEndless::ToString(skin)), amount);
}
int PlayerDataManager::GetNumberVideoUnlockMode(TypeModeUnlock mode) const {
    return Prefs().GetInt(Key("NumberVideoUnlockMode", ToString(mode)), 0);
}
// Adds one watched video for this mode; the other modes keep their own counts under their own
// names.
void PlayerDataManager::SaveNumberVideoUnlockMode(TypeModeUnlock mode) {
    AddInt(Key("NumberVideoUnlockMode", ToString(mode)), 1);
}

// ---------------------------------------------------------------- lucky wheel, rewards, star shop

int PlayerDataManager::GetNumberWatchDailyVideo() const {
    // With nothing stored the count reads as numberSpinDaily, not 0, so a new player starts from
    // the daily number.
    return Prefs().GetInt("NumberWatchDailyVideo", numberSpinDaily);
}
void PlayerDataManager::SetNumberWatchDailyVideo(int v) {
    Prefs().SetInt("NumberWatchDailyVideo", v);
}
int PlayerDataManager::GetFreeSpin() const {
    // A new player starts with one free spin, since a missing key reads as 1.
    return Prefs().GetInt("FreeSpin", 1);
}
void PlayerDataManager::SetFreeSpin(int v) {
    Prefs().SetInt("FreeSpin", v);
}
int PlayerDataManager::GetNumberWatchVideoSpin() const {
    return Prefs().GetInt("NumberWatchVideoSpin", 0);
}
void PlayerDataManager::SetNumberWatchVideoSpin(int v) {
    Prefs().SetInt("NumberWatchVideoSpin", v);
}
std::string PlayerDataManager::GetTimeLoginSpinFreeWheel() const {
    return Prefs().GetString("TimeSpinFreeWheel", "");
}
void PlayerDataManager::SetTimeLoginSpinFreeWheel(const std::string& v) {
    Prefs().SetString("TimeSpinFreeWheel", v);
}
std::string PlayerDataManager::GetTimeLoginSpinVideo() const {
    return Prefs().GetString("TimeLoginSpinVideo", "");
}
void PlayerDataManager::SetTimeLoginSpinVideo(const std::string& v) {
    Prefs().SetString("TimeLoginSpinVideo", v);
}
int PlayerDataManager::GetCurrentIndexRewardEndGame() const {
    return Prefs().GetInt("CurrentRewardEndGame", 0);
}
void PlayerDataManager::SetCurrentIndexRewardEndGame(int v) {
    Prefs().SetInt("CurrentRewardEndGame", v);
}
int PlayerDataManager::GetProcessReceiveRewardEndGame() const {
    return Prefs().GetInt("ProcessReceiveEndGame", 0);
}
void PlayerDataManager::SetProcessReceiveRewardEndGame(int v) {
    Prefs().SetInt("ProcessReceiveEndGame", v);
}
int PlayerDataManager::GetNumberWatchVideoGetStamp() const {
    return Prefs().GetInt("NumberWatchVideoGetStamp", 0);
}
// Adds amount to the count, unlike SetNumberWatchVideoSpin, which replaces its value.
void PlayerDataManager::SetNumberWatchVideoGetStamp(int amount) {
    AddInt("NumberWatchVideoGetStamp", amount);
}
std::string PlayerDataManager::GetTimeCheckVideoShopStamp() const {
    return Prefs().GetString("TimeCheckVideoShopStamp", "");
}
void PlayerDataManager::SetTimeCheckVideoShopStamp() {
    Prefs().SetString("TimeCheckVideoShopStamp", NowText());
}

// ---------------------------------------------------------------- boosters and PvP

int PlayerDataManager::GetNumberBoosterBubble() const {
    return Prefs().GetInt("NumberBoosterBubble", 0);
}
// The booster setters change the stock by amount: 3 in stock with an amount of -1 leaves 2.
// Passing the wanted stock would add it on top.
void PlayerDataManager::SetNumberBoosterBubble(int amount) {
    AddInt("NumberBoosterBubble", amount);
}
int PlayerDataManager::GetNumberBoosterLifeBoay() const {
    return Prefs().GetInt("NumberBoosterLifeBoay", 0);
}
void PlayerDataManager::SetNumberBoosterLifeBoay(int amount) {
    AddInt("NumberBoosterLifeBoay", amount);
}
int PlayerDataManager::GetNumberBoosterHelicap() const {
    return Prefs().GetInt("NumberBoosterHelicap", 0);
}
void PlayerDataManager::SetNumberBoosterHelicap(int amount) {
    AddInt("NumberBoosterHelicap", amount);
}
bool PlayerDataManager::GetFirstTimePvp() const {
    return Prefs().GetInt("FIRST_TIME_PVP", 0) == 0;
}
void PlayerDataManager::SetFirstTimePvp() {
    Prefs().SetInt("FIRST_TIME_PVP", 1);
}
int PlayerDataManager::GetNumberOfPlayPvp() const {
    return Prefs().GetInt("NUMBER_OF_PLAY_PVP", 0);
}

void PlayerDataManager::SetNumberOfPlayPvp(int amount) {
    // The sum is taken in long long so that adding a large amount cannot overflow int before the
    // comparison.
    long long sum = static_cast<long long>(GetNumberOfPlayPvp()) + amount;
    Prefs().SetInt("NUMBER_OF_PLAY_PVP", sum < 1000000 ? static_cast<int>(sum) : 100000);
}

int PlayerDataManager::GetNumberOfWinPvp() const {
    return Prefs().GetInt("NUMBER_OF_PVP_WIN", 0);
}

void PlayerDataManager::IncreaseNumberOfWinPvp() {
    int n = GetNumberOfWinPvp();
    // The count stops at one billion, which is within int range, so n + 1 cannot overflow:
    // 999999999 becomes 1000000000 and stays there.
    Prefs().SetInt("NUMBER_OF_PVP_WIN", n >= 1000000000 ? 1000000000 : n + 1);
}

std::string PlayerDataManager::GetPvpEnemyName() const {
    return Prefs().GetString("_ENEMY_NAME_", "");
}
void PlayerDataManager::SetPvpEnemyName(const std::string& name) {
    Prefs().SetString("_ENEMY_NAME_", name);
}
int PlayerDataManager::GetPvpEnemyHairIndex() {
    return Prefs().GetInt("_CURRENT_ENEMY_SKIN_INDEX_Hair", 0);
}
void PlayerDataManager::SetPvpEnemyHairIndex(int i) {
    Prefs().SetInt("_CURRENT_ENEMY_SKIN_INDEX_Hair", i);
}
int PlayerDataManager::GetPvpEnemyHairColorIndex() {
    return Prefs().GetInt("_CURRENT_ENEMY_COLOR_INDEX_Hair", 0);
}
void PlayerDataManager::SetPvpEnemyHairColorIndex(int i) {
    Prefs().SetInt("_CURRENT_ENEMY_COLOR_INDEX_Hair", i);
}
bool PlayerDataManager::IsVersusNotiAvailable() const {
    return Prefs().GetInt("IS_AVAILABLE_NOTI_PVP_", 0) == 0;
}
void PlayerDataManager::SetIsVersusNotiAvailable(bool available) {
    // The flag is stored inverted, 0 for available, so that a missing key reads as available. Code
    // touching this key directly must keep that sense.
    Prefs().SetInt("IS_AVAILABLE_NOTI_PVP_", available ? 0 : 1);
}

// Draws without repeats: ids 1 to 14 go into a list, and each call removes one at random. Fourteen
// draws from a full list give each id once; then the list is refilled, so the first id of a new
// round may equal the last of the old one.
int PlayerDataManager::GetIdSkinOtherPlayer() {
    if (listIdSkin_.empty())
        for (int i = 1; i <= 14; ++i) listIdSkin_.push_back(i);
    auto& rng = engine::Engine::Current()->random();
    // The index relies on Range leaving out its upper bound: with 14 entries it must fall between
    // 0 and 13. The refill above keeps the list from being empty here.
    size_t i = static_cast<size_t>(rng.Range(0, static_cast<int>(listIdSkin_.size())));
    // The id is copied out before the erase, which shifts the later entries down and would leave a
    // different id at this index.
    int id = listIdSkin_[i];
    listIdSkin_.erase(listIdSkin_.begin() + static_cast<long>(i));
    return id;
}

}  // namespace Pelican
