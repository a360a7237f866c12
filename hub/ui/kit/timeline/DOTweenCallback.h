/*
 * Defines a timeline clip that has a moment but no length: duration and loop count are 0, and the
 * delay alone places it. It reports itself valid and active unconditionally, so a timeline does
 * not skip it on those checks. CreateTween keeps its sequence in the clip, while the editor
 * preview is a separate one.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/UiEvent.h"
#include "hub/ui/kit/timeline/IDOTweenAnimation.h"

namespace Dott {

// A timeline clip that calls its event at its moment.
class DOTweenCallback : public engine::Component, public IDOTweenAnimation {
public:
    std::string id;
    float delay = 0.0f;
    engine::UiEvent<> onCallback;
    // Holds the last sequence CreateTween built, which it reuses or kills while active.
    engine::SequenceHandle tween;

    engine::TweenHandle CreateTween(bool regenerateIfExists, bool andPlay) override;
    float Delay() const override { return delay; }
    void SetDelay(float seconds) override { delay = seconds; }
    float Duration() const override { return 0.0f; }
    int Loops() const override { return 0; }
    bool IsValid() const override { return true; }
    bool IsActive() const override { return true; }
    bool IsFrom() const override { return false; }
    bool CallbackView() const override { return true; }
    std::string Label() const override { return id.empty() ? "<i>Callback</i>" : id; }
    engine::Component* Component() override { return this; }
    engine::TweenHandle CreateEditorPreview() override;
    std::vector<engine::Object*> Targets() const override { return {}; }
};

}  // namespace Dott
