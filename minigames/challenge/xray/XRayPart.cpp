/*
 * Shows the scan state of one subject: the bar's length, the inside look and the final reveal.
 */
#include "minigames/challenge/xray/XRayPart.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::XRay {

void XRayPart::SetFill(float value) {
    fill = std::clamp(value, 0.0f, 1.0f);
    if (!scanBar) return;
    // The floor keeps the x scale above zero when the bar is empty.
    scanBar->transform()->setLocalScale({std::max(fill, 0.0001f) * width, 0.35f, 1.0f});
    // Shifts the bar as it grows so its left end stays put: half full at width 4, it is 2 wide and
    // centred at -1.
    scanBar->transform()->setLocalPosition({(fill - 1.0f) * width * 0.5f, -3.4f, 0.0f});
}

void XRayPart::ShowInside(bool visible) {
    if (spriteXRay) spriteXRay->gameObject()->SetActive(visible);
}

void XRayPart::ScanDone() {
    ShowInside(true);
    if (spriteXRay) spriteXRay->color.a = 1.0f;
    if (objOut) objOut->SetActive(false);
    // The parent holds the bar's backing too, so both go.
    if (scanBar) scanBar->transform()->parent()->gameObject()->SetActive(false);
}

void XRayPart::ResetXRay() {
    ShowInside(false);
    if (objOut) objOut->SetActive(true);
    if (scanBar) scanBar->transform()->parent()->gameObject()->SetActive(true);
}

}  // namespace Challenge::XRay
