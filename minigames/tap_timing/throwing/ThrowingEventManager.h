#pragma once

#include "engine/core/Event.h"

namespace MiniGame::ThrowingBall {

// The contest's notices: a ring opened (0 the first throw point, 1 the second), the rings closed. The
// computer throwers listen while enabled.
class ThrowingEventManager {
public:
    static engine::Event<int> OnOpenThrowingPoint;
    static engine::Event<> OnCloseThrowingPoint;

    static void CallOnOpenThrowingPoint(int index);
    static void CallOnCloseThrowingPoint();
};

}  // namespace MiniGame::ThrowingBall
