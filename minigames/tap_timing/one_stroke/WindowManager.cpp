/*
 * Runs window changes as two coroutines that share one waiting time. The static calls act on the
 * current instance and do nothing without one. StartClosing starts the rewind and measures it,
 * Close hides the old window after that time, and Open shows the new one after the same time.
 * openingWindow names the window that the next OpenWindow will close.
 */
#include "minigames/tap_timing/one_stroke/WindowManager.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"

namespace OnelineGame {

WindowManager* WindowManager::instance = nullptr;

namespace {

std::vector<engine::TweenAnimation*> AutoTweens(engine::SceneObject* window) {
    std::vector<engine::TweenAnimation*> out;
    for (auto* tween : window->GetComponentsInChildren<engine::TweenAnimation>(true))
        if (tween->autoPlay) out.push_back(tween);
    return out;
}

}  // namespace

void WindowManager::Awake() {
    instance = this;
}

void WindowManager::OnDestroy() {
    // Cleared only by its owner, so a manager that has taken over in the meantime stays
    // registered.
    if (instance == this) instance = nullptr;
}

const WindowModule* WindowManager::GetWindowByName(WindowName name) const {
    for (const WindowModule& module : listWindows)
        if (module.name == name) return &module;
    return nullptr;
}

// Without a reset the maximum carries on from earlier calls: with 0.5 left over and a longest
// tween of 0.3, the answer is 0.5.
float WindowManager::StartClosing(engine::SceneObject* window, bool resetDuration) {
    if (resetDuration) maxDuration = 0.0f;
    for (engine::TweenAnimation* tween : AutoTweens(window)) {
        maxDuration = std::max(maxDuration, tween->Duration());
        tween->DOSmoothRewind();
    }
    return maxDuration;
}

engine::Routine WindowManager::Close(engine::Ref<engine::SceneObject> window, float after) {
    co_await Pelican::Yielders::Get(after);
    // The window may have been destroyed during the wait, so the reference is tested again here.
    if (window) window->SetActive(false);
}

engine::Routine WindowManager::Open(engine::Ref<engine::SceneObject> window, float after,
                                    std::optional<WindowName> name) {
    co_await Pelican::Yielders::Get(after);
    if (!window) co_return;
    window->SetActive(true);
    for (engine::TweenAnimation* tween : AutoTweens(window.get())) tween->DOPlayForward();
    // Recorded only once the window is shown. A window laid on top passes no name, so the one
    // beneath remains the one to be closed next.
    if (name) openingWindow = name;
}

void WindowManager::OpenWindow(WindowName name) {
    WindowManager* self = instance;
    if (!self) return;
    const WindowModule* target = self->GetWindowByName(name);
    if (!target || !target->obj) {
        engine::Log::Warning("OneLine: no window " + std::to_string(static_cast<int>(name)));
        return;
    }
    // Stays 0 when no window is recorded as open, so the new one has no closing tweens to wait
    // for.
    float wait = 0.0f;
    if (self->openingWindow) {
        const WindowModule* open = self->GetWindowByName(*self->openingWindow);
        if (open && open->obj) {
            wait = self->StartClosing(open->obj.get(), true);
            self->StartCoroutine(self->Close(open->obj, wait));
        }
    }
    self->StartCoroutine(self->Open(target->obj, wait, name));
}

void WindowManager::OpenMoreWindow(WindowName name) {
    WindowManager* self = instance;
    if (!self) return;
    const WindowModule* target = self->GetWindowByName(name);
    if (!target || !target->obj) return;
    self->StartCoroutine(self->Open(target->obj, 0.0f, std::nullopt));
}

void WindowManager::CloseWindow(WindowName name) {
    WindowManager* self = instance;
    if (!self) return;
    const WindowModule* target = self->GetWindowByName(name);
    if (!target || !target->obj) return;
    float wait = self->StartClosing(target->obj.get(), false);
    self->StartCoroutine(self->Close(target->obj, wait));
}

}  // namespace OnelineGame
