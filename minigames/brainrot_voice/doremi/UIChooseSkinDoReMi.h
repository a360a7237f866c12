#pragma once

#include "minigames/brainrot_voice/doremi_kit/DoReMiThemeChooser.h"

namespace TobiRK::Minigame::BlindBag {
struct DataBlindBag;
}

namespace TobiRK::Minigame::DoReMi {

// The 2D scene's theme chooser: two theme offers, free when owned or else for a rewarded video, and a
// trial of a theme the blind bags gave (one gift spent per trial). It applies no theme itself; the 2D
// runner's own flow uses the shared skin chooser, so this one acts only when the scene initialises it.
class UIChooseSkinDoReMi : public DoReMiThemeChooser {
public:
    // The blind-bag table whose theme gifts the trial spends.
    const BlindBag::DataBlindBag* dataBlindBag = nullptr;

    bool ClosesOnBack() const override { return false; }
    void Awake() override;
    void Init(int numThemeNow, bool isFree);
    void OnClickTheme(int button);
    void OnClickTrial();
    void OnClickClose();
    void Close();

private:
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::DoReMi
