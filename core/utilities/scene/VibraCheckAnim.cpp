/*
 * Asks the platform services' device for a vibration of fixed length on each call.
 */
#include "core/utilities/scene/VibraCheckAnim.h"

#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/sdk/PlatformServices.h"

namespace Pelican {

void VibraCheckAnim::Vibra() {
    engine().System<engine::PlatformServices>().device().Vibrate(30);
}

}  // namespace Pelican
