#pragma once

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"

// What the decoration screens reach of the master scene: the UI controller, the sounds and the balance.
namespace DecorContext {

inline Pelican::UI::UiController* Ui() {
    return Pelican::UI::UiController::Current();
}
inline void Sound(Pelican::GameSound sound) {
    if (auto* manager = Pelican::SoundManager::Instance()) manager->PlayFxSound(sound);
}
inline int Stars() {
    auto* store = Pelican::PlayerDataManager::Instance();
    return store ? store->GetStar() : 0;
}

}  // namespace DecorContext
