#pragma once

namespace engine {

class Joint2D;

// Components that derive from this as well as from engine::Component hear about joints on their object that
// broke. The joint is destroyed after the call.
class JointBreakReceiver2D {
public:
    virtual ~JointBreakReceiver2D() = default;
    virtual void OnJointBreak2D(Joint2D* joint) = 0;
};

}  // namespace engine
