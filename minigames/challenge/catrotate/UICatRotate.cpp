/*
 * Keeps the row of heart images in step with numHeartNow, swapping in the broken sprite from the
 * front of the list and calling onNoHeart when none are left.
 */
#include "minigames/challenge/catrotate/UICatRotate.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace Challenge::CatRotate {

void UICatRotate::Init() {
    if (numHeartNow != 3 || imgHeart.size() < 5) return;
    imgHeart.back()->gameObject()->SetActive(false);
    imgHeart.front()->gameObject()->SetActive(false);
    imgHeart.pop_back();
    imgHeart.erase(imgHeart.begin());
}

void UICatRotate::BreakHeart() {
    // With 3 images, 3 hearts left gives index 0 and 2 left gives index 1.
    int at = static_cast<int>(imgHeart.size()) - numHeartNow;
    if (at >= 0 && at < static_cast<int>(imgHeart.size()) && imgHeart[static_cast<size_t>(at)])
        imgHeart[static_cast<size_t>(at)]->setSprite(engine::SpriteLibrary::Load(spriteBreak));
    --numHeartNow;
    if (numHeartNow <= 0 && onNoHeart) onNoHeart();
}

}  // namespace Challenge::CatRotate
