/*
 * Shows or hides the Christmas decoration on map pieces, skipping pieces that have none.
 */
#include "minigames/brainrot_voice/doremi3d/SkinMap3D.h"

#include "engine/scene/SceneObject.h"

void SkinNot3D::ShowSock(bool shown) {
    if (objSock) objSock->SetActive(shown);
}

void SkinMap3D::ChangeChristmas(bool shown) {
    for (auto& piece : skinNot)
        if (piece) piece->ShowSock(shown);
}
