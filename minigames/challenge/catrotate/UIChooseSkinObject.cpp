/*
 * Configures the inherited chooser through base fields set at construction, and looks up the
 * running minigame's name on each call, answering "NONE" without a GameManager.
 */
#include "minigames/challenge/catrotate/UIChooseSkinObject.h"

#include "core/game/GameManager.h"

namespace Challenge::CatRotate {

UIChooseSkinObject::UIChooseSkinObject() {
    trialSlideX = kTrialSlideX;
    trialChoiceScale = kTrialChoiceScale;
    reportSelectContent = false;
}

std::string UIChooseSkinObject::MinigameName() const {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    return gm ? gm->RunningMinigameName() : std::string("NONE");
}

}  // namespace Challenge::CatRotate
