/*
 * Declares the component through which the game reads and changes its saved values, mostly as
 * typed getters and setters grouped by subject. The object itself holds the events, the editor
 * pointers, one optional level record and a list of skin ids; the static members can be used
 * without an object. Callers take the object from Instance() and, as Profile does, test it for
 * null. Profile also writes gold and keys straight to the store and then raises actionUITop here,
 * so these accessors are not the only way those two balances change.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/LevelName.h"
#include "core/SharedEnums.h"
#include "core/data/AdInfo.h"
#include "core/data/PelicanDataLevel.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class PreferenceStore;
}

namespace Quillo::Minigame::HoriEndless {
// The fixed underlying type lets the enum be passed by value before its enumerators are known. The
// full definition must also be based on int, or the two declarations would not compile together.
enum class TypeSkin : int;
}

namespace Pelican {

struct DataLevel;
struct DataTexture;
struct DataTextureSkin;

// The core's saved state: every value sits in the preference store under its literal key, read with its
// default and written at once by its setter. The master scene holds one; Instance() is the last one created.
class PlayerDataManager : public engine::Component {
public:
    static PlayerDataManager* Instance();
    static constexpr const char* FirstPurchaseKey = "FirstPurchase";
    // Saved keys that other rooms read or write too.
    static constexpr const char* GoldKey = "GOLD";
    // Profile uses this key and GoldKey directly, so the text is shared between two classes:
    // change it and balances already saved are no longer found, and Profile's reads fall back to
    // their default of 0.
    static constexpr const char* KeysKey = "KEY";
    static constexpr const char* NoAdsKey = "NoAds";
    static constexpr const char* UserTypeKey = "uertype";
    static constexpr const char* NoShowAds60sKey = "CheckNoShowAds60s";
    static constexpr const char* ShowMaxKey = "IsShowMAX";
    static constexpr const char* DaysPlayingKey = "DaysPlaying";
    static constexpr const char* LoginTimeKey = "TimeLoginMinigame";
    static constexpr const char* ShowRateKey = "showRate";

    void Awake() override;
    void OnDestroy() override;

    // Editor data held by the store.
    const DataLevel* dataLevel = nullptr;
    // Null until assigned, as are the pointers beside it, so code has to test before it reads
    // through them.
    const DataTexture* dataTexture = nullptr;
    const DataTextureSkin* dataTextureSkin = nullptr;
    int numberSpinDaily = 3;  // default of the daily video spins (from the lucky-wheel table)

    // Carries the kind of item, not an amount, so a listener has to read the balance itself.
    // Profile raises it with Coin after a gold change, but with Key only when exactly one key is
    // added.
    engine::Event<TypeItem> actionUITop;
    engine::Event<int> OnChangeStar;
    engine::Event<int> OnChangeStarWithAnim;
    // Starts at -1, so code that uses it as an index has to rule out a negative value first.
    int skinIngameNow = -1;

    // --- Currencies ---
    int GetGold() const;
    void SetGold(int v);
    int GetKey() const;
    void SetKey(int v);
    int GetStar() const;
    void SetStar(int value, bool isAnim = false);
    void AddStar(int amount, bool isAnim = false);
    int GetStampCollectOneDay() const;
    void SetStampCollectOneDay(int amount);
    int GetTotalStampEarn() const;
    void SetTotalStampEarn(int amount);
    int GetTotalStampSpend() const;
    void SetTotalStampSpend(int amount);

    // --- Profile and settings ---
    std::string GetNameUser() const;
    void SetNameUser(const std::string& name);
    int GetEquippedAvatar() const;
    void SetEquippedAvatar(int id);
    int GetEquippedFrames() const;
    void SetEquippedFrames(int id);
    bool GetSoundSetting() const;
    void SetSoundSetting(bool on);
    bool GetMusicSetting() const;
    void SetMusicSetting(bool on);
    bool GetVibrationSetting() const;
    void SetVibrationSetting(bool on);

    // --- No-ads passes and purchases ---
    bool IsNoAdsForever() const;
    void SetNoAds();
    bool IsNoAds7Days() const;
    void SetNoAds7Days();
    bool GetIsOwn7Days() const;
    void CheckNoAds7Days();
    bool IsNoAds30Days() const;
    void SetNoAds30Days();
    bool GetIsOwn30Days() const;
    void CheckNoAds30Days();
    bool IsNoAds() const;
    bool IsFirstPurchase() const;
    void SetFirstPurchase();
    int GetUserType() const;
    void SetUserType(int type);
    bool CheckNoShowAds60sFirst() const;
    void SetCheckNoShowAds60sFirst();
    bool IsShowMax() const;
    void SetShowMax(int value);
    int GetNumberShowInterAds() const;
    // No number is passed, so the new value has to come from inside the call and a caller cannot
    // put back a chosen count.
    void SetNumberShowInterAds();
    int GetNumberLogin() const;
    void SetNumberLogin();

    // --- Levels and counters ---
    int GetDisplayLevel() const;
    void SetDisplayLevel(int level);
    void SetDataLevel(int level);
    int GetMaxLevelReached() const;
    // Returns a mutable reference: bind it with auto& to edit the record itself, because plain
    // auto makes a copy and edits to that copy do not reach the record.
    PelicanDataLevel& GetDataLevel(const LevelConstraint& levelConstraint);
    // The argument type picks the overload: an int goes to the one above, a PelicanDataLevel to
    // this one.
    void SetDataLevel(const PelicanDataLevel& record);
    // Turns the optional into a pointer: null while no record is held, otherwise the address of
    // the record inside this object. The manager keeps ownership, so the pointer must not be
    // deleted, nor used after the record is reset or the manager is gone.
    PelicanDataLevel* pelicanDataLevel() { return pelicanDataLevel_ ? &*pelicanDataLevel_ : nullptr; }
    int GetNumberGamesPlayed() const;
    void SetNumberGamesPlayed();
    int GetNumberPlay() const;
    void SetNumberPlay(int v);
    int GetPlayTimes() const;
    void SetPlayTimes(int v);
    bool GetIsFirstUnlockLevel() const;
    void SetIsFirstUnlockLevel();
    bool IsLogPlayMoreGame() const;
    void SetLogPlayMoreGame();
    int GetDaysPlaying() const;
    void SetDaysPlaying(int days);
    std::string GetTimeLogin() const;
    void SetTimeLogin(const std::string& time);
    bool IsFiredEventLoginD3() const;
    void SetFiredEventLoginD3();
    std::string GetTimeLoginFireEvent() const;
    void SetTimeLoginFireEvent();
    std::string GetTimeStoryUpdated() const;
    void SetTimeStoryUpdated();
    std::string GetTimeCheckEventStamp() const;
    void SetTimeCheckEventStamp();
    std::string GetTimeLoginOpenGift() const;
    void SetTimeLoginOpenGift(const std::string& time);

    // --- Advertisement on screen ---
    AdInfo SaveAdInfo(const std::string& location, int type, const std::string& source);
    // Empty is a possible answer, so test the optional before reading the AdInfo; value() on an
    // empty one throws.
    std::optional<AdInfo> LoadAdInfo();

    // --- Skins, unlocks and minigame counters ---
    bool GetUnlockSkin(TypeEquipment type, int id) const;
    void SetUnlockSkin(TypeEquipment type, int id);
    int GetIdEquipSkin(TypeEquipment type) const;
    void SetIdEquipSkin(TypeEquipment type, int id);
    // Static, unlike the skin id accessors above, so it needs no manager object and has none of
    // its events, lists or records at hand.
    static int GetIdEquipColor(TypeEquipment type);
    static void SetIdEquipColor(TypeEquipment type, int id);
    int GetVideoSkinCount(TypeEquipment type, int id) const;
    void SetVideoSkinCount(TypeEquipment type, int id, int number);
    int GetNumberWatchVideoSkin(TypeEquipment type, int id) const { return GetVideoSkinCount(type, id); }
    // A second name for SetVideoSkinCount, so both names act on the same count. The number is
    // handed on unchanged: nothing is added to it here.
    void SetNumberWatchVideoSkin(TypeEquipment type, int id, int number) {
        SetVideoSkinCount(type, id, number);
    }
    void SetUnlockLvl(LEVEL_NAME level);
    // True while the minigame is still locked.
    bool GetUnlockLvl(LEVEL_NAME level) const;
    int GetVideoUnlockLvl(LEVEL_NAME level) const;
    void SetVideoUnlockLvl(LEVEL_NAME level, int numVideo);
    bool IsFireEventPlayedMinigames(LEVEL_NAME level) const;
    void SetFireEventPlayedMinigames(LEVEL_NAME level);
    // The same by name: a LEVEL_NAME text or an unnamed entry's word.
    bool IsFireEventPlayedMinigames(const std::string& name) const;
    void SetFireEventPlayedMinigames(const std::string& name);
    // The played-minigame count, once per minigame (by name, as above): the counter and the minigame's mark
    // are saved as one step.
    void CountPlayedMinigame(const std::string& name);
    bool GetIsHeartLevel(int level) const;
    void SetHeartLevel(int level, bool isLikeHeart);
    int GetFavoriteState(int level) const;
    void SetChooseLevel(int level);
    bool GetChoose5Level() const;
    int GetLevelList(int number) const;
    void SetLevelList(int number, int value);
    bool IsAvatarUnlocked(int id) const;
    void SetAvatarUnlocked(int id);
    bool IsFramesUnlocked(int id) const;
    void SetFramesUnlocked(int id);
    int GetNumberTrialSkinScreamChicken(Quillo::Minigame::HoriEndless::TypeSkin skin) const;
    void SetNumberTrialSkinScreamChicken(Quillo::Minigame::HoriEndless::TypeSkin skin, int amount);
    int GetNumberVideoUnlockMode(TypeModeUnlock mode) const;
    void SaveNumberVideoUnlockMode(TypeModeUnlock mode);

    // --- Lucky wheel, end-game rewards, star shop ---
    int GetNumberWatchDailyVideo() const;
    void SetNumberWatchDailyVideo(int v);
    int GetFreeSpin() const;
    void SetFreeSpin(int v);
    int GetNumberWatchVideoSpin() const;
    void SetNumberWatchVideoSpin(int v);
    std::string GetTimeLoginSpinFreeWheel() const;
    void SetTimeLoginSpinFreeWheel(const std::string& v);
    std::string GetTimeLoginSpinVideo() const;
    void SetTimeLoginSpinVideo(const std::string& v);
    int GetCurrentIndexRewardEndGame() const;
    void SetCurrentIndexRewardEndGame(int v);
    int GetProcessReceiveRewardEndGame() const;
    void SetProcessReceiveRewardEndGame(int v);
    int GetNumberWatchVideoGetStamp() const;
    void SetNumberWatchVideoGetStamp(int amount);
    std::string GetTimeCheckVideoShopStamp() const;
    void SetTimeCheckVideoShopStamp();

    // --- Scream-chicken boosters and soccer PvP ---
    int GetNumberBoosterBubble() const;
    void SetNumberBoosterBubble(int amount);
    int GetNumberBoosterLifeBoay() const;
    void SetNumberBoosterLifeBoay(int amount);
    int GetNumberBoosterHelicap() const;
    void SetNumberBoosterHelicap(int amount);
    bool GetFirstTimePvp() const;
    void SetFirstTimePvp();
    int GetNumberOfPlayPvp() const;
    void SetNumberOfPlayPvp(int amount);
    int GetNumberOfWinPvp() const;
    void IncreaseNumberOfWinPvp();
    std::string GetPvpEnemyName() const;
    void SetPvpEnemyName(const std::string& name);
    static int GetPvpEnemyHairIndex();
    static void SetPvpEnemyHairIndex(int index);
    static int GetPvpEnemyHairColorIndex();
    static void SetPvpEnemyHairColorIndex(int index);
    bool IsVersusNotiAvailable() const;
    void SetIsVersusNotiAvailable(bool isAvailable);
    int GetIdSkinOtherPlayer();
    // Empties only the list in memory; nothing is written to the preference store.
    void ClearListIdSkin() { listIdSkin_.clear(); }

    // The current time in the store's one date-time text form.
    static std::string NowText();
    static std::string UtcNowText();

private:
    static engine::PreferenceStore& Prefs();
    static void AddInt(const std::string& key, int amount);
    static void SendAttributionEvent(const std::string& name);

    // Empty when the manager is constructed, which pelicanDataLevel() reports as null. The record
    // is held by value, so it lives and dies with this object.
    std::optional<PelicanDataLevel> pelicanDataLevel_;
    std::vector<int> listIdSkin_;
};

}  // namespace Pelican
