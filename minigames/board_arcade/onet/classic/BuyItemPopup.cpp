/*
 * Connects the confirm button to the purchase of extra time, which goes through only when the
 * timer has run out.
 */
#include "minigames/board_arcade/onet/classic/BuyItemPopup.h"

#include "engine/ui/Button.h"
#include "minigames/board_arcade/onet/ExtraTime.h"
#include "minigames/board_arcade/onet/classic/Timer.h"

namespace OnetPuzzleClassic::SamoLD {

void BuyItemPopup::Start() {
    // The flag keeps a repeated Start from adding a second listener, which would confirm twice per
    // click.
    if (wired_ || !buyItemConfirmButton) return;
    wired_ = true;
    engine::Ref<BuyItemPopup> self(this);
    buyItemConfirmButton->onClick.AddListener([self] {
        if (self) self->OnConfirmBuyItem();
    });
}

void BuyItemPopup::OnConfirmBuyItem() {
    if (!timer || !extraTime) return;
    if (timer->remainedTime <= 0.0f) extraTime->AddMoreTime(true);
}

}  // namespace OnetPuzzleClassic::SamoLD
