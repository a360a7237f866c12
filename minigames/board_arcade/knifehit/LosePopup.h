#pragma once

#include "engine/scene/Object.h"
#include "minigames/board_arcade/knifehit/BasePopup.h"

namespace engine {
class Button;
}

namespace KnifeHit::SamoLD {

// The knife game's own lose popup: one more knife, a new run, or the menu. No flow opens it; a lost run
// ends on the shared high-score screen.
class LosePopup : public BasePopup {
public:
    engine::Ref<engine::Button> ContinuesButton;
    engine::Ref<engine::Button> TryAgainButton;
    engine::Ref<engine::Button> HomeButton;

    void Start() override;
    void Continues();
    void TryAgain();
    void Home();

private:
    // Every stuck knife goes and the board is cleared without breaking.
    static void ClearStage();
};

}  // namespace KnifeHit::SamoLD
