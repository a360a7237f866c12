#include "core/utilities/scene/Spinner.h"

#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"

namespace Pelican::Utilities {

void Spinner::OnEnable() {
    lastEulerAngles = transform()->eulerAngles();
}

void Spinner::Update() {
    // The angles accumulate here rather than being read back, so crossing 0/360 never jumps.
    lastEulerAngles += rotationSpeed * engine().time().deltaTime;
    transform()->setEulerAngles(lastEulerAngles);
}

}  // namespace Pelican::Utilities
