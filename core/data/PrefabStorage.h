#pragma once

#include "engine/scene/Component.h"

namespace Pelican {

// The holder under which object pools park their spare objects.
class PrefabStorage : public engine::Component {
public:
    static PrefabStorage* Instance();
    void Awake() override;
    void OnDestroy() override;
    void DestroyAll();
};

}  // namespace Pelican
