#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class UILeftMove;
namespace engine {
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Text;
}  // namespace engine
namespace Pelican {
class UIChooseItem;
}
namespace Challenge {
class ChallengeGame;
}

namespace Challenge::Egg {

class SpoonDrag;

// The egg balance: the first touch hands the egg on the spoon to the physics; it must not fall off.
// CHALLENGE is won when the short countdown runs out with the egg still up; free play counts the seconds
// for a high score.
class EggLevelController : public engine::Component {
public:
    static constexpr float kFallBelow = 5.0f;  // world units under the spoon that count as fallen
    static constexpr int kFallVibrationMs = 70;
    static constexpr float kHighscoreDelay = 0.5f;
    static constexpr const char* kTutKey = "LevelTutEgg";
    static constexpr const char* kHighscoreWord = "Balance";

    engine::Ref<ChallengeGame> game;
    engine::Ref<engine::SceneObject> objSpoon;
    engine::Ref<SpoonDrag> spoonDrag;
    engine::Ref<engine::Rigidbody2D> rigEgg;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> textTime;
    engine::Ref<UILeftMove> uiLeftMove;
    engine::Ref<Pelican::UIChooseItem> uIChooseEgg;    // vertical: numChooseVertical
    engine::Ref<Pelican::UIChooseItem> uIChooseSpoon;  // horizontal: numChooseHorizontal
    engine::Ref<engine::SpriteRenderer> renderEgg;
    engine::Ref<engine::SpriteRenderer> renderSpoon;
    std::vector<std::string> listSprEggs;
    std::vector<std::string> listSprSpoons;

    float numTime = 0.0f;
    int timeLimit = 0;
    bool isStartGame = false;
    bool isDoneGame = false;

    void Start() override;
    void Update() override;

    // The CHALLENGE limit in whole seconds: [8, 10) before the first win, [10, 15) after it.
    static int DrawLimit(engine::Engine& engine, bool wonBefore);
    // "01:05" for 65 seconds.
    static std::string FormatTime(float seconds);
    void FallEgg();
    void TimeOut();
    // Keeps the spoon offsetX pixels inside the screen's left and right edges, at its height, at depth 0.
    void CheckBoundsSpoon();
    // The pointer: the mouse with fewer than two touches, else the first touch.
    engine::Vector2 GetPositionInput() const;

private:
    void ShowEgg(int n);
    void ShowSpoon(int n);
    engine::Routine HighscoreEnd(int score);
};

}  // namespace Challenge::Egg
