#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Button;
class Image;
class Joystick;
class SceneObject;
class Text;
}  // namespace engine
class MissionTime;
class SoundAll;

namespace Challenge {
class ChallengeGame;
class SkinManagerAll;
}  // namespace Challenge

namespace Challenge::RedLight {

class UIChooseSkinSquid;

class AllMap;
class PlayerMove;

// Red light, green light: the light cycles green (3 to 4.5 s), yellow (1.5 s) and red (1.5 s); the
// player steers to the finish with the stick and is caught by a move in red. One map per level; the
// level ("level_normal_green") advances in both play types.
class GreenRedLightManager : public engine::Component {
public:
    static GreenRedLightManager* Ins;
    static constexpr float kWarningSeconds = 1.5f;
    static constexpr float kRedSeconds = 1.5f;
    static constexpr float kGreenMin = 3.0f;
    static constexpr float kGreenMax = 4.5f;
    static constexpr const char* kLevelKey = "level_normal_green";
    static constexpr const char* kTutShieldKey = "TutShield";

    engine::Ref<ChallengeGame> game;
    engine::Ref<engine::Button> btnShield;
    engine::Ref<engine::SceneObject> objVideoShield;
    engine::Ref<engine::SceneObject> objOneShield;
    bool isVideo = false;
    std::vector<engine::Ref<engine::Image>> imgTraffic;  // 0 red, 1 yellow, 2 green
    std::vector<std::string> spriteTraffic;              // 2n unlit, 2n + 1 lit
    int numTraffic = -1;
    engine::Ref<engine::Text> txtTime;
    float timeGreenLight = 0.0f;
    float timeAll = 0.0f;
    float timeDelayStop = 0.0f;
    bool isStopKill = false;
    bool isDoneGame = false;
    bool isChallenge = false;
    bool isChooseSkin = false;
    engine::Ref<engine::SceneObject> bossFront;
    engine::Ref<engine::SceneObject> bossBack;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<SoundAll> soundAll;
    engine::Ref<engine::SceneObject> objLightGreen;
    engine::Ref<engine::SceneObject> objLightRed;
    engine::Ref<engine::SceneObject> objEyeRed;
    engine::Ref<PlayerMove> playMove;
    engine::Ref<engine::SceneObject> objTut;
    std::vector<std::function<AllMap*(engine::SceneObject* parent)>> objMaps;
    engine::Ref<AllMap> objMapNew;
    engine::Ref<engine::SceneObject> objArrowTut;
    engine::TweenHandle doMoveArrow;
    engine::Ref<engine::Text> txtLevel;
    int lvl = 0;
    engine::Ref<SkinManagerAll> skinManager;
    engine::Ref<UIChooseSkinSquid> uIChooseSkinSquid;
    engine::Ref<engine::Joystick> joystick;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartGameNormal();
    void WinGame();
    void LoseGame();
    void OnClickShield();
    // A shield pickup on the track: taken through a rewarded video when one is ready.
    void OfferShieldPickup(engine::SceneObject* pickup);
    void TurnOnTraffic(int n);
    // The text of the seconds left in the phase: "0" and the whole seconds, halves to even.
    static std::string PhaseText(float seconds);

private:
    void NewGreenPhase();
    engine::Routine RedRoutine();
    void ShowShieldMarks();
};

}  // namespace Challenge::RedLight
