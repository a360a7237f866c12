/*
 * Tap handling for a puzzle in which a run of fruits is lifted off one stick and set down on
 * another. The state lives in the shared LevelManager, so the two taps may reach different Stick
 * objects: the first pops this stick's top run into HoldFruitGroup, the second adds that run to
 * whichever stick is tapped.
 */
#include "minigames/satisfying/candy_fruit_rhythm/Stick.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "minigames/satisfying/candy_fruit_rhythm/Fruit.h"
#include "minigames/satisfying/candy_fruit_rhythm/LevelManager.h"

namespace Parvand::Game9 {

void Stick::Init(int number) {
    numStick = number;
    group_.Clear();
}

void Stick::UpdatePosition(bool force) {
    group_.SetVerticalPosition(firstPoint, force, manager ? manager->FruitSize : 1.3f);
}

bool Stick::Contains(engine::Vector3 world) const {
    return std::fabs(world.x - firstPoint.x) <= halfWidth && world.y >= firstPoint.y - 1.5f &&
           world.y <= outPoint.y + 1.5f;
}

void Stick::HandleMouseDown() {
    LevelManager* m = manager;
    if (!m || m->isStopTouch || m->isDoneGame) return;
    if (!m->isSomeoneClicked) {
        if (!m->isClickTut) {
            m->isClickTut = true;
            if (m->objTut1) m->objTut1->SetActive(false);
            if (m->objTut2) m->objTut2->SetActive(true);
        }
        m->isTouchNew = true;
        m->PlaySound(0);
        // An empty stick still gives the sound and the tutorial step, but nothing becomes held.
        if (group_.Count() == 0) return;
        m->isSomeoneClicked = true;
        m->HoldFruitGroup = group_.PopTopFruits();
        // The fruits must point at the manager's group, where they now live, not at the group they
        // came from.
        for (int i = 0; i < m->HoldFruitGroup.Count(); ++i)
            m->HoldFruitGroup.GetFruit(i)->group = &m->HoldFruitGroup;
        m->HoldFruitGroup.SetVerticalPosition(outPoint, false, m->FruitSize);
        m->numStickTouched = numStick;
        return;
    }
    if (m->objTut2) m->objTut2->SetActive(false);
    if (group_.Count() > 0) m->PlaySound(0);
    m->isSomeoneClicked = false;
    group_.AddFruit(m->HoldFruitGroup);
    UpdatePosition(false);
    // Putting a run back on its source stick costs no turn.
    if (numStick != m->numStickTouched) {
        m->turnCounter += 1;
        m->CheckCounter();
    }
}

}  // namespace Parvand::Game9
