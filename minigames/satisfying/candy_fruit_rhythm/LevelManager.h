#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "minigames/satisfying/candy_fruit_rhythm/FruitGroup.h"

namespace engine {
class Camera;
class SceneObject;
class Text;
class Image;
}  // namespace engine
class SoundAll;
class MissionTime;
class UIGameWin;
class UIGameLose;
class UILoseNormal;

namespace Parvand::Game9 {

class Fruit;
class Stick;

// The fruit stacks: taps lift and drop runs, equal runs of three merge, every fourth move to another stick
// drops a new row, and eight fruits on a stick lose. Free play is endless with a best fruit; CHALLENGE asks
// for a target fruit before the countdown ends.
class LevelManager : public engine::Component {
public:
    static constexpr const char* kWord = "fruitstacks";
    static constexpr const char* kTitle = "Fruit Stacks";
    static constexpr const char* kHighscoreKey = "Highscore";
    static LevelManager* instance;

    // --- Scene data ---
    std::vector<engine::Ref<Stick>> listStick;
    std::vector<std::string> levelSprite;
    engine::Ref<engine::SceneObject> fruitRoot;  // parent of the pooled fruits
    engine::Vector3 fallPoint{};
    float FruitSize = 1.3f;
    float StickOffset = 1.5f;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<SoundAll> soundAll;  // 0 pick-up and drop, 1 merge, 2 warning and overflow
    engine::Ref<engine::SceneObject> objTut1, objTut2, objTarget, objHighscore;
    engine::Ref<engine::Image> spriteTarget, spriteHighscore;
    engine::Ref<engine::Text> textTarget, txtHighscore;
    engine::Ref<MissionTime> missionTime;
    engine::Ref<UIGameWin> uIGameWin;
    engine::Ref<UIGameLose> uIGameLose;
    engine::Ref<UILoseNormal> uILoseNormal;

    // --- Run-time state ---
    bool isSomeoneClicked = false;
    bool isStopTouch = false;
    bool isClickTut = false;
    bool isTouchNew = false;
    bool isDoneGame = false;
    bool isChallenge = false;
    bool isLost = false;
    int turnCounter = 0;
    int numValueMax = 2;
    int numTarget = 3;
    int numStickTouched = -1;
    FruitGroup HoldFruitGroup;
    FruitGroup fallGroup;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Fruit* GetNewFruit();
    void ReturnFruit(Fruit* fruit);
    void CheckCounter();
    void PrepareFall();
    void FallFruit();
    void CheckHighscore(int level);
    void InitHighscore();
    void CheckValueMax(int level);
    void OnLevelUp(int newLevel);
    void WinGame();
    void LoseGame();
    void TimeDone();
    void PlaySound(int index);
    void Vibrate(int milliseconds);
    std::string SpriteOf(int level) const;
    // Whether any fruit still slides or glides; the overflow waits for that.
    bool AnyMoving() const;

private:
    engine::Routine Fall();
    engine::Routine ShowLose();
    engine::Routine ShowWin();
    std::vector<engine::Ref<Fruit>> pool_;
    std::vector<engine::Ref<Fruit>> all_;
};

}  // namespace Parvand::Game9
