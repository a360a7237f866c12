/*
 * Translates SDL events into Inject calls on the engine's input, one event per Handle call, and
 * returns an action for what the caller has to carry out itself. Pointer positions pass through
 * the stored view, so SetView has to run before events are handled and again when the window
 * changes size. Touches keep a small index in fingers_ from down to up. A shake outlives its key
 * event: Handle starts it and Tick plays it out frame by frame.
 */
#include "app/desktop/InputMapper.h"

#include "engine/input/Input.h"

namespace desktop {

InputMapper::InputMapper(engine::Input& input) : input_(input) {}

void InputMapper::SetView(const ViewTransform& view, int windowWidth, int windowHeight) {
    view_ = view;
    // A size of zero or less becomes 1, so the scaling of touch positions in Handle keeps a
    // positive factor.
    windowWidth_ = windowWidth > 0 ? windowWidth : 1;
    windowHeight_ = windowHeight > 0 ? windowHeight : 1;
}

engine::KeyCode InputMapper::MapKey(SDL_Keycode key) {
    using engine::KeyCode;
    // SDL numbers the letters in a row, as ASCII does, so the offset carries over: SDLK_c is 2
    // past SDLK_a and gives 'a' + 2, which is 'c'. The cast relies on KeyCode giving letters and
    // digits their character values.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('a' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>('0' + (key - SDLK_0));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        default:
            return KeyCode::None;
    }
}

// Gives a new finger the lowest index no other finger holds: with 0 and 2 in use it gets 1. A
// finger already known keeps its index even when create is true; an unknown one gives -1 when
// create is false.
int InputMapper::FingerIndex(SDL_FingerID finger, bool create) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int index = 0;
    for (bool taken = true; taken; ++index) {
        taken = false;
        for (auto& [id, used] : fingers_)
            if (used == index) taken = true;
        // Leaving by break skips the ++index, so index still names the free slot.
        if (!taken) break;
    }
    fingers_[finger] = index;
    return index;
}

InputMapper::Action InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Action::Quit;
        case SDL_MOUSEMOTION:
            // SDL can also report a touch as mouse movement; passing that on would count the same
            // touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return Action::None;
            input_.InjectMouseMove(
                ToLogical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            return Action::None;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return Action::None;  // touches come as fingers
            int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                         : event.button.button == SDL_BUTTON_RIGHT  ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
            if (button < 0) return Action::None;
            engine::Vector2 p =
                ToLogical(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input_.InjectMouseDown(button, p);
            else
                input_.InjectMouseUp(button, p);
            return Action::None;
        }
        case SDL_MOUSEWHEEL:
            input_.InjectScroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
            return Action::None;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives touch positions as fractions of the window, so they are scaled to pixels
            // first: 0.25 across a window 800 wide is 200.
            engine::Vector2 p = ToLogical(event.tfinger.x * static_cast<float>(windowWidth_),
                                          event.tfinger.y * static_cast<float>(windowHeight_));
            int index = FingerIndex(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            // A move or release of a finger whose press was not seen has no index and is dropped.
            if (index < 0) return Action::None;
            if (event.type == SDL_FINGERDOWN) {
                input_.InjectPointerDown(index, p);
            } else if (event.type == SDL_FINGERMOTION) {
                input_.InjectPointerMove(index, p);
            } else {
                input_.InjectPointerUp(index, p);
                // Forgotten only after the release is injected; from here on the index is free for
                // the next finger.
                fingers_.erase(event.tfinger.fingerId);
            }
            return Action::None;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) return Action::None;
            SDL_Keycode sym = event.key.keysym.sym;
            if (event.type == SDL_KEYDOWN) {
                if (sym == kShakeKey) {
                    StartShake();
                    return Action::Shake;
                }
                if (sym == kNetworkOffKey) return Action::NetworkOff;
                if (sym == kNetworkOnKey) return Action::NetworkOn;
            }
            engine::KeyCode key = MapKey(sym);
            if (key == engine::KeyCode::None) return Action::None;
            if (event.type == SDL_KEYDOWN)
                input_.InjectKeyDown(key);
            else
                input_.InjectKeyUp(key);
            return Action::None;
        }
        case SDL_TEXTINPUT:
            input_.InjectText(event.text.text);
            return Action::None;
        default:
            return Action::None;
    }
}

// While a shake runs, successive calls flip the sideways push, and the call that uses up the time
// puts the acceleration back to rest. With dt 0.25 the 0.4 s shake pushes once (0.15 left) and
// ends on the second call.
void InputMapper::Tick(double dt) {
    if (shakeLeft_ <= 0.0) return;
    shakeLeft_ -= dt;
    if (shakeLeft_ <= 0.0) {
        shakeLeft_ = 0.0;
        input_.SetAcceleration({0, 0, -1});
        return;
    }
    // A hard side-to-side shake: well above the 2 g that shake detectors look for.
    float side = (shakeFrame_++ % 2 == 0) ? 3.0f : -3.0f;
    input_.SetAcceleration({side, side * 0.5f, -1});
}

}  // namespace desktop
