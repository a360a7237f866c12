/*
 * Takes a picture of the screen, wraps it in a sprite for the ActTakePhotoDone callback and then
 * tells the emoji UI. CaptureScreenshot only starts the routine, so the result arrives later
 * through the callback.
 */
#include "core/utilities/screen/ScreenshotToImage.h"

#include "core/game/GameManager.h"
#include "core/ui/UIInGame.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"

void ScreenshotToImage::CaptureScreenshot() {
    StartCoroutine(Capture());
}

engine::Routine ScreenshotToImage::Capture() {
    // Waits until the frame has been drawn, so that the copy holds the finished picture.
    co_await engine::EndOfFrame();
    const engine::Screen& screen = engine().screen();
    engine::Rect source(xOffset, yOffset, static_cast<float>(screen.width),
                        static_cast<float>(screen.height));
    screenTexture = std::make_unique<CapturedTexture>(screen.width, screen.height, source);
    auto sprite = std::make_shared<engine::Sprite>(
        screenTexture->name(),
        engine::Vector2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
    sprite->pivot = {0.5f, 0.5f};
    // The sprite refers to the texture by name only; screenTexture stays the owner.
    sprite->textureName = screenTexture->name();
    if (ActTakePhotoDone) ActTakePhotoDone(sprite);
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm && gm->UiController() && gm->UiController()->UIEmoji) gm->UiController()->UIEmoji->DOTweenDone();
}

void ScreenshotToImage::OnDestroy() {
    screenTexture.reset();
}
