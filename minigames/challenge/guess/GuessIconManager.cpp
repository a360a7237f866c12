/*
 * Plugs pictures into the colour game's flow: the base class still draws pairs, binds clicks and
 * decides the result, while the overrides here supply the pair count, the look of a button and the
 * board.
 */
#include "minigames/challenge/guess/GuessIconManager.h"

#include <algorithm>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "minigames/challenge/guess/ButtonChooseColor.h"
#include "minigames/challenge/guess/UIGameplayGuessIcon.h"

namespace Challenge::Guess {

UIGameplayGuessIcon* GuessIconManager::uIGameplayGuessIcon() const {
    // Null when there is no board or it is not an icon board.
    return dynamic_cast<UIGameplayGuessIcon*>(uIGameplayGuessColor.get());
}

UIGameplayGuessColor* GuessIconManager::NewBoard(engine::SceneObject* parent) {
    return UIGameplayGuessIconOrigin ? UIGameplayGuessIconOrigin(parent) : nullptr;
}

int GuessIconManager::PairCount() const {
    return static_cast<int>(std::min(spriteNormal.size(), spriteDifference.size()));
}

void GuessIconManager::Paint(ButtonChooseColor* button, int pair, bool different) {
    if (!button->imgChooses) return;
    const auto& sprites = different ? spriteDifference : spriteNormal;
    // The lists hold sprite names, so each must be registered before a board is painted.
    button->imgChooses->setSprite(engine::SpriteLibrary::Load(sprites[static_cast<size_t>(pair)]));
}

}  // namespace Challenge::Guess
