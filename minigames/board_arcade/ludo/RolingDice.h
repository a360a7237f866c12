#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
class BoxCollider2D;
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace Ludo::SamoLD {

class PathPoint;
class PlayerPice;

// A die's sound.
class Dice : public engine::Component {
public:
    engine::Ref<engine::AudioSource> diceAudio;
    void Start() override;
};

// One colour's die: the roll with the six rules, and the choice between bringing a piece out and moving
// one (made for the person where only one move makes sense, and always for a computer seat).
class RolingDice : public engine::Component {
public:
    std::vector<std::string> numberSprites;
    engine::Ref<engine::SpriteRenderer> numberSpriteHolder;
    // The value written on the face.
    engine::Ref<engine::TextMeshWorld> numberText;
    engine::Ref<engine::SceneObject> rolingDiceAnimation;
    engine::Ref<Dice> dice;
    int numberGot = 0;
    engine::RoutineHandle generateRandomNumberDice;
    std::vector<engine::Ref<PlayerPice>> playerPices;
    std::vector<engine::Ref<PathPoint>> currentPathPoint;
    engine::Ref<PlayerPice> currentPlayerPice;
    engine::Ref<engine::BoxCollider2D> diceCollider;
    int outPlayer = 0;
    bool isPlayer = true;
    engine::Vector3 originalPos;
    float riseHeight = 2.0f;
    float riseDuration = 0.4f;
    float bounceDuration = 0.6f;

    static constexpr float kRollTime = 1.0f;
    static constexpr float kPassDelay = 0.5f;

    void Start() override;
    void OnDisable() override;
    void OnMouseDown() override;

    void MouseRole();
    engine::Routine RollDice();
    void OutPlayers();
    bool PlayerCanMove();
    void ReadyToMove(int index);
    void RobotOut();
    engine::Routine AutoMovePice();
    void StartHighlightAll();
    void StopHighlightAll();
    void ThrowDice();
    void ResetDice();
    void OnEnableDice();
    void OnDisableDice();
    // This die's colour index in the game's list.
    int ColorIndex() const;
    bool IsComputerSeat() const;

private:
    // The first out piece of the colour that can move the roll, or none.
    PlayerPice* FirstMovable() const;
    engine::Routine PassAfterDelay(bool rollAgain);
    int subscription_ = 0;
    engine::RoutineHandle auto_;
};

}  // namespace Ludo::SamoLD
