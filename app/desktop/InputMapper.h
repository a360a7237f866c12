#pragma once

#include <SDL.h>

#include <map>

#include "app/desktop/ViewTransform.h"
#include "engine/input/KeyCode.h"

namespace engine {
class Input;
}

namespace desktop {

// Turns window events into the engine's input: the mouse and touches as pointers in logical screen
// pixels, keys as key codes (Escape is the back button), typed text, and a shake of the device as a few
// frames of strong acceleration. Keys that act on the front end itself are answered as actions.
class InputMapper {
public:
    enum class Action { None, Quit, Shake, NetworkOff, NetworkOn };

    static constexpr SDL_Keycode kShakeKey = SDLK_F2;
    static constexpr SDL_Keycode kNetworkOffKey = SDLK_F3;
    static constexpr SDL_Keycode kNetworkOnKey = SDLK_F4;
    // Held, it makes a sound for the microphone (the key still reaches the game as well).
    static constexpr SDL_Keycode kVoiceKey = SDLK_SPACE;
    static constexpr double kShakeSeconds = 0.4;

    explicit InputMapper(engine::Input& input);

    void SetView(const ViewTransform& view, int windowWidth, int windowHeight);
    Action Handle(const SDL_Event& event);
    // Moves a running shake on; call once per frame before the engine's frame.
    void Tick(double dt);
    void StartShake() { shakeLeft_ = kShakeSeconds; }
    bool shaking() const { return shakeLeft_ > 0.0; }

    // The engine key of an SDL key; None for keys the game does not know.
    static engine::KeyCode MapKey(SDL_Keycode key);
    engine::Vector2 ToLogical(float windowX, float windowY) const {
        return view_.ToLogical({windowX, windowY});
    }

private:
    int FingerIndex(SDL_FingerID finger, bool create);

    engine::Input& input_;
    ViewTransform view_;
    int windowWidth_ = 1;
    int windowHeight_ = 1;
    std::map<SDL_FingerID, int> fingers_;
    double shakeLeft_ = 0.0;
    int shakeFrame_ = 0;
};

}  // namespace desktop
