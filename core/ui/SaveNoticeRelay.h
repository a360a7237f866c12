#pragma once

#include "engine/scene/Component.h"

namespace Pelican::UI {

// Tells the player about trouble with the saved game (set aside, restored, or not saved) in the message
// popup, as soon as the store has something to tell: at start-up, or while playing when the disk stops
// taking writes. Lines come one at a time, each once the one before is closed.
class SaveNoticeRelay : public engine::Component {
public:
    static constexpr const char* kTypeName = "SaveNoticeRelay";
    void Update() override;
};

}  // namespace Pelican::UI
