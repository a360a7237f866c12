#pragma once

#include "engine/scene/Component.h"

namespace FlappyDunk::SamoLD {

// A panel of the game: while one is shown, taps do not fly the ball.
class PopupBase : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace FlappyDunk::SamoLD
