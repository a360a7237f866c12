/*
 * Vibrates the device when TileSelectionHandler raises OnWrongMatch, from Start until the
 * component is destroyed.
 */
#include "minigames/board_arcade/onet/ScreenShake.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/board_arcade/onet/TileSelectionHandler.h"

namespace Onet {

void ScreenShake::Start() {
    subscribed_ = true;
    token_ = TileSelectionHandler::OnWrongMatch.Add([this] { StartShaking(); });
}

void ScreenShake::OnDestroy() {
    // If Start never ran, token_ is still its initial 0 and belongs to no subscription of this
    // component.
    if (subscribed_) TileSelectionHandler::OnWrongMatch.Remove(token_);
}

void ScreenShake::StartShaking() {
    StartCoroutine(Shake());
}

engine::Routine ScreenShake::Shake() {
    co_await engine::NextFrame();
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // Without a core GameManager there is no setting to consult, and the device vibrates.
    if (core && !core->isVibration) co_return;
    engine().System<engine::PlatformServices>().device().Vibrate(kVibrationMs);
}

}  // namespace Onet
