#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/taptoshoot/IShooting.h"

namespace engine {
class ParticleSystem;
}

namespace TapToShoot::SamoLD {

// A pistol: the shot sound and its muzzle spark.
class PistolShooting : public IShooting {
public:
    engine::Ref<engine::ParticleSystem> gunSpark;

    void ShootingHandle() override;
    void TargetHitHandle() override {}
};

}  // namespace TapToShoot::SamoLD
