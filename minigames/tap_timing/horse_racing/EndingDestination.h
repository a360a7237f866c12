#pragma once

#include <set>
#include <vector>

#include "engine/scene/Component.h"

namespace MiniGame::HorseRacing {

// The horse race's finish volume: notes each racer's lane as it crosses; when every racer has crossed, the
// race ends, won by the first racer through.
class EndingDestination : public engine::Component {
public:
    std::vector<int> charactersPassing;

    void OnTriggerEnter(engine::Collider3D* other) override;

private:
    std::set<const engine::Object*> passed_;
};

}  // namespace MiniGame::HorseRacing
