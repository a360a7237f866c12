/*
 * Takes a pick-up from a random choice of instrument to one of two endings. Start chooses the
 * type, shows its icon and leaves the item at rest. TriggerAcquired hides it and gives the reward,
 * while Fly starts a rising, swaying flight that Update continues until timeToDisappear is
 * reached.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_ItemInstrument.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SBridge_SoundController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_EndlessManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"

namespace Quillo::Minigame::StickBridge {

void SBridge_ItemInstrument::Start() {
    std::vector<TypeInstrument> candidates = arrInstruments;
    SBridge_LevelManager* manager = SBridge_LevelManager::Instance;
    if (manager && manager->InstrumentSound()) {
        TypeInstrument current = manager->InstrumentSound()->CurrentInstrument();
        // Leaves out the instrument already in use, so the pick-up offers a different one; this
        // can empty the list.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), current), candidates.end());
    }
    if (candidates.empty()) {
        engine::Log::Warning("The instrument pick-up has nothing to carry; it stays hidden.");
        Toggle(false);
    } else {
        currentType_ =
            candidates[static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())))];
    }
    // The icon's position in arrIcon must equal the numeric value of its type, or the wrong
    // picture shows.
    for (size_t i = 0; i < arrIcon.size(); ++i)
        if (arrIcon[i]) arrIcon[i]->SetActive(static_cast<int>(i) == static_cast<int>(currentType_));
    if (wingObject) wingObject->SetActive(false);
    isFly_ = false;
    timer_ = 0.0f;
    pos_ = transform()->position();
}

float SBridge_ItemInstrument::GetMinRange() const {
    return transform()->position().x - radius;
}

float SBridge_ItemInstrument::GetMaxRange() const {
    return transform()->position().x + radius;
}

// The start position is read again here, and the take-off time makes the sine begin at 0, so the
// flight starts without a sideways jump.
void SBridge_ItemInstrument::Fly() {
    timeTakeOff_ = engine().time().time;
    isFly_ = true;
    if (wingObject) wingObject->SetActive(true);
    pos_ = transform()->position();
}

void SBridge_ItemInstrument::Update() {
    if (!isFly_) return;
    timer_ += engine().time().deltaTime;
    if (timer_ >= timeToDisappear) {
        Toggle(false);
        return;
    }
    pos_.y += moveSpeed * engine().time().deltaTime;
    // The sway is added to pos_ for display only and never builds up in it. With the defaults the
    // item rises 10 units a second and strays at most 0.5 to either side.
    float wobble = magnitue * static_cast<float>(std::sin(frequency * (engine().time().time - timeTakeOff_)));
    transform()->setPosition(pos_ + transform()->right() * wobble);
}

void SBridge_ItemInstrument::TriggerAcquired() {
    Toggle(false);
    SBridge_LevelManager* manager = SBridge_LevelManager::Instance;
    if (!manager) return;
    manager->SpawnPickUpEffect(transform()->position());
    if (SBridge_SoundController* notes = manager->InstrumentSound()) notes->PlayNote(currentType_, 0, 1);
    // The point belongs to endless mode; in a level a catch gives just the burst and the note.
    if (manager->IsEndless() && manager->EndlessManager()) manager->EndlessManager()->IncreaseScore();
}

void SBridge_ItemInstrument::Toggle(bool on) {
    gameObject()->SetActive(on);
}

}  // namespace Quillo::Minigame::StickBridge
