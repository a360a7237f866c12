/*
 * Relays ring openings and closings through two static events that the whole contest shares; each
 * raising call skips the invoke while the event has no subscribers.
 */
#include "minigames/tap_timing/throwing/ThrowingEventManager.h"

namespace MiniGame::ThrowingBall {

engine::Event<int> ThrowingEventManager::OnOpenThrowingPoint;
engine::Event<> ThrowingEventManager::OnCloseThrowingPoint;

void ThrowingEventManager::CallOnOpenThrowingPoint(int index) {
    if (OnOpenThrowingPoint.HasSubscribers()) OnOpenThrowingPoint.Invoke(index);
}

void ThrowingEventManager::CallOnCloseThrowingPoint() {
    if (OnCloseThrowingPoint.HasSubscribers()) OnCloseThrowingPoint.Invoke();
}

}  // namespace MiniGame::ThrowingBall
