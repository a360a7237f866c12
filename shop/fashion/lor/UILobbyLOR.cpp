/*
 * Sends the player from the lobby to the wardrobe or to the battle search. Each click handler
 * hides the main fashion screen, opens its target, marks its hint as seen in the preferences, and
 * then reports the sub mode to the game manager and analytics. Show reads the same preference keys
 * to decide which hint to display.
 */
#include "shop/fashion/lor/UILobbyLOR.h"

#include "core/LevelName.h"
#include "core/TypeLevelName.h"
#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/BattleEvents.h"
#include "shop/fashion/lor/LevelManagerLOR.h"

namespace Pelican::LeftOrRight {

void UILobbyLOR::Start() {
    if (btnDressUp) btnDressUp->onClick.AddListener([this] { OnClickDressUp(); });
    if (btnBattle) btnBattle->onClick.AddListener([this] { OnClickBattle(); });
}

void UILobbyLOR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // The base class must handle hiding too, but music and hints belong to showing only.
    if (!isShown) return;
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlayLobbyMusic();
    bool dressSeen = engine().prefs().GetInt(KEY_TUT_DRESSUP, 0) == 1;
    bool battleSeen = engine().prefs().GetInt(KEY_TUT_BATTLE, 0) == 1;
    if (objTutDressUp) objTutDressUp->SetActive(!dressSeen);
    // Hints come one at a time. With neither key set the dress-up hint shows, once dress-up is
    // seen the battle hint follows, and with both seen there is none.
    if (objTutBattle) objTutBattle->SetActive(dressSeen && !battleSeen);
}

void UILobbyLOR::OnClickDressUp() {
    SoundManagerFashion::Click();
    if (mainFashion) mainFashion->Show(false, true);
    if (openWardrobe) openWardrobe();
    if (objTutDressUp) objTutDressUp->SetActive(false);
    engine().prefs().SetInt(KEY_TUT_DRESSUP, 1);
    GameManager* gm = GameManager::Instance();
    // Without a game manager the label falls back to the fashion level, so analytics still gets a
    // usable sub mode.
    LEVEL_NAME level = gm ? gm->CurrentMinigamePlaying : LEVEL_NAME::LVL_FASHION_MAGIC;
    std::string subMode = TypeLevelName::Label(level) + "_dress_up";
    if (gm) gm->SetCurrentSubModePlaying(subMode);
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // The stored level counts from zero and the report from one: 0 is logged as 1. The saturated
    // add keeps the largest value from wrapping around.
    if (SDKManager* sdk = SDKManager::Instance(); sdk && data)
        sdk->LogStartWithTheme(engine::AddSaturated(data->GetLevelDressUp(), 1), subMode,
                               std::string(ToString(data->GetGender())));
}

void UILobbyLOR::OnClickBattle() {
    SoundManagerFashion::Click();
    if (mainFashion) mainFashion->Show(false, true);
    // Set before the search screen opens, because showing that screen starts the search
    // immediately.
    if (LevelManagerLOR* lor = LevelManagerLOR::Instance()) lor->SetGameModeLOR(GameModeLOR::Battle);
    if (matchMaking) matchMaking->Show(true, true);
    GameManager* gm = GameManager::Instance();
    if (gm && gm->UiController() && gm->UiController()->uiInGameNormal)
        gm->UiController()->uiInGameNormal->Show(false, true);
    if (objTutBattle) objTutBattle->SetActive(false);
    engine().prefs().SetInt(KEY_TUT_BATTLE, 1);
    std::string mode = BattleGameMode();
    if (gm) gm->SetCurrentSubModePlaying(mode);
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    // A missing level manager counts as level 0, which is reported as 1.
    if (SDKManager* sdk = SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(lor ? lor->LevelLOR() : 0, 1), mode);
}

}  // namespace Pelican::LeftOrRight
