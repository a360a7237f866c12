/*
 * Gives the steps short access to the sound, UI and level objects, plus a few effects built on
 * them. The lookups go through the current manager and return null when there is none, so callers
 * must test the result, as the helpers here do.
 */
#include "minigames/makeup/makeup/MakeUpKit.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIInGame.h"

namespace TobiRK::Minigame::MakeUpASMR::Kit {

SoundManager* Sound() {
    return SoundManager::Instance();
}

UIControllerMakeUp* Ui() {
    MakeUpManager* manager = MakeUpManager::Ins();
    return manager ? manager->UiController.get() : nullptr;
}

LevelController* Level() {
    MakeUpManager* manager = MakeUpManager::Ins();
    return manager ? manager->levelController.get() : nullptr;
}

void Vibrate(int milliseconds) {
    if (engine::Engine* e = engine::Engine::Current()) Pelican::GameManager::Vibrate(*e, milliseconds);
}

void StopLoop() {
    if (SoundManager* sound = Sound()) sound->StopFootStep();
}

// Without a tool, done runs at once, so a sequence waiting on it still continues. Otherwise z is
// set to 0 immediately, before the delay, and the callback is copied into the tween because it
// runs after this function has returned.
void SlideOut(engine::Transform* tool, std::function<void()> done) {
    if (!tool) {
        if (done) done();
        return;
    }
    engine::Vector3 p = tool->position();
    tool->setPosition({p.x, p.y, 0.0f});
    engine::Tweens::DOMoveX(tool, 12.0f, 1.0f).SetDelay(0.5f).OnComplete([done] {
        if (done) done();
    });
}

void Compliment() {
    UIControllerMakeUp* ui = Ui();
    engine::Engine* e = engine::Engine::Current();
    if (ui && ui->uiInGame && e) ui->uiInGame->ScaleImg(e->random().Range(0, 3));
}

}  // namespace TobiRK::Minigame::MakeUpASMR::Kit
