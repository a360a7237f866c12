#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class SoundAll;
class MissionTime;
namespace engine {
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::CatchCandy {

class BoxMoveLeftRight;
class CandyDown;

// Candies fall; the box catches them. Catching the wanted kind often enough wins, any other kind loses at
// once, and so does the countdown, in both play types. Nothing falls before the first touch.
class CatchCandyManager : public engine::Component {
public:
    static constexpr int kTargetMin = 5;
    static constexpr int kTargetMax = 8;  // excluded
    static constexpr float kSpawnHalfWidth = 4.6f;
    static constexpr int kForcedEvery = 4;
    static constexpr int kCatchVibrationMs = 40;
    static constexpr int kFailVibrationMs = 70;
    static constexpr float kLoseDelay = 0.5f;
    static constexpr float kWinDelay = 1.5f;
    static inline engine::Ref<CatchCandyManager> Ins;

    bool isStopGame = false;
    bool isGameDone = false;
    bool isChallenge = false;
    float timeNow = 0.6f;  // seconds until the next candy; the scene value is the interval
    std::vector<std::string> spriteCandys;
    // Each kind's falling template, made under the parent at the top of the view.
    std::vector<std::function<CandyDown*(engine::SceneObject* parent)>> CandyDowns;
    int numChoose = 0;
    engine::Ref<engine::Image> imgCandy;
    engine::Ref<engine::Text> txtNumCorrect;
    int numCorrectNow = 0;
    engine::Ref<ChallengeGame> game;  // the countdown and the end screens
    engine::Ref<SoundAll> soundAll;   // 0: a wanted catch, 1: a fail
    engine::Ref<BoxMoveLeftRight> moveBoxCatch;
    int countNumCorrect = 0;  // unwanted candies that may still fall before a wanted one is forced
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::SpriteRenderer> spriteBoxCatch;
    engine::Ref<engine::SpriteRenderer> spriteBoxCatch1;
    std::function<void(engine::SceneObject* parent, engine::Vector3 at)> fxSpawn;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Lets the candies fall.
    void StartBegin();
    bool HasBegun() const { return begun_; }
    int NumMustCorrect() const { return numMustCorrect_; }
    // The kind of the next candy from a random draw: an unwanted draw uses up the allowance and, once it is
    // spent, becomes the wanted kind.
    int NextKind(int drawn);
    void CatchCorrect(engine::Vector3 at);
    void CatchFail();
    void TimeOut();

private:
    void Spawn();
    void Vibrate(int ms);
    float timeSpawnCandy_ = 0.6f;
    int numMustCorrect_ = 0;
    bool begun_ = false;
};

}  // namespace Challenge::CatchCandy
