#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class SoundAll;

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::TapCorrect {

class TapPart;

// Five stages in a row, each a timing tap over its own plank; the first miss loses. The same in both play
// types; the tolerance narrows on screens taller than 16:9.
class TapCorrectPart : public engine::Component {
public:
    static constexpr int kStages = 5;

    engine::Ref<ChallengeGame> game;
    bool isStopGame = false;
    bool isGameDone = false;
    engine::Ref<SoundAll> soundAll;  // 0-4 a stage's hit, 5 the miss
    engine::Ref<TapPart> tapPartOld;
    engine::Ref<TapPart> tapPartNow;  // the first is the one placed in the scene
    int tapPartCount = kStages;       // stage templates there are
    std::function<TapPart*(engine::SceneObject* parent, int stage)> makeTapPart;
    std::vector<engine::Ref<engine::Image>> imgTick;
    std::string spriteTick;
    int numPartNow = 0;
    float numScreen = 1.0f;

    void Start() override;
    void Update() override;

    void WinGame();
    void LoseGame();
    // The stages of a run: five, or every template when there are fewer.
    int StageCount() const;
    // The tolerance factor of a screen: the smaller of 1 and (16/9) / (height / width).
    static float ScreenFactor(int width, int height);

private:
    void Tap();
    void Hit();
    void NextStage();
};

}  // namespace Challenge::TapCorrect
