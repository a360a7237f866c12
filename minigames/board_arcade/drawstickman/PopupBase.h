#pragma once

#include "engine/scene/Component.h"

namespace DrawStickMan::SamoLD {

// A panel of the rope puzzle: shows or hides its object.
class PopupBase : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

}  // namespace DrawStickMan::SamoLD
