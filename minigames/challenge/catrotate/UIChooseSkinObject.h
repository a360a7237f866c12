#pragma once

#include <string>

#include "core/ui/UIChooseSkinAll.h"

namespace Challenge::CatRotate {

// A second skin chooser with the fields, keys and flow of the shared one. It names the minigame by its
// LEVEL_NAME text (or the word of a minigame without one), shows its two choices smaller and closer
// beside the trial, and reports no content choice when it closes. Nothing calls its Init; a scene that
// uses it calls Init itself.
class UIChooseSkinObject : public UIChooseSkinAll {
public:
    static constexpr float kTrialSlideX = 345.0f;
    static constexpr float kTrialChoiceScale = 0.8f;

    UIChooseSkinObject();

protected:
    std::string MinigameName() const override;
};

}  // namespace Challenge::CatRotate
