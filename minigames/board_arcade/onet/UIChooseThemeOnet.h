#pragma once

#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Onet {

class OnetSelectThemeButton;

// The start menu of both tile-matching games: the theme buttons and the start control.
class UIChooseThemeOnet : public UICanvas {
public:
    static inline engine::Event<> OnChooseTheme;
    static void CallOnChooseTheme() { OnChooseTheme(); }

    std::vector<engine::Ref<OnetSelectThemeButton>> selectThemeButtons;
    // Level mode: the first theme is chosen on entry only when the scene is not a replay.
    bool selectFirstOnEntry = true;

    void Awake() override;
    void Start() override;
};

}  // namespace Onet
