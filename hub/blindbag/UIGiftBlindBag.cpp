/*
 * Draws one row of the blind-bag table, writes its reward to the save at once, and switches on the
 * matching picture of the card. Init runs the whole path: it clears the previous card, copies the
 * drawn row, sends it to a grant method by reward type, and falls back to stars when that method
 * returns false. The grant methods test their catalogue before they write, so a false result means
 * nothing was given. Later animation only presents what is already saved; CheckAddStarAnimDone
 * adds a sound when the card lands.
 */
#include "hub/blindbag/UIGiftBlindBag.h"

#include <string>

#include "core/data/MusicBoxThemeAll.h"
#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub/avatar/D_Avatars.h"
#include "hub/avatar/D_Frames.h"
#include "hub/blindbag/DataBlindBag.h"
#include "services/analytics/Analytics.h"

namespace TobiRK::Minigame::BlindBag {
namespace {

engine::Random& Rng() {
    return engine::Engine::Current()->random();
}
// The result is used directly as an index, so count must be at least 1; callers rule out an empty
// list first.
int Pick(size_t count) {
    return Rng().Range(0, static_cast<int>(count));
}
// Pictures keep the card's slot size (placeholder sprites have no size of their own worth showing).
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->setSprite(engine::SpriteLibrary::Load(sprite));
}

}  // namespace

void UIGiftBlindBag::Show(const engine::Ref<engine::SceneObject>& object) {
    if (object) object->SetActive(true);
}

void UIGiftBlindBag::New(bool isOn) {
    if (objNew) objNew->SetActive(isOn);
}

// Must run before the card is shown, since it fills ItemGetNow, which the opening screen reads for
// the rarity effect. A false return means no table or no row; the card is then left cleared, with
// ItemGetNow still holding the previous row.
bool UIGiftBlindBag::Init(bool isX10) {
    for (auto& o : objTurnOffAll)
        if (o) o->SetActive(false);
    for (auto& o : objFxRare)
        if (o) o->SetActive(false);
    New(false);
    numStampGet = 0;
    const ItemGet* row = dataBlindBag ? dataBlindBag->GetRandomItem() : nullptr;
    if (!row) return false;
    ItemGetNow = *row;
    auto rare = static_cast<size_t>(ItemGetNow.typeRare);
    // Only cards of a ten-bag opening light their own rarity effect here; for a single bag the
    // opening screen plays one when the card lands.
    if (isX10 && rare < objFxRare.size() && objFxRare[rare]) objFxRare[rare]->SetActive(true);
    if (txtTop) txtTop->setText(ItemGetNow.nameItem);
    if (txtUnder) txtUnder->setText(ItemGetNow.nameUnder);
    auto* store = Pelican::PlayerDataManager::Instance();
    auto& prefs = engine().prefs();
    bool granted = true;
    switch (ItemGetNow.typeReward) {
        case TypeReward::AVATAR:
            granted = GrantAvatar();
            break;
        case TypeReward::STAR:
            GrantStars();
            break;
        case TypeReward::FRAME:
            granted = GrantFrame();
            break;
        case TypeReward::ANIMAL_SOUND_MODE:
            granted = GrantAnimalSound();
            break;
        case TypeReward::CHICKEN_BOOSTER_1:
            Show(objBooster1);
            if (store) store->SetNumberBoosterBubble(2);
            break;
        case TypeReward::CHICKEN_BOOSTER_2:
            Show(objBooster2);
            if (store) store->SetNumberBoosterLifeBoay(2);
            break;
        case TypeReward::CHICKEN_SKIN:
            granted = GrantChickenSkin();
            break;
        case TypeReward::DOREMI_THEME:
            granted = GrantDoReMi();
            break;
        case TypeReward::DOREMI_MODE_KARA:
            // The first draw gives karaoke for certain, because the flag is still 0 and no random
            // roll is made. Once it is owned, a roll below 0.1 shows karaoke again, and the other
            // nine in ten draws become a music-box skin with its own texts.
            if (prefs.GetInt("VideoKaraoke", 0) == 0 || Rng().Value() < 0.1f) {
                prefs.SetInt("VideoKaraoke", 1);
                Show(objKaRaMode);
            } else {
                if (txtTop) txtTop->setText("MUSIC BEATS");
                if (txtUnder) txtUnder->setText("SKIN");
                SetUpMusicBoxSkin();
            }
            break;
        case TypeReward::BREAK_CANDY_THEME:
            granted = GrantCandy();
            break;
        case TypeReward::MUSIC_BOX_SKIN:
            SetUpMusicBoxSkin();
            break;
        case TypeReward::KLONDLIKE_BG:
        case TypeReward::KLONDLIKE_CARD_BACK:
        case TypeReward::KLONDLIKE_CARD_FACE:
            break;
        case TypeReward::KLONDLIKE_HINT:
            Show(objHintSoli);
            // A save without this key counts as 10 hints, so the first gift stores 15. The
            // saturating add stops at the integer limit instead of wrapping to a negative count.
            prefs.SetInt("HintSoli", engine::AddSaturated(prefs.GetInt("HintSoli", 10), 5));
            break;
    }
    if (!granted) {
        // The catalogue this row draws from is empty: the card gives stars instead.
        engine::Log::Error("UIGiftBlindBag: nothing to give for the row \"" + ItemGetNow.nameItem +
                           "\"; it gives stars instead.");
        for (auto& o : objTurnOffAll)
            if (o) o->SetActive(false);
        New(false);
        // CheckAddStarAnimDone looks at this type, so the replacement must be recorded for the
        // reward sound to play on landing.
        ItemGetNow.typeReward = TypeReward::STAR;
        GrantStars();
    }
    return true;
}

void UIGiftBlindBag::GrantStars() {
    const int amounts[] = {4, 5, 6};
    // Each amount has the same chance. The number is set before the store is looked up, so the
    // card can show it even when no store exists and nothing is paid.
    numStampGet = amounts[Pick(3)];
    Show(objStar);
    if (txtNumStamp) txtNumStamp->setText(std::string("x").append(std::to_string(numStampGet)));
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    store->AddStar(numStampGet);
    store->SetTotalStampEarn(numStampGet);
    Analytics::LogEventEarnStamp(numStampGet, "open_blind_bag", store->GetTotalStampEarn());
}

void UIGiftBlindBag::CheckAddStarAnimDone() {
    if (ItemGetNow.typeReward != TypeReward::STAR || numStampGet <= 0) return;
    if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundReward();
}

// Draws among the avatars whose unlock type is STAR, split by whether the player has them. Avatars
// with another unlock type cannot come from a bag.
bool UIGiftBlindBag::GrantAvatar() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!dataAvatars || !store) return false;
    std::vector<int> locked, owned;
    for (const DataAvatar& row : dataAvatars->arrDataAvatars) {
        if (row.typeUnlock != TypeAvatarUnlock::STAR) continue;
        (store->IsAvatarUnlocked(row.Id) ? owned : locked).push_back(row.Id);
    }
    if (locked.empty() && owned.empty()) return false;
    int id = 0;
    bool isNew = false;
    // About four draws in five give a locked avatar. With 3 locked and 2 owned, a roll of 0.5
    // picks a locked one and 0.9 an owned one. With none locked the pick is always a duplicate,
    // with none owned always a new one. The check above ensures one list has entries, so neither
    // branch picks from an empty list.
    if ((Rng().Value() <= 0.8f && !locked.empty()) || owned.empty()) {
        id = locked[static_cast<size_t>(Pick(locked.size()))];
        isNew = true;
    } else {
        id = owned[static_cast<size_t>(Pick(owned.size()))];
    }
    store->SetAvatarUnlocked(id);
    New(isNew);
    Show(objAvatar);
    SetSprite(imgIcon, dataAvatars->GetIcon(id));
    SetSprite(imgBg, dataAvatars->GetBackground(id));
    return true;
}

// Works on frames of type GIFT, with about one draw in five repeating an owned frame. The gifts
// list keeps catalogue order across both groups, which the first-bag choice relies on.
bool UIGiftBlindBag::GrantFrame() {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!dataFrames || !store) return false;
    std::vector<int> gifts, locked, owned;
    for (const DataFrame& row : dataFrames->arrDataFrames) {
        if (row.typeUnlock != TypeFrameUnlock::GIFT) continue;
        gifts.push_back(row.Id);
        (store->IsFramesUnlocked(row.Id) ? owned : locked).push_back(row.Id);
    }
    if (gifts.empty()) return false;
    auto& prefs = engine().prefs();
    int id = 0;
    bool isNew = false;
    if (Rng().Value() <= 0.2f && !owned.empty()) {
        id = owned[static_cast<size_t>(Pick(owned.size()))];  // one already owned: nothing new
    } else if (locked.empty()) {
        // Here owned cannot be empty: gifts has at least one entry and none of them is locked.
        id = owned[static_cast<size_t>(Pick(owned.size()))];
    } else {
        id = locked[static_cast<size_t>(Pick(locked.size()))];
        if (prefs.GetInt("FirstBlindBox", 0) == 0) {
            // The first bag's frame: the fifth gift frame (the last one when the catalogue has fewer).
            prefs.SetInt("FirstBlindBox", 1);
            // This replaces the random pick just made. With 8 gift frames index 4 is taken, with 3
            // it is index 2.
            id = gifts[gifts.size() >= 5 ? 4 : gifts.size() - 1];
        }
        isNew = true;
    }
    store->SetFramesUnlocked(id);
    New(isNew);
    Show(objFrame);
    SetSprite(imgFrame, dataFrames->GetIcon(id));
    return true;
}

bool UIGiftBlindBag::GrantAnimalSound() {
    if (!dataBlindBag || dataBlindBag->skinAnimalSoundGift.empty()) return false;
    auto index = static_cast<size_t>(Pick(dataBlindBag->skinAnimalSoundGift.size()));
    int theme = dataBlindBag->skinAnimalSoundGift[index];
    // Gifts of a theme are counted, so drawing the same theme again raises its number by one
    // instead of being lost.
    DataBlindBag::SetGiftThemeAS(theme, DataBlindBag::GetGiftThemeAS(theme) + 1);
    Show(objASIcon);
    // The sprite list runs parallel to the gift list and is read at the same index, not by theme
    // id. If it is shorter, the gift still counts and the picture keeps its current sprite.
    if (index < dataBlindBag->spriteAnimalSound.size())
        SetSprite(imgIconAS, dataBlindBag->spriteAnimalSound[index]);
    return true;
}

// Same scheme as GrantAnimalSound, with the DoReMi lists and counter: one index selects both theme
// and sprite, so the two lists must stay in the same order.
bool UIGiftBlindBag::GrantDoReMi() {
    if (!dataBlindBag || dataBlindBag->skinDoReMiGift.empty()) return false;
    auto index = static_cast<size_t>(Pick(dataBlindBag->skinDoReMiGift.size()));
    int theme = dataBlindBag->skinDoReMiGift[index];
    DataBlindBag::SetGiftThemeDoReMi(theme, DataBlindBag::GetGiftThemeDoReMi(theme) + 1);
    Show(objDoReMi);
    if (index < dataBlindBag->spriteThemeDoReMi.size())
        SetSprite(imgIconDoReMi, dataBlindBag->spriteThemeDoReMi[index]);
    return true;
}

bool UIGiftBlindBag::GrantChickenSkin() {
    auto* store = Pelican::PlayerDataManager::Instance();
    // An empty skin list is turned down here, because Pick needs at least one entry and Init can
    // then pay stars.
    if (!dataChicken || !store || dataChicken->GetListRandomSkins().empty()) return false;
    const auto& skins = dataChicken->GetListRandomSkins();
    auto skin = skins[static_cast<size_t>(Pick(skins.size()))];
    store->SetNumberTrialSkinScreamChicken(skin, 1);
    Show(objSkinChicken);
    SetSprite(iconChicken, dataChicken->IconOf(skin));
    return true;
}

bool UIGiftBlindBag::GrantCandy() {
    if (!dataChooseBreakCandy || dataChooseBreakCandy->empty()) return false;
    // Positions are collected rather than rows, because the position is part of the saved key.
    std::vector<size_t> video;
    for (size_t i = 0; i < dataChooseBreakCandy->size(); ++i)
        if ((*dataChooseBreakCandy)[i].isVideo) video.push_back(i);
    // Without any video row the first row is given; the list is known not to be empty.
    size_t index = video.empty() ? 0 : video[static_cast<size_t>(Pick(video.size()))];
    const DataChooseItem& item = (*dataChooseBreakCandy)[index];
    std::string prefix = item.stringDataVideo.empty() ? kCandyVideoKey : item.stringDataVideo;
    // A row at position 3 with no key text of its own sets "VideoBreakCandy3" to 1. Reordering the
    // list would therefore make existing saves unlock different rows.
    engine().prefs().SetInt(prefix + std::to_string(index), 1);
    Show(objBreakCandy);
    if (iconCandy) iconCandy->setSprite(item.spriteItem);
    return true;
}

void UIGiftBlindBag::SetUpMusicBoxSkin() {
    Show(objMusicBox);
    // The NEW badge follows the answer of GetRandomLockNew. There is no failure result here, so a
    // missing catalogue shows the card without the badge and does not lead to the star fallback.
    bool unlocked = dataMusicBox && dataMusicBox->GetRandomLockNew(iconMusicBox.get());
    New(unlocked);
}

}  // namespace TobiRK::Minigame::BlindBag
