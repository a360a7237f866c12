/*
 * Shows a stored look as a feed post and opens it when tapped. Init must run before a tap is of
 * use: it sets the picture number and like count that OnClickPost hands on, together with the
 * picture factory.
 */
#include "minigames/makeup/makeup/ItemPhotoFeed.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/ItemBGActor.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PhotoFeedPost.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

engine::SceneObject* ItemPhotoFeed::MakeCopy(const FeedPictureFactory& factory, engine::Transform* parent,
                                             int numTexture) {
    // Null comes back for an empty factory, a missing parent or a factory that builds nothing, and
    // callers have to accept it.
    if (!factory || !parent) return nullptr;
    engine::SceneObject* copy = factory(parent);
    if (!copy) return nullptr;
    PlayerData* data = PlayerData::Ins();
    if (auto* actor = copy->GetComponent<ItemBGActor>())
        for (size_t s = 0; s < actor->itemBGChoose.size(); ++s)
            if (actor->itemBGChoose[s])
                actor->itemBGChoose[s]->TurnOn(data ? data->GetNumEnd(numTexture, static_cast<int>(s)) : 0);
    return copy;
}

void ItemPhotoFeed::Start() {
    engine::Ref<ItemPhotoFeed> self(this);
    if (btnPost)
        btnPost->onClick.AddListener([self] {
            if (self) self->OnClickPost();
        });
}

void ItemPhotoFeed::Init(int numTextureShown) {
    numTexture = numTextureShown;
    PlayerData* data = PlayerData::Ins();
    numLike = data ? data->GetNumLike(numTexture) : 0;
    if (textLike) textLike->setText(std::to_string(numLike));
    // The earlier copy is destroyed first, otherwise a second Init would leave two pictures under
    // the same parent.
    if (picture) engine().Destroy(picture.get());
    picture = MakeCopy(makePicture, parentPicture.get(), numTexture);
}

void ItemPhotoFeed::OnClickPost() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (photoFeedPost) photoFeedPost->Open(makePicture, numTexture, numLike);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
