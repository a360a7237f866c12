/*
 * Turns each remembered fact into a preference key and stores it as an integer flag under that
 * key. The public methods differ only in the key they build; Get and Set do the reading and
 * writing. Flags can be set here but not cleared.
 */
#include "minigames/brainrot_voice/mix/PlayerData.h"

#include "engine/storage/PreferenceStore.h"

namespace TobiRK::Minigame::BrainrotMix {

namespace {

std::string Key(const char* prefix, int id) {
    return std::string(prefix).append(std::to_string(id));
}

// The plus sign keeps the two numbers apart: base 1 with id 23 ends in 1+23, base 12 with id 3 in
// 12+3. Order matters, so 3+25 and 25+3 are different flags.
std::string Pair(const char* prefix, int base, int id) {
    return std::string(prefix).append(std::to_string(base)).append("+").append(std::to_string(id));
}

}  // namespace

std::string PlayerData::UnlockBrainrotKey(int id) {
    return Key("MIX_UNLOCK_BRAINROT_", id);
}
std::string PlayerData::UnlockFusionKey(int id) {
    return Key("MIX_UNLOCK_BRAINROT_FUSION_", id);
}
// The prefix is part of the saved key, spelling included; changing it would make flags saved
// earlier read as unset.
std::string PlayerData::SecondKey(int base, int id) {
    return Pair("MIX_NORMAL_SENCOND_", base, id);
}
std::string PlayerData::Fusion2Key(int base, int id) {
    return Pair("MIX_FUSION_SENCOND_", base, id);
}

// A key that was never written reads as 0 and so as false; a stored value other than 1 is false
// too.
bool PlayerData::Get(const std::string& key) const {
    return prefs_.GetInt(key, 0) == 1;
}
void PlayerData::Set(const std::string& key) {
    prefs_.SetInt(key, 1);
}

bool PlayerData::IsUnlockBrainrot(int id) const {
    return Get(UnlockBrainrotKey(id));
}
void PlayerData::SetUnlockBrainrot(int id) {
    Set(UnlockBrainrotKey(id));
}
bool PlayerData::IsUnlockBrainrotFusion(int id) const {
    return Get(UnlockFusionKey(id));
}
void PlayerData::SetUnlockBrainrotFusion(int id) {
    Set(UnlockFusionKey(id));
}
bool PlayerData::IsNormalUnlockByCoin(int id) const {
    return Get(Key("MIX_NORMAL_COIN_", id));
}
void PlayerData::SetNormalUnlockByCoin(int id) {
    Set(Key("MIX_NORMAL_COIN_", id));
}
// Independent of the coin flag for the same id, so setting one leaves the other unset.
bool PlayerData::IsNormalNoVideo(int id) const {
    return Get(Key("MIX_NORMAL_FIRST_", id));
}
void PlayerData::SetNormalNoVideo(int id) {
    Set(Key("MIX_NORMAL_FIRST_", id));
}
bool PlayerData::IsSecondNoVideo(int base, int id) const {
    return Get(SecondKey(base, id));
}
void PlayerData::SetSecondNoVideo(int base, int id) {
    Set(SecondKey(base, id));
}
bool PlayerData::IsFusion1NoVideo(int id) const {
    return Get(Key("MIX_FUSION_FIRST_", id));
}
void PlayerData::SetFusion1NoVideo(int id) {
    Set(Key("MIX_FUSION_FIRST_", id));
}
bool PlayerData::IsFusion2NoVideo(int base, int id) const {
    return Get(Fusion2Key(base, id));
}
void PlayerData::SetFusion2NoVideo(int base, int id) {
    Set(Fusion2Key(base, id));
}
bool PlayerData::IsMergeMixTutorialDone() const {
    return Get("MIX_TUTORIAL_DONE");
}
void PlayerData::SetMergeMixTutorialDone() {
    Set("MIX_TUTORIAL_DONE");
}
bool PlayerData::IsFusionTutorialDone() const {
    return Get("MIX_TUTORIAL_FUSION");
}
void PlayerData::SetFusionTutorialDone() {
    Set("MIX_TUTORIAL_FUSION");
}

}  // namespace TobiRK::Minigame::BrainrotMix
