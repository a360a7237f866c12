/*
 * Forwards a group's calls to its member steps, and holds small steps that do all their work on
 * entry: swapping a sprite, switching scenes or initialising scratch cards. None of those three
 * entries calls NextLevel itself, so the advance has to come from elsewhere, such as another
 * member of the group.
 */
#include "minigames/makeup/makeup/ActionGroup.h"

#include "engine/core/Log.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "minigames/makeup/makeup/ActionChangeSprite.h"

namespace TobiRK::Minigame::MakeUpASMR {

void ActionGroup::Enter() {
    for (auto& step : simultaneousActions)
        if (step) step->Enter();
}

void ActionGroup::UpdateInGame() {
    for (auto& step : simultaneousActions)
        if (step) step->UpdateInGame();
}

void ActionGroup::EndAction() {
    for (auto& step : simultaneousActions)
        if (step) step->EndAction();
}

void ActionChangeSprite::Enter() {
    if (spriteChange && !imgChange.empty())
        spriteChange->sprite = engine::SpriteLibrary::Of(engine()).Get(imgChange);
    else
        engine::Log::Warning("ActionChangeSprite on " + gameObject()->name() + " has no sprite to change.");
    // Runs even when the sprite could not be changed; that case only logs a warning.
    if (objTurnOff) objTurnOff->SetActive(false);
}

void ActionChangeScene::Enter() {
    // Both scene switches come before the cards, so Init runs with the new scene already active.
    if (sceneAfter) sceneAfter->SetActive(true);
    if (sceneBefore) sceneBefore->SetActive(false);
    for (auto& holder : scratchCardManagers)
        if (holder && holder->Card) holder->Card->Init();
}

void ActionScratchCardInit::Enter() {
    for (auto& holder : ScratchCardManager)
        if (holder && holder->Card) holder->Card->Init();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
