/*
 * Offers random other faces to play a level with and hands the chosen one to the
 * FacePuzzleManager. Open gives each element a different face as a live preview. A click runs
 * Select, then SendReward, either at once for the free pick or after a rewarded video, and ends in
 * SelectFace. The previews are destroyed when the chooser closes, except the chosen face, which
 * lives on in the game.
 */
#include "minigames/pets_music/face_puzzle/FaceSelectUI.h"

#include <algorithm>
#include <set>

#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "minigames/pets_music/face_puzzle/FaceControl.h"

namespace Minigame::KirPA {

void FaceSelectElement::Bind() {
    engine::Ref<FaceSelectElement> self = this;
    if (button)
        button->onClick.AddListener([self] {
            if (self) self->Select();
        });
}

void FaceSelectElement::SetUp(FaceControl* target, std::function<void(FaceControl*)> callback) {
    targetFace = target;
    clickAction = std::move(callback);
    // The icon appears once the free pick is spent, which is when Select starts asking for a
    // video.
    if (adsIcon) adsIcon->SetActive(engine().prefs().HasKey(FacePuzzleManager::kFreeKey));
}

void FaceSelectElement::Select() {
    // Only the key's presence counts, not its value. It is stored before the face is handed over,
    // so the next pick already costs a video.
    if (!engine().prefs().HasKey(FacePuzzleManager::kFreeKey)) {
        engine().prefs().SetInt(FacePuzzleManager::kFreeKey, 1);
        SendReward();
        return;
    }
    engine::Ref<FaceSelectElement> self = this;
    ScreenAds::Reward(
        [self] {
            if (self) self->SendReward();
        },
        kVideoPlacement);
}

void FaceSelectElement::SendReward() {
    // DropPreviews clears targetFace, so a reward that arrives while the element holds no face
    // does nothing.
    if (clickAction && targetFace) clickAction(targetFace.get());
}

void FaceSelectUI::Bind() {
    engine::Ref<FaceSelectUI> self = this;
    if (backBtn)
        backBtn->onClick.AddListener([self] {
            if (self) self->Close();
        });
    for (auto& element : elements)
        if (element) element->Bind();
}

void FaceSelectUI::Open(int excluded, const std::vector<FacePuzzleLevel>& levels) {
    // Starting with the excluded face and adding each draw keeps the offers distinct. With six
    // usable faces and 2 excluded, the first element draws from 0, 1, 3, 4 and 5, the next from
    // the four left.
    std::set<int> taken{excluded};
    engine::Ref<FaceSelectUI> self = this;
    for (auto& element : elements) {
        if (!element) continue;
        std::vector<int> free;
        for (int i = 0; i < static_cast<int>(levels.size()); ++i)
            if (!taken.count(i) && levels[static_cast<size_t>(i)].faceAsset) free.push_back(i);
        if (free.empty()) {
            // Fewer other faces than offers: the spare offers stay hidden.
            element->gameObject()->SetActive(false);
            continue;
        }
        int index = free[static_cast<size_t>(engine().random().Range(0, static_cast<int>(free.size())))];
        taken.insert(index);
        FaceControl* face = levels[static_cast<size_t>(index)].faceAsset(
            element->displayHold ? element->displayHold->transform() : nullptr);
        if (!face) {
            element->gameObject()->SetActive(false);
            continue;
        }
        // An earlier opening may have hidden this element for lack of a face.
        element->gameObject()->SetActive(true);
        element->SetUp(face, [self](FaceControl* target) {
            if (self) self->SelectFace(target);
        });
    }
    Show(true, true);
}

void FaceSelectUI::DropPreviews(FaceControl* keep) {
    for (auto& element : elements) {
        if (!element || !element->targetFace) continue;
        if (element->targetFace.get() != keep) engine().Destroy(element->targetFace->gameObject());
        // The reference is cleared for the kept face too, so that a later DropPreviews(nullptr)
        // can't reach and destroy it.
        element->targetFace = nullptr;
    }
}

void FaceSelectUI::SelectFace(FaceControl* target) {
    if (FacePuzzleManager* manager = FacePuzzleManager::Instance.get()) manager->SetFace(target);
    // Must come before Close, which drops every preview still referenced and would destroy the
    // chosen face with them.
    DropPreviews(target);
    Close();
}

void FaceSelectUI::Close() {
    DropPreviews(nullptr);
    Show(false, true);
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Minigame::KirPA
