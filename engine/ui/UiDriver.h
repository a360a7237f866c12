#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class SceneObject;

// Drives the UI the way a player does, for tests and scripted runs: it finds objects by path, computes
// their screen centre and injects pointer input that goes through the real raycast, running frames as it
// goes. An overlay that covers the target takes the click instead, and the call reports that.
class UiDriver {
public:
    explicit UiDriver(Engine& engine, double frameSeconds = 1.0 / 60.0)
        : engine_(engine), dt_(frameSeconds) {}

    // Finger used for the input (0 also drives mouse button 0).
    int pointerId = 0;

    // Press and release at the centre of the object at path ("Canvas/UIGameWin/BtnHome"; a world object
    // works too). Answers whether the click reached it: its handler (on it, above it or inside it) took the
    // click and was interactable. Missing or inactive objects answer false with a logged warning.
    bool Click(std::string_view path);
    // Press and release at a screen point; answers whether any click handler took it.
    bool ClickAt(Vector2 screenPoint);
    // Presses at centre + from, moves to centre + to in steps (one frame each) and releases.
    bool Drag(std::string_view path, Vector2 from, Vector2 to, int steps = 5);
    void DragScreen(Vector2 from, Vector2 to, int steps = 5);
    // Clicks an input field, types the text and, with submit, presses return.
    bool Type(std::string_view path, const std::string& text, bool submit = true);

    // Active, inside the screen, not clipped away, and some graphic in it shows with alpha above 0.
    bool IsVisible(std::string_view path) const;
    // A click at its centre would reach it (see Click) right now.
    bool IsClickable(std::string_view path) const;
    // The screen point at the centre of the object; false when it is missing.
    bool ScreenCenter(std::string_view path, Vector2& out) const;
    SceneObject* Find(std::string_view path, bool warn = true) const;

    void Frames(int count);

private:
    bool ScreenCenterOf(SceneObject* object, Vector2& out) const;
    bool Reached(SceneObject* target, int sinceFrame) const;

    Engine& engine_;
    double dt_;
};

}  // namespace engine
