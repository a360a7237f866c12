/*
 * Picks the two themes to offer, settles which are free and brings them on screen. OfferFirstLevel
 * or OfferTwo must come before ShowOffers, which reads the theme numbers and free flags they set.
 * OfferTwo keeps its pair in the preference store so that the next draw can avoid it.
 */
#include "minigames/brainrot_voice/doremi_kit/DoReMiThemeChooser.h"

#include <algorithm>

#include "core/SharedEnums.h"
#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TobiRK::Minigame::DoReMi {

namespace {

void Slide(const engine::Ref<engine::Button>& button, float from, float to, float scale) {
    if (!button) return;
    auto* rect = button->gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->transform()->setLocalScale({scale, scale, 1});
    // The button jumps to its start first, so each opening plays the whole slide wherever the last
    // one left it.
    rect->setAnchoredPosition({from, 30});
    engine::Tweens::DOAnchorPosX(rect, to, 0.5f);
}

// Removes the drawn value, so a second draw from the same list gives another entry. The list must
// not be empty, as there would be no valid index to read.
int Pick(engine::Engine& engine, std::vector<int>& list) {
    size_t at = static_cast<size_t>(engine.random().Range(0, static_cast<int>(list.size())));
    int value = list[at];
    list.erase(list.begin() + static_cast<long>(at));
    return value;
}

}  // namespace

std::vector<int> DoReMiThemeChooser::Candidates(int themeCount, int numThemeNow, int last1, int last2) {
    auto build = [themeCount](std::vector<int> excluded) {
        std::vector<int> out;
        for (int i = 0; i < themeCount; ++i)
            if (std::find(excluded.begin(), excluded.end(), i) == excluded.end()) out.push_back(i);
        return out;
    };
    // With ten themes, 3 in use and 5 and 7 offered last, this leaves 0, 1, 2, 4, 6, 8 and 9. With
    // four themes, 0 in use and 1 and 2 offered last, only 3 is left, so the next line widens the
    // list to 1, 2 and 3.
    std::vector<int> list = build({numThemeNow, last1, last2});
    if (list.size() < 2) list = build({numThemeNow});
    if (list.size() < 2) list = build({});
    return list;
}

void DoReMiThemeChooser::Click() {
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

bool DoReMiThemeChooser::Owned(int theme) {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store && store->GetUnlockSkin(Pelican::TypeEquipment::DO_RE_MI, theme);
}

void DoReMiThemeChooser::OfferFirstLevel() {
    isFreeButton1 = isFreeButton2 = true;
    numThemeOne = 9;
    numThemeTwo = 2;
}

void DoReMiThemeChooser::OfferTwo(int numThemeNow) {
    engine::PreferenceStore& prefs = engine().prefs();
    // A missing key reads as 0, so before any offer was stored theme 0 is held back along with the
    // current theme.
    PickTwo(Candidates(static_cast<int>(spriteSkin.size()), numThemeNow, prefs.GetInt("num_do_1", 0),
                       prefs.GetInt("num_do_2", 0)));
    isFreeButton1 = Owned(numThemeOne);
    isFreeButton2 = Owned(numThemeTwo);
    // Stored when offered, not when chosen, so themes the player turned down are held back next
    // time as well.
    prefs.SetInt("num_do_1", numThemeOne);
    prefs.SetInt("num_do_2", numThemeTwo);
}

void DoReMiThemeChooser::PickTwo(std::vector<int> list) {
    if (list.empty()) list.push_back(0);
    numThemeOne = Pick(engine(), list);
    // A list with a single theme shows it on both buttons: {4} gives 4 and 4.
    if (list.empty()) list.push_back(numThemeOne);
    numThemeTwo = Pick(engine(), list);
}

void DoReMiThemeChooser::SlideIn(float x, float scale) {
    // For x = 235 the first button runs from -961 to -235 and the second mirrors it from 961 to
    // 235.
    Slide(btnSkinOne, -961, -x, scale);
    Slide(btnSkinTwo, 961, x, scale);
}

void DoReMiThemeChooser::ShowOffers() {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    // A theme number outside spriteSkin leaves the image with the picture it had.
    auto picture = [&](const engine::Ref<engine::Image>& image, int theme) {
        if (image && theme >= 0 && static_cast<size_t>(theme) < spriteSkin.size())
            image->setSprite(sprites.Get(spriteSkin[static_cast<size_t>(theme)]));
    };
    picture(imgSkinOne, numThemeOne);
    picture(imgSkinTwo, numThemeTwo);
    if (isTrial) picture(imgSkinTrial, numThemeTrial);
    if (objVideo1) objVideo1->SetActive(!isFreeButton1);
    if (objVideo2) objVideo2->SetActive(!isFreeButton2);
}

}  // namespace TobiRK::Minigame::DoReMi
