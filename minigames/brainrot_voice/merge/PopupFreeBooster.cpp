/*
 * Offers one free booster while game time is stopped. Opening the popup picks the booster and
 * freezes the time scale; the pick stays in typeBooster until the claim hands it to the fruits
 * manager, closes the popup and asks for an ad. The show counter steers the choice and rises with
 * each real opening.
 */
#include "minigames/brainrot_voice/merge/PopupFreeBooster.h"

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/UIBoosterFruits.h"
#include "services/ads/AdManager.h"
#include "services/ads/NativeAdsMananger.h"
#include "services/ads/PelicanAdManager.h"

namespace Minigame::MergeBrainrot {

std::string PopupFreeBooster::BoosterName(TypeBooster type) {
    switch (type) {
        case TypeBooster::Delete_Fruit_Small:
            return "REMOVE SMALL";
        case TypeBooster::Delete_Fruit_Only_1:
            return "REMOVE ONE";
        case TypeBooster::Shake_Box:
            return "SHAKE BOX";
        case TypeBooster::UpSize_Fruit:
            return "UPGRADE";
    }
    return "";
}

// The flag keeps a repeated Start from adding a second listener, which would run one click's claim
// twice. Without a button it stays false, so a later Start can still bind.
void PopupFreeBooster::Start() {
    if (!bound_ && btnClaim) {
        bound_ = true;
        btnClaim->onClick.AddListener([this] { OnClaim(); });
    }
}

void PopupFreeBooster::Show(bool isShown, bool isShowAni) {
    // The board stands still while the popup is open, so it opens and closes without its tweens.
    (void)isShowAni;
    // Read before the base call changes it: a repeated Show(true) must not draw another booster or
    // advance numberShow.
    bool wasShown = IsShow();
    UICanvas::Show(isShown, false);
    if (isShown && !wasShown) {
        SetUp();
    } else if (!isShown) {
        // However it is closed, the board runs again.
        engine().time().timeScale = 1.0f;
    }
}

void PopupFreeBooster::SetUp() {
    engine().time().timeScale = 0.0f;
    // The counter still holds the number of earlier openings here, so 0 is the first show and 5
    // the sixth. Holding the shake (value 2) back until then relies on Range leaving out its upper
    // bound.
    if (numberShow == 0)
        typeBooster = TypeBooster::UpSize_Fruit;
    else if (numberShow < 5)
        typeBooster = static_cast<TypeBooster>(engine().random().Range(0, 2));
    else
        typeBooster = static_cast<TypeBooster>(engine().random().Range(0, 3));
    ++numberShow;
    auto at = static_cast<size_t>(typeBooster);
    // Icons are indexed by the enum's value; if the list is too short, the previous picture stays.
    if (iconBooster && at < listSpriteBooster.size())
        iconBooster->setSprite(engine::SpriteLibrary::Of(engine()).Get(listSpriteBooster[at]));
    if (txtBooster) txtBooster->setText(BoosterName(typeBooster));
}

void PopupFreeBooster::OnClaim() {
    Pelican::SoundManager::PlayClick();
    // Time has to run before the booster is applied, so that nothing it starts begins on a frozen
    // clock.
    engine().time().timeScale = 1.0f;
    FruitsManager* gm = FruitsManager::Ins.get();
    // With no manager or a finished game the booster is skipped, yet the popup still closes and
    // the ad request still goes out.
    if (gm && !gm->isDoneGame) {
        UIBoosterFruits* bar = gm->uiBooster.get();
        // Called when no piece suits the booster; the offer is used up all the same.
        auto nothing = [bar] {
            if (bar) bar->ShowNoFruits();
        };
        switch (typeBooster) {
            case TypeBooster::Delete_Fruit_Small:
                if (gm->HasSmallPieces())
                    gm->DeleteAllFruitSizeSmall();
                else
                    nothing();
                break;
            case TypeBooster::Delete_Fruit_Only_1:
                // The flag tells the selection what to do with the chosen piece: true removes it,
                // false upgrades it.
                if (gm->HasPiecesToRemove())
                    gm->StartSelection(true);
                else
                    nothing();
                break;
            case TypeBooster::UpSize_Fruit:
                if (gm->HasPiecesToUpgrade())
                    gm->StartSelection(false);
                else
                    nothing();
                break;
            // Unlike the other boosters, the shake runs without checking for pieces first.
            case TypeBooster::Shake_Box:
                gm->RotateVibra();
                if (gm->objUIBooster) gm->objUIBooster->SetActive(false);
                break;
        }
    }
    Show(false, true);
    const std::string placement = "inter_brainrot_ingame";
    Pelican::NativeAdsMananger* native = Pelican::NativeAdsMananger::Instance();
    // The interstitial is only a fallback, for when there is no native ad manager or its ShowAds
    // returns false.
    if (!native || !native->ShowAds(placement, Pelican::PlacementAdsNative::NATIVE_INTER))
        if (Pelican::AdManager* ads = Pelican::AdManager::Instance())
            ads->ShowAd(placement, AdEnums::ShowType::INTERSTITIAL);
    // Runs on every claim, whether or not an ad was shown.
    Pelican::PelicanAdManager::ResetCappingMinigameMerge();
}

}  // namespace Minigame::MergeBrainrot
