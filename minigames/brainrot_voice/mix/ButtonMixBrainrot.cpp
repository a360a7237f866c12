/*
 * Shows one item of a mix list and passes its clicks to MergeMixManager. The manager fills it
 * through Initialize, and later changes its price, video mark, lock or background as the player
 * pays, watches or picks. The item decides nothing itself: its fields hold the state that the
 * manager reads back on a click.
 */
#include "minigames/brainrot_voice/mix/ButtonMixBrainrot.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/brainrot_voice/mix/BrainrotMixData.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"

namespace TobiRK::Minigame::BrainrotMix {

// bound_ keeps the listener from being added twice, which would send each click to the manager
// twice.
void ButtonMixBrainrot::Start() {
    if (!bound_ && button) {
        bound_ = true;
        button->onClick.AddListener([this] { OnClick(); });
    }
}

void ButtonMixBrainrot::Initialize(const std::string& mergeIcon, int id, int result, bool mergeNormal,
                                   bool video, int coin) {
    if (iconImage) iconImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(mergeIcon));
    if (txtName) txtName->setText(ShownName(mergeIcon));
    mergeId = id;
    resultId = result;
    isMergeNormal = mergeNormal;
    SetVideo(video);
    SetPrice(coin);
}

void ButtonMixBrainrot::SetVideo(bool video) {
    isVideo = video;
    if (objVideo) objVideo->SetActive(video);
}

// The old number stays in the label at price 0, but its tag is hidden.
void ButtonMixBrainrot::SetPrice(int coin) {
    coinLock = coin;
    if (objLock) objLock->SetActive(coin > 0);
    if (txtCoinLock && coin > 0) txtCoinLock->setText(std::to_string(coin));
}

// A locked item keeps its shape as a black silhouette. It remains clickable, so the manager can
// show the unlock hint.
void ButtonMixBrainrot::CheckLockFusion(bool locked) {
    isLock = locked;
    if (iconImage) iconImage->color = locked ? engine::Color(0, 0, 0, 1) : engine::Color(1, 1, 1, 1);
}

void ButtonMixBrainrot::SetBackground(const std::string& sprite) {
    if (bgImage) bgImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(sprite));
}

// Any earlier hand is removed first, so an item never holds two. The hand ignores taps, leaving
// the item below it clickable.
void ButtonMixBrainrot::CreateTut() {
    TurnOffTut();
    engine::Image* hand = engine::UiFactory::AddImage(gameObject(), "TutHand",
                                                      engine::UiPlacement::Center({75, -75}, {110, 70}),
                                                      engine::Color(1.0f, 0.85f, 0.2f, 1));
    hand->raycastTarget = false;
    engine::UiFactory::AddLabel(hand->gameObject(), "Text", engine::UiPlacement::Stretch(), "TAP", 36)
        ->color = engine::Color(0.2f, 0.1f, 0.1f, 1);
    objTutNow = hand->gameObject();
}

void ButtonMixBrainrot::TurnOffTut() {
    if (objTutNow) engine().Destroy(objTutNow.get());
    objTutNow.reset();
}

// The manager is looked up at each click, and without one the click is dropped.
void ButtonMixBrainrot::OnClick() {
    if (MergeMixManager* manager = MergeMixManager::Ins.get()) manager->OnButtonClicked(this);
}

}  // namespace TobiRK::Minigame::BrainrotMix
