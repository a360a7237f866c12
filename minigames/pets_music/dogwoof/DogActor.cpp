/*
 * Gives a dog the look of its level and changes it as the battle goes on. TakeLook has to come
 * first, because it stores the sprites and end positions that ShowPose and SlideToEnd read later.
 * The actor's own rectangle and that of its character image are moved separately.
 */
#include "minigames/pets_music/dogwoof/DogActor.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Minigame::DogWoof {

namespace {

engine::RectTransform* RectOf(engine::Component* c) {
    return c ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// A missing sprite keeps the current picture. The size is set after the sprite because it is taken
// from it.
void ShowNative(engine::Image* image, const engine::SpriteRef& sprite) {
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->SetNativeSize();
}

}  // namespace

const char* PoseWord(CharacterState state) {
    switch (state) {
        case CharacterState::Woof:
            return "WOOF!";
        case CharacterState::Win:
            return "YAY!";
        case CharacterState::Lose:
            return "...";
        // Wait and Idle end up here and clear the label.
        default:
            return "";
    }
}

void DogActor::TakeLook(const LevelDogWoof& level) {
    transform()->setLocalScale({1, 1, 1});
    stateSprites = level.stateSprites;
    shadow = level.shadow;
    shadowDefault = level.shadowDefault;
    posWin = level.posWin;
    posLose = level.posLose;
    // The default shadow is shown for now; the other one is kept until SlideToEnd.
    ShowNative(shadowImage.get(), level.shadowDefault);
    if (engine::RectTransform* rect = RectOf(this)) rect->setAnchoredPosition(level.posActor);
    if (engine::RectTransform* rect = RectOf(characterImage.get()))
        rect->setAnchoredPosition(level.posImageActor);
}

void DogActor::ShowPose(CharacterState state) {
    ShowStateSprite(characterImage.get(), stateSprites, state);
    if (poseLabel) poseLabel->setText(PoseWord(state));
}

// The actor glides to x over kEndSlide, while the shadow and the image offset change at once.
void DogActor::SlideToEnd(bool isWinner, float x) {
    if (engine::RectTransform* rect = RectOf(this)) engine::Tweens::DOAnchorPosX(rect, x, kEndSlide);
    ShowNative(shadowImage.get(), shadow);
    if (engine::RectTransform* rect = RectOf(characterImage.get()))
        rect->setAnchoredPosition(isWinner ? posWin : posLose);
}

}  // namespace Minigame::DogWoof
