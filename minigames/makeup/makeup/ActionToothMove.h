#pragma once

#include "minigames/makeup/makeup/ActionClean.h"

namespace engine {
class SceneObject;
}

namespace TobiRK::Minigame::MakeUpASMR {

// A new tooth dragged onto the gap (the tool is the tooth); its spots are the gap. Offered and resumed
// as a scrub is; the old tooth goes when the new one sits.
class ActionToothMove : public ActionClean {
public:
    engine::Ref<engine::SceneObject> oldTooth;

    void End() override;

protected:
    void HideDirt() override;
};

// A hair piece dragged onto its place; once it sits, the placed piece (objOn) shows.
class ActionMoveHair : public ActionClean {
public:
    engine::Ref<engine::SceneObject> objOn;

    void End() override;

protected:
    void HideDirt() override;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
