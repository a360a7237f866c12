#pragma once

#include "engine/scene/Component.h"

namespace TicTacToe::SamoLD {

// A popup of the scene: while it shows, the board takes no touches.
class BasePopup : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace TicTacToe::SamoLD
