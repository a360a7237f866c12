#pragma once

#include "engine/scene/Component.h"

namespace Challenge::CatchCandy {

class CatchCandyManager;

// The box's trigger: every candy that drops into it is handed to the manager.
class BoxCatchEvent : public engine::Component {
public:
    static constexpr const char* kCandyTag = "SugarCandy";
    engine::Ref<CatchCandyManager> catchCandyManager;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Challenge::CatchCandy
