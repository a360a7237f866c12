#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "hub/ui/kit/timeline/IDOTweenAnimation.h"

namespace engine {
class TweenAnimation;
}

namespace Dott {

class DOTweenTimeline;

// A timeline clip that plays another timeline at its moment.
class DOTweenLink : public engine::Component, public IDOTweenAnimation {
public:
    // One clip of the linked timeline's object, seen through what a link needs of it.
    class IChild {
    public:
        virtual ~IChild() = default;
        virtual float Duration() const = 0;
        virtual int Loops() const = 0;
        virtual float Delay() const = 0;
        virtual bool IsActiveAndValid() const = 0;
        virtual engine::TweenHandle CreateEditorPreview() = 0;
        virtual std::vector<engine::Object*> Targets() const = 0;
        float FullDuration() const;
    };
    // A clip of this kit.
    class Child : public IChild {
    public:
        explicit Child(IDOTweenAnimation* clip) : clip_(clip) {}
        float Duration() const override;
        int Loops() const override;
        float Delay() const override;
        bool IsActiveAndValid() const override;
        engine::TweenHandle CreateEditorPreview() override;
        std::vector<engine::Object*> Targets() const override;

    private:
        IDOTweenAnimation* clip_;
    };
    // A tween component of the engine.
    class DOChild : public IChild {
    public:
        explicit DOChild(engine::TweenAnimation* animation) : animation_(animation) {}
        float Duration() const override;
        int Loops() const override;
        float Delay() const override;
        bool IsActiveAndValid() const override;
        engine::TweenHandle CreateEditorPreview() override;
        std::vector<engine::Object*> Targets() const override;

    private:
        engine::TweenAnimation* animation_;
    };

    std::string id;
    engine::Ref<DOTweenTimeline> timeline;
    float delay = 0.0f;

    engine::TweenHandle CreateTween(bool regenerateIfExists, bool andPlay) override;
    float Delay() const override { return delay; }
    void SetDelay(float seconds) override { delay = seconds; }
    // The longest clip of the linked timeline (1 without one); 0, with a logged error, for a chain of links
    // that leads back to a timeline already being measured.
    float Duration() const override;
    int Loops() const override { return 0; }
    bool IsValid() const override { return static_cast<bool>(timeline); }
    bool IsActive() const override;
    bool IsFrom() const override { return false; }
    std::string Label() const override;
    engine::Component* Component() override { return this; }
    engine::TweenHandle CreateEditorPreview() override;
    std::vector<engine::Object*> Targets() const override;

    // The clips of a timeline's object, in component order.
    static std::vector<std::unique_ptr<IChild>> ChildrenOf(const DOTweenTimeline& timeline);

private:
    bool LinkedTimelineLive() const;
};

}  // namespace Dott
