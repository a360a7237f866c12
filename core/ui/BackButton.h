#pragma once

#include <string>

#include "engine/scene/Component.h"

class BackClosable;
class UICanvas;
namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace Pelican {

// The device's back button (Escape on the desktop). One press is one step back, decided by what is on top:
// a popup closes (its OnBackPressed, its close or back button, or a closable popup's own close), an end
// screen takes its way home, and with none of these in a minigame it is the home button of whichever bar is
// showing, or straight home.
class BackButton : public engine::Component {
public:
    void Update() override;

    // One press of the back button; what it did, for the trace ("screen NAME", "closed NAME", "home", "" for
    // nothing).
    std::string Press();

    // What the back button acts on now: the topmost, in draw order, of the shown screens that close on back,
    // the close or back buttons a touch can reach, the shown end screens (with the button that leaves them
    // for home) and the open closable popups. All null when there is none.
    struct Target {
        UICanvas* screen = nullptr;
        engine::Button* button = nullptr;
        BackClosable* popup = nullptr;
        // The end screen whose home button `button` is.
        engine::SceneObject* endScreen = nullptr;
    };
    Target Top() const;
};

}  // namespace Pelican
