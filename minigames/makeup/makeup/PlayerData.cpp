/*
 * Passes the make-up scenes' progress straight to the engine's preference store as integers, under
 * keys made of a prefix and, where needed, ids. A getter and its setter must build the same key,
 * or saved values are lost to the reader. A key never written reads as 0, except the level number,
 * which starts at 2. Ins gives the current component between its Awake and OnDestroy, and null
 * otherwise.
 */
#include "minigames/makeup/makeup/PlayerData.h"

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/makeup/makeup/MakeUpManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
// Not owned; the component that woke last takes the place.
PlayerData* g_playerData = nullptr;

std::string Numbered(const char* prefix, int n) {
    std::string key(prefix);
    key.append(std::to_string(n));
    return key;
}
}  // namespace

PlayerData* PlayerData::Ins() {
    return g_playerData;
}

void PlayerData::Awake() {
    g_playerData = this;
}

void PlayerData::OnDestroy() {
    // Compared first, so destroying an older component does not unregister a newer one.
    if (g_playerData == this) g_playerData = nullptr;
}

int PlayerData::Get(const std::string& key, int fallback) const {
    return engine().prefs().GetInt(key, fallback);
}

void PlayerData::Set(const std::string& key, int value) const {
    engine().prefs().SetInt(key, value);
}

// Looks up the running scene on each call. Without a manager it falls back to the face keys. Level
// 3 gives "MakeUpLevelBonus 3" for the face, with the space that ends its prefix, and
// "MakeUpLevelBonusBody3" for the body; altering either prefix would orphan existing saves.
std::string PlayerData::UnlockKey(int id) const {
    MakeUpManager* manager = MakeUpManager::Ins();
    bool body = manager && manager->TypeAll == TypeAll::BODY;
    return Numbered(body ? kUnlockBody : kUnlockFace, id);
}

int PlayerData::GetNumNow() const {
    return Get(kNumNow, 0);
}
void PlayerData::SetNumNow(int numNow) const {
    Set(kNumNow, numNow);
}
int PlayerData::GetNumChooseNow(int numStt) const {
    return Get(Numbered(kNumChoose, numStt), 0);
}
void PlayerData::SetNumChooseNow(int numStt, int numChoose) const {
    Set(Numbered(kNumChoose, numStt), numChoose);
}
bool PlayerData::GetUnlockLevelMakeUp(int id) const {
    // Any nonzero value counts as unlocked; the setter writes 1 and has no way to lock again.
    return Get(UnlockKey(id), 0) != 0;
}
void PlayerData::SetUnlockLevelMakeUp(int id) const {
    Set(UnlockKey(id), 1);
}
int PlayerData::GetUpgradeFirst() const {
    return Get(kUpgradeFirst, 0);
}
void PlayerData::SetUpgradeFirst(int value) const {
    Set(kUpgradeFirst, value);
}
int PlayerData::GetNumEnd(int numTexture, int numStt) const {
    return Get(Numbered("MakeUpNumEnd", numTexture) + std::to_string(numStt), 0);
}
void PlayerData::SetNumEnd(int numTexture, int numStt, int numSetUp) const {
    Set(Numbered("MakeUpNumEnd", numTexture) + std::to_string(numStt), numSetUp);
}
int PlayerData::GetNumLike(int numTexture) const {
    return Get(Numbered("MakeUpNumLike", numTexture), 0);
}
void PlayerData::SetNumLike(int numTexture, int numLike) const {
    Set(Numbered("MakeUpNumLike", numTexture), numLike);
}
int PlayerData::GetNumTexture() const {
    return Get("MakeUpNumTexture", 0);
}
void PlayerData::SetNumTexture(int numTex) const {
    Set("MakeUpNumTexture", numTex);
}
int PlayerData::GetNumStyle(int numTexture) const {
    return Get(Numbered("MakeUpNumStyle", numTexture), 0);
}
void PlayerData::SetNumStyle(int numTexture, int numStyle) const {
    Set(Numbered("MakeUpNumStyle", numTexture), numStyle);
}
int PlayerData::GetNumActorEnd(int numTexture) const {
    return Get(Numbered("MakeUpNumActor", numTexture), 0);
}
void PlayerData::SetNumActorEnd(int numTexture, int numActor) const {
    Set(Numbered("MakeUpNumActor", numTexture), numActor);
}
int PlayerData::GetNumLevel() const {
    // The fallback applies only until the first SetNumLevel; a stored 0 is returned as 0.
    return Get("MakeUpNumLevel", 2);
}
void PlayerData::SetNumLevel(int numLevel) const {
    Set("MakeUpNumLevel", numLevel);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
