#pragma once

#include "minigames/makeup/makeup/ActionBase.h"

namespace engine {
class SpriteRenderer;
}

namespace TobiRK::Minigame::MakeUpASMR {

// A flame that melts a block of ice while the pointer is held, wherever the tool is; done when the ice
// has faded out.
class ActionFireWarm : public ActionBase {
public:
    engine::Ref<engine::SpriteRenderer> spriteIce;
    float speedFire = 0.25f;  // alpha per second

    void UpdateInGame() override;
    void EndAction() override;
    void End();

private:
    void Burning(bool on);
    bool ending_ = false;
};

}  // namespace TobiRK::Minigame::MakeUpASMR
