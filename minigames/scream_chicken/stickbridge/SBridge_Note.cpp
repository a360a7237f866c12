/*
 * Handles one note of a bridge: SetupNote gives it a picture and a sound, SetYTileSize fits the
 * picture to a height, and Pop plays the sound with a short dip.
 */
#include "minigames/scream_chicken/stickbridge/SBridge_Note.h"

#include "core/sound/SBridge_SoundController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"

namespace Quillo::Minigame::StickBridge {

void SBridge_Note::SetupNote(const std::string& visual, bool ableToPop, int index) {
    if (visualNote) visualNote->sprite = visual.empty() ? nullptr : engine::SpriteLibrary::Load(visual);
    isAbleToPop_ = ableToPop;
    soundIndex = index;
}

void SBridge_Note::SetYTileSize(float height) {
    height_ = height;
    if (!visualNote) return;
    visualNote->setSize({width, height});
    // Shifts the picture by half its size, so width 1 and height 4 put it at (0.5, 2).
    visualNote->transform()->setLocalPosition({width * 0.5f, height * 0.5f, 0});
}

void SBridge_Note::Pop() {
    // Pop clears this flag but does not test it, so the caller has to check first; SetupNote can
    // set it again.
    isAbleToPop_ = false;
    if (SBridge_LevelManager* manager = SBridge_LevelManager::Instance)
        if (SBridge_SoundController* notes = manager->InstrumentSound()) notes->PlayNote(soundIndex, -1);
    if (!visualNote) return;
    engine::Transform* t = visualNote->transform();
    // Two yoyo loops move down and back up, 0.15 seconds each, so the note ends at its starting
    // height.
    engine::Tweens::DOMoveY(t, t->position().y - popDistance, 0.15f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace Quillo::Minigame::StickBridge
