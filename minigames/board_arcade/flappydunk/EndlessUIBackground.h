#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class SceneObject;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class BallController;

enum class TimeOfDay { Morning = 0, Noon = 1, Evening = 2, Night = 3 };

// The colours of one background panel at one time of day.
struct ColorBackgroundObj {
    std::vector<engine::Ref<engine::SpriteRenderer>> objectImages;
    std::vector<engine::Color> objectColors;
};

// Two background panels that scroll against the ball's flight and wrap around, blending their colours to
// the time of day the course announces.
class EndlessUIBackground : public engine::Component {
public:
    static constexpr float kBlendTime = 2.0f;

    engine::Ref<engine::SceneObject> bg1;
    engine::Ref<engine::SceneObject> bg2;
    std::vector<ColorBackgroundObj> BG_Obj_1;
    std::vector<ColorBackgroundObj> BG_Obj_2;
    engine::Ref<BallController> ballController;
    engine::Ref<engine::Rigidbody2D> ballRb;
    float speedMultiplier = 50.0f;
    float bgWidth = 0.0f;
    int currentTimeOfDay = 0;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBackgroundColor(int timeOfDayIndex);
    const ColorBackgroundObj* GetColorBackgroundObjForTimeOfDay(TimeOfDay timeOfDay, bool isBG1) const;
    engine::Routine ChangeColorSmoothly(const ColorBackgroundObj* selectedObj1,
                                        const ColorBackgroundObj* selectedObj2, float duration);
    void SwapRefs();

private:
    int subscription_ = 0;
    engine::RoutineHandle blend_;
};

}  // namespace FlappyDunk::SamoLD
