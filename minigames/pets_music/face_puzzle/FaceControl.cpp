/*
 * Runs one round of placing face parts. Init resets the parts and lives, and ActivateNextElement
 * takes a part out of remainingElements, subscribes to its pin event and starts it after a short
 * delay. Taps reach the part through ProcessInteract, and its pin event comes back to OnPin, which
 * judges the placement and either hands out the next part or ends the game. In the tutorial,
 * Update also halts the first parts at stored heights to wait for a tap.
 */
#include "minigames/pets_music/face_puzzle/FaceControl.h"

#include <array>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/PlatformServices.h"
#include "minigames/pets_music/face_puzzle/FaceElement.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleManager.h"
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"

namespace Minigame::KirPA {

void FaceControl::Init() {
    remainingElements = elements;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    targetPos.clear();
    // One height per entry, with 0 for an empty one so that indices stay aligned. From the third
    // part on the hint comes 0.8 earlier: a home y of 1.0 is stored as 1.8.
    if (manager && manager->inTutorial())
        for (size_t i = 0; i < elements.size(); ++i)
            targetPos.push_back(elements[i] ? elements[i]->homePosition.y + (i >= 2 ? 0.8f : 0.0f) : 0.0f);
    for (auto& e : elements)
        if (e) e->Init();
    currentElement = nullptr;
    life = kLives;
    ended_ = false;
}

void FaceControl::ActivateNextElement() {
    if (remainingElements.empty()) return;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    size_t index = 0;
    // Hard draws from anywhere in the list; otherwise the front is taken, which keeps the order of
    // elements.
    if (manager && manager->difficulty == FacePuzzleManager::Difficulty::HARD)
        index = static_cast<size_t>(engine().random().Range(0, static_cast<int>(remainingElements.size())));
    currentElement = remainingElements[index];
    remainingElements.erase(remainingElements.begin() + static_cast<std::ptrdiff_t>(index));
    engine::Ref<FaceControl> self = this;
    if (currentElement)
        pinToken_ = currentElement->OnPin.Add([self] {
            if (self) self->OnPin();
        });
    // The part starts moving after 0.3 s, but taps count only from 0.9 s, so a late tap for the
    // previous part does not move this one on.
    interactableTime = static_cast<float>(engine().time().time) + 0.9f;
    StartCoroutine(ActivateLater(currentElement));
}

engine::Routine FaceControl::ActivateLater(engine::Ref<FaceElement> element) {
    co_await engine::WaitSeconds(0.3f);
    // During the wait the part may have been destroyed, replaced as the current one or already
    // started; a second Activate would skip a stage.
    if (element && element.get() == currentElement.get() && element->currentStage == FaceElement::Stage::IDLE)
        element->Activate();
}

void FaceControl::OnPin() {
    FaceElement* part = currentElement.get();
    if (!part || ended_) return;
    // pinToken_ holds a single token, so this subscription must go before the next part stores its
    // own.
    part->OnPin.Remove(pinToken_);
    pinToken_ = 0;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    bool placed = false;
    if (part->targetCol) {
        std::array<engine::Collider2D*, 1> buffer{};
        // One slot is enough, as only the existence of an overlap matters. Parts pinned earlier do
        // not count, because Pin has disabled their colliders.
        placed = engine::Physics2D::Get().OverlapCollider(part->targetCol.get(),
                                                          engine::ContactFilter2D::NoFilter(), buffer) > 0;
    }
    if (!placed) {
        // With two lives the first miss leaves 1 and falls through to the next part, so a round
        // with one miss can still be won. The second leaves 0 and loses.
        --life;
        if (manager && manager->UIControl) manager->UIControl->UpdateHeart(life);
        engine().System<engine::PlatformServices>().device().Vibrate(70);
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance())
            if (manager && manager->heartBreakSound) sound->PlayFxSound(manager->heartBreakSound);
        if (life <= 0) {
            ended_ = true;
            currentElement = nullptr;
            if (manager) manager->EndGame(false);
            return;
        }
    }
    if (!remainingElements.empty()) {
        ActivateNextElement();
        return;
    }
    currentElement = nullptr;
    ended_ = true;
    if (manager && manager->UIControl) manager->UIControl->HideUI();
    if (manager) manager->EndGame(true);
}

void FaceControl::ProcessInteract() {
    const float now = static_cast<float>(engine().time().time);
    if (now < interactableTime || !currentElement) return;
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    if (manager && manager->inTutorial()) {
        // For the first two tutorial parts a tap is ignored while the part moves; Update has to
        // halt it at its height first.
        if (currentElement->activated() && tutIndex < 2) return;
        if (manager->UIControl && manager->UIControl->tutorialPanel)
            manager->UIControl->tutorialPanel->SetActive(false);
        ++tutIndex;
    }
    // The effect comes before Activate, which can pin this part and make another one current.
    if (manager) manager->ShowEffect(currentElement->transform()->position());
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    currentElement->Activate();
}

void FaceControl::Update() {
    const float now = static_cast<float>(engine().time().time);
    if (now > animateTime && currentElement) {
        animateTime = now + engine().random().Range(animateInterval.x, animateInterval.y);
        for (auto& e : elements)
            if (e && e->altSprite) e->SwitchSprite();
    }
    FacePuzzleManager* manager = FacePuzzleManager::Instance.get();
    if (manager && manager->inTutorial() && currentElement && currentElement->activated() && tutIndex >= 0 &&
        static_cast<size_t>(tutIndex) < targetPos.size() &&
        currentElement->transform()->localPosition().y <= targetPos[static_cast<size_t>(tutIndex)]) {
        if (manager->UIControl && manager->UIControl->tutorialPanel)
            manager->UIControl->tutorialPanel->SetActive(true);
        // The first two parts stop here until tapped. Later ones keep falling while the hint
        // shows.
        if (tutIndex <= 1) currentElement->SetStatus(false);
    }
    engine::Input* input = engine::Input::Current();
    if (input && input->GetMouseButtonDown(0)) ProcessInteract();
}

}  // namespace Minigame::KirPA
