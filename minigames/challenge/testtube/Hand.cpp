#include "minigames/challenge/testtube/Hand.h"

#include "core/game/Yielders.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"

namespace Challenge::TestTube {

void Hand::HandClose(bool isClose) {
    if (objHandClose) objHandClose->SetActive(isClose);
    if (objHandOpen) objHandOpen->SetActive(!isClose);
    if (box) box->setEnabled(true);
    StartCoroutine(CloseBoxLater());
}

engine::Routine Hand::CloseBoxLater() {
    co_await Pelican::Yielders::Get(kCatchSeconds);
    // Each call's own timer: a second open or close inside the half second does not extend the first.
    if (box) box->setEnabled(false);
}

void Hand::MoveHand(engine::Vector3 position) {
    transform()->setPosition(position);
}

bool Hand::IsCatching() const {
    return box && box->enabled();
}

}  // namespace Challenge::TestTube
