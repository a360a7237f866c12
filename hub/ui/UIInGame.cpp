/*
 * Hides the exclamation picture, or does nothing if none is assigned.
 */
#include "hub/ui/UIInGame.h"

#include "engine/scene/SceneObject.h"

namespace Pelican {

void UIInGame::DOTweenDone() {
    if (exclamation) exclamation->SetActive(false);
}

}  // namespace Pelican
