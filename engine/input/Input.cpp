/*
 * Collects injected pointer, key and motion events into state that game code polls. Injections
 * pass through Apply, which runs a change at once between frames and queues it while a frame runs,
 * so readers see steady values. EndFrame clears the one-frame state, then releases tapped keys and
 * replays the queue for the next frame. Negative pointer ids act on mouse buttons, the rest on
 * touches, and finger 0 can drive the mouse as well.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    Input& in = engine.System<Input>();
    if (!in.engine_) {
        in.engine_ = &engine;
        // Marks the current frame as already ended, so events injected before the next frame
        // starts apply at once.
        in.endedFrame_ = engine.time().frameCount;
    }
    return in;
}

Input* Input::Current() {
    Engine* e = Engine::Current();
    return e ? &Of(*e) : nullptr;
}

bool Input::BetweenFrames() const {
    // With endedFrame_ at 7, a frame count of 7 means between frames and 8 means a frame is
    // running.
    return !engine_ || engine_->time().frameCount == endedFrame_;
}

void Input::Apply(std::function<void()> change) {
    if (BetweenFrames())
        change();
    else
        pending_.push_back(std::move(change));
}

void Input::EndFrame(Engine& engine) {
    engine_ = &engine;
    // Must be stored before the replay below: InjectKeyUp goes through Apply, which would
    // otherwise still see a running frame and queue the release.
    endedFrame_ = engine.time().frameCount;
    for (int b = 0; b < kMaxMouseButtons; ++b) mouseDown_[b] = mouseUp_[b] = false;
    down_.clear();
    up_.clear();
    inputString_.clear();
    scrollDelta_ = Vector2::zero();
    mouseDelta_ = Vector2::zero();
    events_.clear();
    // A finished touch stays for the frame that shows its last phase and is dropped here.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Key taps release in the frame after they were pressed.
    std::vector<KeyCode> taps;
    // Releases come before the queued changes. A key tapped during frame 5 goes down at the end of
    // 5, shows as down in 6, is released at the end of 6 and shows as up in 7. In the reverse
    // order, down and up would fall in the same frame.
    taps.swap(tapReleases_);
    for (KeyCode k : taps) InjectKeyUp(k);
    // Changes made while the frame ran show in the next one.
    std::vector<std::function<void()>> later;
    // Swapping empties pending_ and leaves the loop a list that cannot grow under it.
    later.swap(pending_);
    for (auto& fn : later) fn();
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMaxMouseButtons && mouseHeld_[button];
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMaxMouseButtons && mouseDown_[button];
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMaxMouseButtons && mouseUp_[button];
}

bool Input::anyKeyDown() const {
    return !down_.empty() || mouseDown_[0] || mouseDown_[1] || mouseDown_[2];
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Log::Warning("Input.GetTouch: no touch at index " + std::to_string(index) + " (touchCount " +
                     std::to_string(touchCount()) + ")");
        return Touch{};
    }
    return touches_[static_cast<size_t>(index)];
}

const Touch* Input::FindTouch(int fingerId) const {
    // Finished touches are skipped because a finger that lifts and presses again before the frame
    // ends has two entries, of which only the new one is live.
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

Touch* Input::LiveTouch(int fingerId) {
    // Points into touches_, so it must not be kept across a push_back.
    return const_cast<Touch*>(static_cast<const Input*>(this)->FindTouch(fingerId));
}

float Input::GetAxisRaw(std::string_view axis) const {
    auto key = [&](KeyCode k) { return GetKey(k) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and the clamp keeps two keys for one direction, such as RightArrow
    // and D, at 1.
    if (axis == "Horizontal")
        return std::clamp(
            key(KeyCode::RightArrow) + key(KeyCode::D) - key(KeyCode::LeftArrow) - key(KeyCode::A), -1.0f,
            1.0f);
    if (axis == "Vertical")
        return std::clamp(key(KeyCode::UpArrow) + key(KeyCode::W) - key(KeyCode::DownArrow) - key(KeyCode::S),
                          -1.0f, 1.0f);
    if (axis == "Mouse X") return mouseDelta_.x * 0.1f;
    if (axis == "Mouse Y") return mouseDelta_.y * 0.1f;
    if (axis == "Mouse ScrollWheel") return scrollDelta_.y * 0.1f;
    Log::Warning("Input.GetAxis: unknown axis \"" + std::string(axis) + "\"");
    return 0.0f;
}

// ---------------------------------------------------------------- injection

void Input::MoveMouse(Vector2 pos) {
    // Moves add up within a frame: from x = 10 to 15 and then 12 leaves a delta of 2.
    mouseDelta_ += pos - mousePosition_;
    mousePosition_ = pos;
}

void Input::MouseButton(int button, bool pressed) {
    if (button < 0 || button >= kMaxMouseButtons) return;
    if (pressed) {
        // The flag is set only on a change of state. A press and release between two frames leaves
        // both down and up set with the button no longer held, so a quick click is still seen.
        if (!mouseHeld_[button]) mouseDown_[button] = true;
        mouseHeld_[button] = true;
    } else {
        if (mouseHeld_[button]) mouseUp_[button] = true;
        mouseHeld_[button] = false;
    }
}

void Input::PointerDown(int id, Vector2 pos) {
    double now = engine_ ? engine_->time().unscaledTime : 0.0;
    if (id < 0) {
        mousePresent_ = true;
        MoveMouse(pos);
        // Maps ids to button indices: -1 to 0, -2 to 1, -3 to 2.
        MouseButton(-1 - id, true);
    } else {
        if (LiveTouch(id)) {
            Log::Warning("Input: finger " + std::to_string(id) + " pressed twice; the first press ends");
            // Marks the old touch Canceled so that LiveTouch passes over it, and puts a Cancel
            // event ahead of the new Down.
            PointerUp(id, pos, true);
        }
        Touch t;
        t.fingerId = id;
        t.position = t.rawPosition = pos;
        t.phase = TouchPhase::Began;
        t.deltaTime = static_cast<float>(now - lastChangeTime_);
        touches_.push_back(t);
        if (simulateMouseWithTouches && id == 0) {
            MoveMouse(pos);
            MouseButton(0, true);
        }
    }
    lastChangeTime_ = now;
    events_.push_back({PointerInputEvent::Kind::Down, id, pos});
}

void Input::PointerMove(int id, Vector2 pos) {
    if (id < 0) {
        mousePresent_ = true;
        MoveMouse(pos);
    } else {
        Touch* t = LiveTouch(id);
        if (!t) {
            Log::Warning("Input: move of finger " + std::to_string(id) + " that is not down");
            return;
        }
        t->deltaPosition += pos - t->position;
        t->position = pos;
        // A touch that began this frame keeps Began even if it moves, so the start is not missed;
        // the movement still shows in deltaPosition.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        if (simulateMouseWithTouches && id == 0) MoveMouse(pos);
    }
    events_.push_back({PointerInputEvent::Kind::Move, id, pos});
}

void Input::PointerUp(int id, Vector2 pos, bool canceled) {
    if (id < 0) {
        MoveMouse(pos);
        MouseButton(-1 - id, false);
    } else {
        Touch* t = LiveTouch(id);
        if (!t) {
            Log::Warning("Input: release of finger " + std::to_string(id) + " that is not down");
            // Returning here keeps the event list free of a release for a finger that is not down.
            return;
        }
        t->deltaPosition += pos - t->position;
        t->position = pos;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        if (simulateMouseWithTouches && id == 0) {
            MoveMouse(pos);
            MouseButton(0, false);
        }
    }
    events_.push_back({canceled ? PointerInputEvent::Kind::Cancel : PointerInputEvent::Kind::Up, id, pos});
}

void Input::InjectPointerDown(int pointerId, Vector2 position) {
    Apply([this, pointerId, position] { PointerDown(pointerId, position); });
}
void Input::InjectPointerMove(int pointerId, Vector2 position) {
    Apply([this, pointerId, position] { PointerMove(pointerId, position); });
}
void Input::InjectPointerUp(int pointerId, Vector2 position) {
    Apply([this, pointerId, position] { PointerUp(pointerId, position, false); });
}
void Input::InjectPointerCancel(int pointerId) {
    Apply([this, pointerId] {
        // A cancel carries no position, so the touch's last one is used, or the mouse position
        // when no live touch has this id.
        Vector2 pos = mousePosition_;
        if (const Touch* t = FindTouch(pointerId)) pos = t->position;
        PointerUp(pointerId, pos, true);
    });
}
void Input::InjectMouseMove(Vector2 position) {
    // The id only selects the mouse path here; a move presses no button.
    InjectPointerMove(kMouseLeft, position);
}
void Input::InjectScroll(Vector2 delta) {
    Apply([this, delta] {
        mousePresent_ = true;
        scrollDelta_ += delta;
    });
}
void Input::InjectKeyDown(KeyCode key) {
    Apply([this, key] {
        // Repeated calls for a held key do not set down again, but Backspace and Return still add
        // a character each time.
        if (!held_.count(key)) down_.insert(key);
        held_.insert(key);
        if (key == KeyCode::Backspace) inputString_ += '\b';
        if (key == KeyCode::Return) inputString_ += '\n';
    });
}
void Input::InjectKeyUp(KeyCode key) {
    Apply([this, key] {
        // erase returns 0 for a key that is not held, so a stray release sets no up flag.
        if (held_.erase(key)) up_.insert(key);
    });
}
void Input::InjectKey(KeyCode key) {
    InjectKeyDown(key);
    // Also goes through Apply, so it is noted together with the press and the release waits for
    // the following EndFrame.
    Apply([this, key] { tapReleases_.push_back(key); });
}
void Input::InjectText(const std::string& text) {
    Apply([this, text] { inputString_ += text; });
}
void Input::SetAcceleration(Vector3 value) {
    Apply([this, value] { acceleration_ = value; });
}
void Input::Reset() {
    // Takes effect at once, even during a frame, and drops changes still queued so they cannot
    // bring back old presses. Mouse position and acceleration keep their values.
    pending_.clear();
    tapReleases_.clear();
    for (int b = 0; b < kMaxMouseButtons; ++b) mouseHeld_[b] = mouseDown_[b] = mouseUp_[b] = false;
    touches_.clear();
    held_.clear();
    down_.clear();
    up_.clear();
    inputString_.clear();
    events_.clear();
}

}  // namespace engine
