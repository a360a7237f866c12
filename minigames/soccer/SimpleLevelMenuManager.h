#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Soccer {
enum class GameMode : int { SINGLE = 0, MULTI = 1, DECIDING = 2, CHALLENGE = 3 };
}

// The soccer minigame's menu manager: the mode being played. It exists only while the soccer scene is
// loaded; the shared end screens read its mode to pick the continue flag of a replay.
class SimpleLevelMenuManager : public engine::Component {
public:
    static SimpleLevelMenuManager* Instance() { return instance_.get(); }

    Soccer::GameMode gameMode = Soccer::GameMode::SINGLE;

    void Awake() override { instance_ = this; }

private:
    static inline engine::Ref<SimpleLevelMenuManager> instance_;
};
