#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace TobiRK::SaveDoge {

// Rising bubbles over a lava pool: every 0.1 to 0.7 s a bubble of a random template starts at a random
// x in [-x, x] at height y1, rises to y2 in timeMove seconds, fades out in 2 s and goes.
class LavaFx : public engine::Component {
public:
    static constexpr float kFadeSeconds = 2.0f;

    std::vector<std::string> lavaFx;  // bubble templates
    float x = 1.0f;
    float y1 = 0.0f;
    float y2 = 1.0f;
    float timeMove = 1.0f;
    float timeMinSpawn = 0.1f;
    float timeMaxSpawn = 0.7f;

    void Start() override;

protected:
    // The x of the next bubble, local.
    virtual float NextX();

private:
    engine::Routine SpawnLoop();
    void SpawnBubble();
};

}  // namespace TobiRK::SaveDoge
