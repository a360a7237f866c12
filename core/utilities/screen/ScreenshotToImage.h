#pragma once

#include <functional>
#include <memory>

#include "core/utilities/screen/CapturedTexture.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican {
class UIGameWin;
}

// Captures the screen at the end of the frame into a sprite for ActTakePhotoDone. It owns the last
// capture only: a new one frees the older texture at once.
class ScreenshotToImage : public engine::Component {
public:
    std::unique_ptr<CapturedTexture> screenTexture;
    std::function<void(engine::SpriteRef)> ActTakePhotoDone;
    engine::Ref<engine::Component> uIGameWin;  // placed with it in the editor
    float xOffset = 0.0f;
    float yOffset = 0.0f;

    void CaptureScreenshot();
    void OnDestroy() override;

private:
    engine::Routine Capture();
};
