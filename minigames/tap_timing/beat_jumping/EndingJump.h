#pragma once

#include <set>

#include "engine/scene/Component.h"

namespace MiniGame::HorseRacing {

// The finish of beat jumping: counts the racers that cross and ends the race once the last expected one
// has, stopping each racer there.
class EndingJump : public engine::Component {
public:
    int characterPassing = 0;
    int maxCharCount = 3;

    void OnTriggerEnter(engine::Collider3D* other) override;
    // How many crossings end the race: maxCharCount, but never more than the racers that run.
    int ExpectedCount() const;

private:
    std::set<const engine::Object*> passed_;
};

}  // namespace MiniGame::HorseRacing
