#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
}

// What a popup's continue button does in one game.
class PopUpStrategy {
public:
    virtual ~PopUpStrategy() = default;
    virtual void ContinueButton() = 0;
};

namespace MiniGame::HorseRacing {

// A popup whose continue button runs its game's strategy (the strategy is a component on the popup).
class PopUp : public engine::Component {
public:
    engine::Ref<engine::Button> continueButton;
    PopUpStrategy* popUpStrategy = nullptr;

    void Start() override;
    void ContinueButton();
};

// A popup strategy that does nothing.
class ClearGlassPopUpStrategy : public engine::Component, public PopUpStrategy {
public:
    void ContinueButton() override {}
};

}  // namespace MiniGame::HorseRacing
