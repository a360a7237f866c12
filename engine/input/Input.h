#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Engine;

// Pointer, touch, key and motion input for one engine. Front ends and tests inject events; game code
// reads them. Everything injected between two frames is visible during the next frame (button and key
// "down"/"up" flags, touch phases, deltas, typed text) and the per-frame part is cleared when that frame
// ends. An event injected while a frame runs is held back and shows in the following frame.
class Input : public EngineSystem {
public:
    static constexpr int kMouseLeft = -1;
    static constexpr int kMouseRight = -2;
    static constexpr int kMouseMiddle = -3;
    static constexpr int kMaxMouseButtons = 3;

    // The input of an engine, created on first use (create it before the first frame runs).
    static Input& Of(Engine& engine);
    // The input of Engine::Current(); null when no engine runs.
    static Input* Current();

    int Order() const override { return -1000; }
    void EndFrame(Engine& engine) override;

    // --- Mouse (touch 0 also drives mouse button 0 while simulateMouseWithTouches is set) ---
    Vector3 mousePosition() const { return {mousePosition_.x, mousePosition_.y, 0.0f}; }
    bool mousePresent() const { return mousePresent_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mouseScrollDelta() const { return scrollDelta_; }

    // --- Touches, in the order they began ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at an index; a default touch (and a logged warning) for a bad index.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // The live touch with this finger id, else null.
    const Touch* FindTouch(int fingerId) const;

    // --- Keys ---
    bool GetKey(KeyCode key) const { return held_.count(key) != 0; }
    bool GetKeyDown(KeyCode key) const { return down_.count(key) != 0; }
    bool GetKeyUp(KeyCode key) const { return up_.count(key) != 0; }
    bool anyKey() const {
        return !held_.empty() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2);
    }
    bool anyKeyDown() const;
    // Characters typed this frame; '\b' for a backspace and '\n' for return.
    const std::string& inputString() const { return inputString_; }

    // "Horizontal" / "Vertical" from the arrows and WASD, "Mouse X" / "Mouse Y" from the mouse movement.
    // An unknown axis answers 0 with a logged warning.
    float GetAxisRaw(std::string_view axis) const;
    float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }

    Vector3 acceleration() const { return acceleration_; }

    bool simulateMouseWithTouches = true;
    bool multiTouchEnabled = true;
    bool touchSupported = true;

    // Pointer events of this frame in injection order (mouse buttons and touches); the event system
    // replays them.
    const std::vector<PointerInputEvent>& pointerEvents() const { return events_; }

    // --- Injection ---
    // A pointer id below 0 is a mouse button (-1 left, -2 right, -3 middle); 0 and above is a finger.
    void InjectPointerDown(int pointerId, Vector2 position);
    void InjectPointerMove(int pointerId, Vector2 position);
    void InjectPointerUp(int pointerId, Vector2 position);
    void InjectPointerCancel(int pointerId);
    void InjectMouseDown(int button, Vector2 position) { InjectPointerDown(-1 - button, position); }
    void InjectMouseUp(int button, Vector2 position) { InjectPointerUp(-1 - button, position); }
    // Moves the mouse cursor (hover; drags too when a button is held).
    void InjectMouseMove(Vector2 position);
    void InjectScroll(Vector2 delta);
    void InjectKeyDown(KeyCode key);
    void InjectKeyUp(KeyCode key);
    // A key tap: down in the next frame, up in the one after.
    void InjectKey(KeyCode key);
    void InjectText(const std::string& text);
    void SetAcceleration(Vector3 value);
    // Forgets all held keys, buttons and touches.
    void Reset();

private:
    bool BetweenFrames() const;
    void Apply(std::function<void()> change);
    void PointerDown(int id, Vector2 pos);
    void PointerMove(int id, Vector2 pos);
    void PointerUp(int id, Vector2 pos, bool canceled);
    void MouseButton(int button, bool pressed);
    void MoveMouse(Vector2 pos);
    Touch* LiveTouch(int fingerId);

    Engine* engine_ = nullptr;
    int endedFrame_ = -1;
    std::vector<std::function<void()>> pending_;
    std::vector<KeyCode> tapReleases_;

    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    bool mousePresent_ = false;
    bool mouseHeld_[kMaxMouseButtons] = {false, false, false};
    bool mouseDown_[kMaxMouseButtons] = {false, false, false};
    bool mouseUp_[kMaxMouseButtons] = {false, false, false};
    Vector2 scrollDelta_;
    std::vector<Touch> touches_;
    std::set<KeyCode> held_, down_, up_;
    std::string inputString_;
    Vector3 acceleration_{0, 0, -1};
    std::vector<PointerInputEvent> events_;
    double lastChangeTime_ = 0.0;
};

}  // namespace engine
