#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"

#include "engine/scene/SceneObject.h"
#include "minigames/board_arcade/onet/OnetSelectThemeButton.h"

namespace Onet {

void UIChooseThemeOnet::Awake() {
    // The menu is open when the scene starts.
    isShow = gameObject()->activeSelf();
}

void UIChooseThemeOnet::Start() {
    for (size_t i = 0; i < selectThemeButtons.size(); ++i)
        if (OnetSelectThemeButton* b = selectThemeButtons[i].get()) b->SetUp(static_cast<int>(i));
    if (!selectFirstOnEntry || selectThemeButtons.empty()) return;
    if (OnetSelectThemeButton* first = selectThemeButtons.front().get()) {
        // The automatic first choice makes no click.
        first->isPlaySound = false;
        first->SelectTheme();
        first->isPlaySound = true;
    }
}

}  // namespace Onet
