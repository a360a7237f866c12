/*
 * Turns the safe area from pixels into anchors between 0 and 1.
 */
#include "core/utilities/screen/SafeAreaUI.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

namespace Pelican::Utils {

void SafeAreaUI::OnEnable() {
    ResizeRect();
}

void SafeAreaUI::ResizeRect() {
    const engine::Screen& screen = engine().screen();
    // A screen without a size would mean dividing by zero; the anchors stay as they are.
    if (screen.width <= 0 || screen.height <= 0) return;
    _safeArea = screen.safeArea;
    engine::Vector2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // On a screen 2000 high, a safe area at y 100 with height 1800 gives 0.05 and 0.95.
    _minAnchor = {_safeArea.x / size.x, _safeArea.y / size.y};
    _maxAnchor = {(_safeArea.x + _safeArea.width) / size.x, (_safeArea.y + _safeArea.height) / size.y};
    engine::RectTransform* rt = engine::RectTransform::Require(gameObject());
    rt->setAnchors(_minAnchor, _maxAnchor);
}

}  // namespace Pelican::Utils
