/*
 * Starts the 3D runner's run for the chosen mode through the shared DoReMiManager3D instance, and
 * does nothing when there is no such instance.
 */
#include "minigames/brainrot_voice/doremi3d/UIChooseModeDoReMi3D.h"

#include "minigames/brainrot_voice/doremi3d/DoReMiManager3D.h"

void UIChooseModeDoReMi3D::StartTapHold() {
    if (DoReMiManager3D* gm = DoReMiManager3D::Ins.get()) gm->InitTapTap();
}

void UIChooseModeDoReMi3D::StartSinging() {
    DoReMiManager3D* gm = DoReMiManager3D::Ins.get();
    if (!gm) return;
    if (isModeKaraoke)
        gm->InitKaraoke();
    else
        gm->InitVoice();
}
