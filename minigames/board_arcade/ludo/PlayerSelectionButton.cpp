/*
 * Lets one menu seat cycle between a person, the computer and nobody, and carries the choice to
 * GameManager's seat list, the colour's die and the totals of players and bots. Start adopts the
 * stored type and adds the seat to its total; each click then corrects the totals from there, so
 * they depend on that first count.
 */
#include "minigames/board_arcade/ludo/PlayerSelectionButton.h"

#include "core/sound/SoundManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/RolingDice.h"

namespace Ludo::SamoLD {

namespace {

const char* Label(PlayerType type) {
    switch (type) {
        case PlayerType::Player:
            return "Player";
        case PlayerType::Computer:
            return "Computer";
        default:
            return "None";
    }
}

}  // namespace

void PlayerSelectionButton::Start() {
    GameManager* gm = GameManager::instance.get();
    if (gm && playerIndex >= 0 && playerIndex < static_cast<int>(gm->playerTypes.size()))
        currentType = gm->playerTypes[static_cast<size_t>(playerIndex)];
    if (button) {
        // The listener checks its reference, since the button may outlive this component.
        engine::Ref<PlayerSelectionButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->ChangeState();
        });
    }
    SetUpStartGame();
}

// The enum's value is the index into typeSprites, so their order must match; with no sprite for a
// type, the old image stays.
void PlayerSelectionButton::ShowKind() {
    size_t index = static_cast<size_t>(currentType);
    if (imageButton && index < typeSprites.size())
        imageButton->setSprite(engine::SpriteLibrary::Of(engine()).Get(typeSprites[index]));
    if (spritePlayer) spritePlayer->SetActive(currentType != PlayerType::Null);
    if (typePlayer) typePlayer->setText(Label(currentType));
}

// Only adds to the totals, so a second call would count the seat twice.
void PlayerSelectionButton::SetUpStartGame() {
    GameManager* gm = GameManager::instance.get();
    ShowKind();
    if (!gm) return;
    if (currentType == PlayerType::Computer) {
        if (rolingDice) rolingDice->isPlayer = false;
        ++gm->totalBotCanPlay;
    } else if (currentType == PlayerType::Player) {
        if (rolingDice) rolingDice->isPlayer = true;
        ++gm->totalPlayerCanPlay;
    }
}

void PlayerSelectionButton::ChangeState() {
    // Wraps round after the third type.
    currentType = static_cast<PlayerType>((static_cast<int>(currentType) + 1) % 3);
    UpdateButtonText();
    if (GameManager* gm = GameManager::instance.get())
        if (playerIndex >= 0 && playerIndex < static_cast<int>(gm->playerTypes.size()))
            gm->playerTypes[static_cast<size_t>(playerIndex)] = currentType;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

void PlayerSelectionButton::UpdateButtonText() {
    GameManager* gm = GameManager::instance.get();
    ShowKind();
    if (!gm) return;
    // Each case also takes back what the type before it had added: Computer removes a player, Null
    // removes a bot, and Player removes nothing because an empty seat is in neither total. This
    // holds only for the order Player, Computer, Null.
    switch (currentType) {
        case PlayerType::Player:
            if (rolingDice) rolingDice->isPlayer = true;
            ++gm->totalPlayerCanPlay;
            break;
        case PlayerType::Computer:
            if (rolingDice) rolingDice->isPlayer = false;
            --gm->totalPlayerCanPlay;
            ++gm->totalBotCanPlay;
            break;
        case PlayerType::Null:
            --gm->totalBotCanPlay;
            break;
    }
}

}  // namespace Ludo::SamoLD
