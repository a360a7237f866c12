/*
 * Switches the card's scene object on and off; that active flag is its only state.
 */
#include "hub/navigation/LockNoticeCard.h"

#include "engine/scene/SceneObject.h"

void LockNoticeCard::Show() {
    gameObject()->SetActive(true);
}

void LockNoticeCard::Close() {
    gameObject()->SetActive(false);
}

bool LockNoticeCard::IsShown() const {
    return gameObject()->activeInHierarchy();
}
