#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}

namespace TobiRK::Minigame::BrainrotMix {

// What brainrot mix remembers: the results made, the first items bought, the videos watched and the two
// tutorial steps; each value is 1 when set (default 0).
class PlayerData {
public:
    explicit PlayerData(engine::PreferenceStore& prefs) : prefs_(prefs) {}

    static std::string UnlockBrainrotKey(int id);
    static std::string UnlockFusionKey(int id);
    static std::string SecondKey(int base, int id);
    static std::string Fusion2Key(int base, int id);

    bool IsUnlockBrainrot(int id) const;
    void SetUnlockBrainrot(int id);
    bool IsUnlockBrainrotFusion(int id) const;
    void SetUnlockBrainrotFusion(int id);
    bool IsNormalUnlockByCoin(int id) const;
    void SetNormalUnlockByCoin(int id);
    bool IsNormalNoVideo(int id) const;
    void SetNormalNoVideo(int id);
    bool IsSecondNoVideo(int base, int id) const;
    void SetSecondNoVideo(int base, int id);
    bool IsFusion1NoVideo(int id) const;
    void SetFusion1NoVideo(int id);
    bool IsFusion2NoVideo(int base, int id) const;
    void SetFusion2NoVideo(int base, int id);
    bool IsMergeMixTutorialDone() const;
    void SetMergeMixTutorialDone();
    bool IsFusionTutorialDone() const;
    void SetFusionTutorialDone();

private:
    bool Get(const std::string& key) const;
    void Set(const std::string& key);
    engine::PreferenceStore& prefs_;
};

}  // namespace TobiRK::Minigame::BrainrotMix
