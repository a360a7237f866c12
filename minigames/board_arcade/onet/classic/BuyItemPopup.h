#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}
namespace Onet {
class ExtraTime;
}

namespace OnetPuzzleClassic::SamoLD {

class GameManager;
class Timer;

// The classic mode's offer of more time: its confirm button adds the add-time booster's seconds without
// using a count, once the clock has run out.
class BuyItemPopup : public engine::Component {
public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<Onet::ExtraTime> extraTime;
    engine::Ref<Timer> timer;
    engine::Ref<engine::Button> buyItemConfirmButton;

    void OnConfirmBuyItem();

    void Start() override;

private:
    bool wired_ = false;
};

}  // namespace OnetPuzzleClassic::SamoLD
