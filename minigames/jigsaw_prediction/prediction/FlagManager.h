#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/prediction/TransformRef.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
class Transform;
}  // namespace engine

namespace Minigame::Prediction {

class FlagManager;
class PlayerRicochet;

// A flag to place: its picture and its name.
struct Flag {
    std::string sprFlag;
    std::string nameNational;
};

// One standing flag of the ricochet toy; the ball breaks it by passing through.
class NationalFlag : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> imageFlag;
    engine::Ref<engine::TextMeshWorld> nameLabel;
    engine::Ref<FlagManager> flagManager;
    std::string nameNational;
    // The burst left where the flag breaks, made under the given parent; optional.
    std::function<engine::ParticleSystem*(engine::Transform* parent)> fxBreak;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

// The ricochet toy: flags stand in a circle or around a rectangle until the ball has broken all but one.
class FlagManager : public engine::Component {
public:
    enum class TypeInstiate : int { Circle = 0, Square = 1 };
    static constexpr const char* kFirstCircleKey = "First_play_level_predic_Circle";
    static constexpr const char* kFirstSquareKey = "First_play_level_predic_Square";

    std::vector<Flag> flags;
    std::vector<engine::Ref<NationalFlag>> flagsClone;
    int quantityNational = 0;
    engine::Ref<PlayerRicochet> player;
    engine::Ref<engine::SpriteRenderer> imageDes;
    // Builds a flag under the given parent.
    std::function<NationalFlag*(engine::Transform* parent)> flagPref;
    TypeInstiate typeInstiate = TypeInstiate::Circle;
    TransformRef centerFlag;
    TransformRef cupWinTransform;
    TransformRef flagWinTransform;
    engine::Ref<engine::SceneObject> tutorialObj;
    bool isSpawn = true;
    float radius = 3.0f;
    float rectWidth = 6.0f;
    float rectHeight = 4.0f;

    void Init();
    void SubTraNational(NationalFlag* flag);
    void MoveEntityWin();
    // Local position of flag k of n in each layout.
    static engine::Vector3 CirclePosition(int k, int n, float radius);
    static engine::Vector3 RectanglePosition(int k, int n, float width, float height);

private:
    void Spawn(bool square);
};

}  // namespace Minigame::Prediction
