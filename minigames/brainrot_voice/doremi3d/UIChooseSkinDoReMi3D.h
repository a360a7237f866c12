#pragma once

#include "minigames/brainrot_voice/doremi_kit/DoReMiThemeChooser.h"

// The theme chooser before a 3D level from level 1 on: the chosen theme is put on the map at once (for a
// video when not free, that level only).
class UIChooseSkinDoReMi3D : public TobiRK::Minigame::DoReMi::DoReMiThemeChooser {
public:
    void Awake() override;
    void Init(int numThemeNow, bool isFree);
    void OnClickTheme(int button);
    void OnClickClose();
    void Close();
};
