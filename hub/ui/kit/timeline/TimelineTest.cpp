/*
 * Starts the timeline once, keeps the sequence handle it returns, and steers that handle from key
 * presses polled in each Update.
 */
#include "hub/ui/kit/timeline/TimelineTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "hub/ui/kit/timeline/DOTweenCallback.h"
#include "hub/ui/kit/timeline/DOTweenTimeline.h"

namespace Dott::Sample {

void TimelineTest::Start() {
    if (DOTweenTimeline* t = timeline.get()) {
        sequence_ = t->Play();
        sequence_.SetLoops(-1);
    }
    // The callback is optional and does not depend on the timeline, so either reference may be
    // left unset.
    if (DOTweenCallback* c = callback.get())
        c->onCallback.AddListener([] { engine::Log::Info("Callback triggered!"); });
}

void TimelineTest::Update() {
    engine::Input& in = engine::Input::Of(engine());
    if (in.GetKeyDown(engine::KeyCode::R)) sequence_.Restart();
    if (in.GetKeyDown(engine::KeyCode::Space)) sequence_.TogglePause();
}

}  // namespace Dott::Sample
