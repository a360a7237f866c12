/*
 * Shows one feed post enlarged: Open swaps in a fresh copy of the picture, sets the like count and
 * shows the panel, and the back button hides it again.
 */
#include "minigames/makeup/makeup/PhotoFeedPost.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void PhotoFeedPost::Start() {
    // The listener tests this reference, so a click arriving after the panel is gone does nothing.
    engine::Ref<PhotoFeedPost> self(this);
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBack();
        });
}

void PhotoFeedPost::Open(const FeedPictureFactory& factory, int numTextureShown, int numLike) {
    numTexture = numTextureShown;
    // Closing keeps the picture, so the old one is removed here before its replacement is made.
    if (picture) engine().Destroy(picture.get());
    picture = ItemPhotoFeed::MakeCopy(factory, parentPicture.get(), numTexture);
    if (textLike) textLike->setText(std::to_string(numLike));
    Show(true, true);
}

void PhotoFeedPost::OnClickBack() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    Show(false, true);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
