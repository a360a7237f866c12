#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace TobiRK::Minigame::MakeUpASMR {

// The make-up scenes' saved values, one preference key each, read and written without caching. The
// unlock keys belong to the scene (face or body); the others are shared by both.
class PlayerData : public engine::Component {
public:
    static constexpr const char* kNumNow = "MakeUpNumNow";
    static constexpr const char* kNumChoose = "MakeUpNumChoose";
    static constexpr const char* kUnlockFace = "MakeUpLevelBonus ";
    static constexpr const char* kUnlockBody = "MakeUpLevelBonusBody";
    static constexpr const char* kUpgradeFirst = "isUpgradeFirst";

    static PlayerData* Ins();
    void Awake() override;
    void OnDestroy() override;

    int GetNumNow() const;
    void SetNumNow(int numNow) const;
    int GetNumChooseNow(int numStt) const;
    void SetNumChooseNow(int numStt, int numChoose) const;
    bool GetUnlockLevelMakeUp(int id) const;
    void SetUnlockLevelMakeUp(int id) const;
    int GetUpgradeFirst() const;
    void SetUpgradeFirst(int value) const;
    int GetNumEnd(int numTexture, int numStt) const;
    void SetNumEnd(int numTexture, int numStt, int numSetUp) const;
    int GetNumLike(int numTexture) const;
    void SetNumLike(int numTexture, int numLike) const;
    int GetNumTexture() const;
    void SetNumTexture(int numTex) const;
    int GetNumStyle(int numTexture) const;
    void SetNumStyle(int numTexture, int numStyle) const;
    int GetNumActorEnd(int numTexture) const;
    void SetNumActorEnd(int numTexture, int numActor) const;
    int GetNumLevel() const;
    void SetNumLevel(int numLevel) const;

    // The unlock key of level id in the running scene.
    std::string UnlockKey(int id) const;

private:
    int Get(const std::string& key, int fallback) const;
    void Set(const std::string& key, int value) const;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
