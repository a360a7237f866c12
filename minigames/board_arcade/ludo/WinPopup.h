#pragma once

#include "engine/scene/Component.h"

namespace Ludo::SamoLD {

class PopupBase : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
};

// The ranking of the colours at the end of a game; its buttons only close it.
class WinPopup : public PopupBase {
public:
    void OnHomeButton() { Hide(); }
    void OnRetryButton() { Hide(); }
};

}  // namespace Ludo::SamoLD
