/*
 * Lays the stored pictures out over a fixed set of pages and posts each time the screen opens.
 * Init reads the picture count from PlayerData, sorts the pages under the shown or hidden parent,
 * then switches each post on with its picture or off. Both passes count backwards from the end of
 * their list, so they agree only while posts holds three entries per page.
 */
#include "minigames/makeup/makeup/UIPhotoFeed.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigames/makeup/makeup/ItemPhotoFeed.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void UIPhotoFeed::Start() {
    engine::Ref<UIPhotoFeed> self(this);
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBack();
        });
}

void UIPhotoFeed::Show(bool isShown, bool isShowAni) {
    // The layout is done before the base class shows the screen, so it opens with the current
    // pictures.
    if (isShown) Init();
    UICanvas::Show(isShown, isShowAni);
}

void UIPhotoFeed::Init() {
    PlayerData* data = PlayerData::Ins();
    int pictures = data ? data->GetNumTexture() : 0;
    // Pages fill from the last one: page i holds the posts of pictures 3 (L - 1 - i) and up.
    numPageShow = 0;
    int pageCount = static_cast<int>(pages.size());
    for (int i = 0; i < pageCount; ++i) {
        engine::SceneObject* page = pages[static_cast<size_t>(i)].get();
        if (!page) continue;
        // With 4 pages and 5 pictures, page 3 tests 0 < 5 and page 2 tests 3 < 5, so both show;
        // page 1 tests 6 < 5 and hides.
        bool shown = kPostsPerPage * (pageCount - 1 - i) < pictures;
        TransformRef& parent = shown ? parentShow : parentHide;
        if (parent) page->transform()->SetParent(parent.get(), false);
        page->SetActive(shown);
        if (shown) ++numPageShow;
    }
    // Post i shows picture L - 1 - i, so the newest picture comes first.
    int postCount = static_cast<int>(posts.size());
    for (int i = 0; i < postCount; ++i) {
        ItemPhotoFeed* post = posts[static_cast<size_t>(i)].get();
        if (!post) continue;
        int picture = postCount - 1 - i;
        // With 12 posts and 5 pictures, post 11 shows picture 0, post 7 shows picture 4, and post
        // 6 would need picture 5 and stays off.
        bool shown = picture < pictures;
        post->gameObject()->SetActive(shown);
        if (shown) post->Init(picture);
    }
    if (textPage) textPage->setText(std::to_string(numPageShow));
}

void UIPhotoFeed::OnClickBack() {
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    Show(false, true);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
