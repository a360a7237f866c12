#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace TapToShoot::SamoLD {

// Glides its object back and forth along waypoints, with a short recoil kick after each shot.
class MovementGO : public engine::Component {
public:
    std::vector<engine::Vector3> listPos;
    float moveSpeed = 2.0f;
    bool moveOnX = true;
    bool moveOnY = true;
    float delayTime = 0.0f;
    float recoilAmount = 0.2f;
    float recoilDuration = 0.05f;
    engine::Vector2 recoilDirection{0.0f, 1.0f};
    int currentIndex = 0;
    int direction = 1;
    float startDelayTime = 0.0f;
    bool isRecoiling = false;
    bool isMoving = false;

    void Start() override;
    void Update() override;
    void DoRecoil();
    void ResetToStartPosition();

private:
    engine::Routine Recoil();
};

}  // namespace TapToShoot::SamoLD
