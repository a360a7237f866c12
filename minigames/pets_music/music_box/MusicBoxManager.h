#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/MusicBoxThemeAll.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/pets_music/music_box/MusicBoxData.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace Minigame::KirPA {

class MBAnimatedBackground;
class MBThemeCompCtrl;
class MusicBoxEntity;
class MusicBoxMenuUI;

// The music box: a theme menu, and per theme a row of characters that each play the loop of the instrument
// put on them. The first instrument placed starts at once and conducts; every later one waits until the
// conductor's loop wraps and then starts at the conductor's position, so all loops stay in step. No win or
// loss: an interstitial and a star come every 45 s of play, and leaving a theme reports it won.
class MusicBoxManager : public engine::Component {
public:
    static constexpr const char* kWord = "MUSIC_BOX";
    static constexpr const char* kTitle = "Music Box";
    static constexpr const char* kTutorialKey = "MusicBoxTutorial";
    static constexpr const char* kAdPlacement = "MB_ingame_inter";
    static constexpr float kAdSeconds = 45.0f;
    static inline engine::Ref<MusicBoxManager> Instance;

    engine::Ref<engine::Camera> mainCam;
    bool useButton = false;
    engine::Ref<MusicBoxMenuUI> menuUI;
    engine::Ref<engine::SceneObject> holder;
    // Builds a theme's play screen under the holder (the play-screen template of the theme).
    std::function<engine::SceneObject*(const MusicBoxTheme&, engine::Transform*)> playData;
    engine::Ref<MBThemeCompCtrl> playUIControl;
    std::vector<engine::Ref<MusicBoxEntity>> entities;
    engine::Ref<MusicBoxEntity> conductor;
    InstrumentSaveData saveData;
    bool hasInstrument = false;
    std::vector<engine::Ref<MusicBoxEntity>> queuedEntities;
    engine::Ref<MBAnimatedBackground> animatedBackground;
    float tutorialTime = 0.0f;
    float lastPlayTime = 0.0f;
    float timeShowAds = 0.0f;
    float timeBonusStamp = 0.0f;
    bool resetCappingTime = true;
    bool showCtrlPanel = false;
    bool autoHideCtrlPanel = false;

    const MusicBoxTheme* currentTheme() const { return hasTheme_ ? &currentTheme_ : nullptr; }
    MusicBoxEntity* currentEntity() const { return currentEntity_.get(); }
    bool showTutorial() const { return showTutorial_; }
    const std::vector<int>& lockedInstruments() const { return saveData.lockedInstruments; }
    // Set-up is running (between the menu and the play screen).
    bool Loading() const { return loading_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // Builds and opens the play screen of a theme over a few frames.
    void SetUp(const MusicBoxTheme& theme);
    void ReturnToMenu();
    void StripAll();
    void StripCurrent();
    void SelectEntity(MusicBoxEntity* entity);
    void DeselectCurrent();
    void SelectNextEntity(bool activated);
    MusicBoxEntity* GetNextEntity(bool activated);
    void SetInstrument(InstrumentType type, bool moveNext);
    void UnlockInstrument(InstrumentType target);
    void FindConductor();
    bool GetMuteState(MusicBoxEntity* target) const;
    bool GetSoloState(MusicBoxEntity* target) const;
    void SetMuteAll(bool mute);
    // The label of the theme's level records: the running minigame's name and the theme name.
    std::string Label() const;

private:
    engine::Routine SetUpRoutine(MusicBoxTheme theme);
    void ReleasePlayScreen();
    void RegisterConductor();
    void ShowInterstitial();

    MusicBoxTheme currentTheme_;
    bool hasTheme_ = false;
    bool showTutorial_ = false;
    bool loading_ = false;
    engine::Ref<MusicBoxEntity> currentEntity_;
    engine::Ref<engine::SceneObject> playScreen_;
    engine::Event<>::Token conductorToken_ = 0;
};

}  // namespace Minigame::KirPA
