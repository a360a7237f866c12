/*
 * Lets a skin cell set the sprite of its side's pieces and show whether it is the chosen one. The
 * choice is stored by sprite name in the GameManager's piece template, and cells clear their marks
 * through the SkinPopup event they subscribe to while enabled.
 */
#include "minigames/board_arcade/tictactoe/SkinChoose.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/tictactoe/GameManager.h"
#include "minigames/board_arcade/tictactoe/SkinPopup.h"

namespace TicTacToe::SamoLD {

void SkinChoose::Start() {
    engine::Ref<SkinChoose> self(this);
    if (choiceButton)
        choiceButton->onClick.AddListener([self] {
            if (SkinChoose* s = self.get()) s->ChooseSkin();
        });
    // The cell whose sprite name matches the side's current piece starts out marked.
    GameManager* gm = GameManager::instance.get();
    engine::Image* image = SkinImage();
    if (gm && image && image->sprite()) {
        const std::string& current = type == SkinType::X ? gm->XPrefab.sprite : gm->OPrefab.sprite;
        if (image->sprite()->name == current) Mark(true);
    }
}

void SkinChoose::OnEnable() {
    engine::Ref<SkinChoose> self(this);
    subscription_ = SkinPopup::OnChoosingSkin.Subscribe([self] {
        if (SkinChoose* s = self.get()) s->Mark(false);
    });
}

void SkinChoose::OnDisable() {
    SkinPopup::OnChoosingSkin.Unsubscribe(subscription_);
    subscription_ = 0;
}

engine::Image* SkinChoose::SkinImage() const {
    return type == SkinType::X ? skinX.get() : skinO.get();
}

// The background is hidden through its alpha, while the frame object is switched on or off.
void SkinChoose::Mark(bool marked) {
    marked_ = marked;
    if (backGround) backGround->color.a = marked ? 1.0f : 0.0f;
    if (frameSelected) frameSelected->SetActive(marked);
}

void SkinChoose::ChooseSkin() {
    GameManager* gm = GameManager::instance.get();
    engine::Image* image = SkinImage();
    if (gm && image && image->sprite()) {
        GameManager::PieceTemplate& piece = type == SkinType::X ? gm->XPrefab : gm->OPrefab;
        piece.sprite = image->sprite()->name;
    }
    // The event unmarks every subscribed cell, this one included, so the cell marks itself only
    // afterwards; the other order would leave it unmarked.
    SkinPopup::OnChoosingSkin.Raise();
    Mark(true);
    // PlayerTurnController polls this flag to reload its images, so it is set after the new sprite
    // name is stored.
    if (gm) gm->isChangeSkin = true;
    GameManager::ButtonClick();
}

}  // namespace TicTacToe::SamoLD
