#pragma once

#include "engine/scene/Component.h"

namespace Quillo::Minigame::LobbyDecoration {

// Taps in the decoration room. It is set up once at hub set-up; the room's tappable objects come with the
// room's catalogue.
class InteractManager : public engine::Component {
public:
    static InteractManager* Instance();
    void Awake() override;
    void OnDestroy() override;
    void Init() { isInit_ = true; }
    bool IsInit() const { return isInit_; }

private:
    bool isInit_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
