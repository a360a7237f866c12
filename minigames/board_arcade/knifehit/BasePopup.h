#pragma once

#include "engine/scene/Component.h"

namespace KnifeHit::SamoLD {

// A popup of the knife game; while one is open no knife is thrown.
class BasePopup : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace KnifeHit::SamoLD
