#pragma once

#include <string>

#include "engine/scene/Component.h"

class UICanvas;
namespace engine {
class Button;
}

namespace Pelican {

// The device's back button (Escape on the desktop): closes the topmost open screen that closes on back
// (its OnBackPressed). With none open and a minigame loaded, it is the home button of whichever bar or end
// screen is showing, and without one, the way home.
class BackButton : public engine::Component {
public:
    void Update() override;

    // One press of the back button; what it did, for the trace ("screen NAME", "home", "" for nothing).
    std::string Press();

    // What the back button closes now: the topmost, in draw order, of the shown screens that close on back
    // and the close or back buttons a touch can reach. Both null when there is none.
    struct Target {
        UICanvas* screen = nullptr;
        engine::Button* button = nullptr;
    };
    Target Top() const;
};

}  // namespace Pelican
