#pragma once

#include <string>
#include <vector>

#include "core/utilities/RunValue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class TextMeshWorld;
}

namespace Flappy {

// The score board: three digit places that follow the run's score.
class ScoreManagerScript : public engine::Component {
public:
    // The score of the bird's flight; it goes with the app run, so a restarted app starts from 0.
    static inline Pelican::Utilities::RunValue<int> Score{0};

    int previousScore = -1;
    std::vector<std::string> numberSprites = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    engine::Ref<engine::TextMeshWorld> Units;
    engine::Ref<engine::TextMeshWorld> Tens;
    engine::Ref<engine::TextMeshWorld> Hundreds;

    void Start() override;
    void Update() override;

private:
    void Show(engine::TextMeshWorld* place, int digit);
};

}  // namespace Flappy
