#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

namespace TobiRK::SaveDoge {

// A small end panel of this game with one next-level button that loads the minigame's scene again. The
// level flow opens the shared end screens; these panels stay for whoever shows them.
class UIWin : public engine::Component {
public:
    engine::Ref<engine::Button> btnNext;

    void Awake() override;
    void OnClickBtnNext();
};

}  // namespace TobiRK::SaveDoge
