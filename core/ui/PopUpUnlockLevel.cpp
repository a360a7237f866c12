/*
 * Drives the unlock popup of a single minigame. Init stores which minigame and which lock entry it
 * is about, loads the saved video count and calls ResetUI, which picks the locked or the unlocked
 * layout. A rewarded video raises and saves the count and goes through ResetUI again, so the
 * decision to unlock is made in one place. Opening the minigame is left to the callback given to
 * Init.
 */
#include "core/ui/PopUpUnlockLevel.h"

#include <string>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/gateways/HubGateway.h"
#include "core/kits/ScreenAds.h"
#include "core/ui/EndScreenKit.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Null when the store is missing or holds no level data; the callers check for it.
const Pelican::DataLevel* Records() {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    return store ? store->dataLevel : nullptr;
}

void SetActive(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}

}  // namespace

void PopUpUnlockLevel::Awake() {
    // Binds once, as soon as the buttons are there.
    if (bound_ || (!btnUnlockVideo && !btnOpenGame && !btnClosePopUp)) return;
    // Stops a later call from adding the listeners twice. A button assigned after this point gets
    // no listener, so set them all before the call that binds.
    bound_ = true;
    if (btnUnlockVideo) btnUnlockVideo->onClick.AddListener([this] { OnClickBtnVideo(); });
    if (btnOpenGame) btnOpenGame->onClick.AddListener([this] { OnClickBtnOpenGame(); });
    if (btnClosePopUp) btnClosePopUp->onClick.AddListener([this] { OnClickBtnClose(); });
}

// The pointer refers into the store's list, so it is looked up afresh by each method rather than
// kept in a field.
const Pelican::VideoLevel* PopUpUnlockLevel::Entry() const {
    const Pelican::DataLevel* records = Records();
    if (!records || numListLock < 0 || numListLock >= static_cast<int>(records->ListLevelLock.size()))
        return nullptr;
    return &records->ListLevelLock[static_cast<size_t>(numListLock)];
}

// The two indices are not interchangeable: numLevel is the LEVEL_NAME value and selects the icon
// and name, while listLock selects the entry in ListLevelLock. Both are stored first because Entry
// and ResetUI read the fields.
void PopUpUnlockLevel::Init(int numLevel, int listLock, std::function<void(bool)> onOpen) {
    numChoose = numLevel;
    numListLock = listLock;
    actionOpenNewLevel = std::move(onOpen);
    const Pelican::DataLevel* records = Records();
    // An index without an icon leaves the image as it was.
    if (imgIconLevel && records && numLevel >= 0 && numLevel < static_cast<int>(records->spriteItem.size()))
        imgIconLevel->setSprite(
            engine::SpriteLibrary::Load(records->spriteItem[static_cast<size_t>(numLevel)]));
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    numVideoUnlock = store ? store->GetVideoUnlockLvl(static_cast<LEVEL_NAME>(numChoose)) : 0;
    const Pelican::VideoLevel* entry = Entry();
    int needed = entry ? entry->numVideo : 0;
    if (txtVideo)
        txtVideo->setText("OR WATCH " + std::to_string(needed) + (needed == 1 ? " VIDEO" : " VIDEOS"));
    // Must come after the text above: for an unlocked minigame ChangeUIDone replaces the "OR
    // WATCH" line with the minigame's name.
    ResetUI();
}

void PopUpUnlockLevel::ResetUI() {
    const Pelican::VideoLevel* entry = Entry();
    if (!entry) {
        // Without its entry the price is unknown: the minigame stays locked and no video is offered.
        engine::Log::Error("PopUpUnlockLevel: no video lock entry " + std::to_string(numListLock) + " for " +
                           std::string(ToString(static_cast<LEVEL_NAME>(numChoose))) +
                           "; the minigame stays locked.");
        ChangeUIVideo();
        // Has to follow ChangeUIVideo, which switches this button on.
        SetActive(btnUnlockVideo, false);
        return;
    }
    int needed = entry->numVideo;
    // The level the popup names opens the minigame as well: a player who has reached it is not asked
    // for videos (the level's reward may have been missed, say by leaving while it played).
    bool levelReached =
        entry->numLevelUnlock > 0 && Pelican::HubGateway::Get().DisplayLevel() >= entry->numLevelUnlock;
    // Either route is enough. With 3 videos needed and level 10 as the alternative, 2 videos at
    // level 6 stay locked, while a third video or reaching level 10 unlocks. An entry with
    // numLevelUnlock of 0 has no level route, and one with numVideo of 0 unlocks at once.
    if (numVideoUnlock < needed && !levelReached) {
        ChangeUIVideo();
        return;
    }
    // Saves the unlock as soon as the condition holds, even when ResetUI was merely called from
    // Init, so it does not depend on the player pressing the open button.
    if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
        store->SetUnlockLvl(static_cast<LEVEL_NAME>(numChoose));
    ChangeUIDone();
}

// Also serves the case without an entry, where the needed videos and the level are both shown as
// 0.
void PopUpUnlockLevel::ChangeUIVideo() {
    const Pelican::VideoLevel* entry = Entry();
    int needed = entry ? entry->numVideo : 0;
    int levelUnlock = entry ? entry->numLevelUnlock : 0;
    SetActive(btnUnlockVideo, true);
    SetActive(btnOpenGame, false);
    if (objNewUnlock) objNewUnlock->SetActive(false);
    if (txtLimitLevel) {
        txtLimitLevel->gameObject()->SetActive(true);
        txtLimitLevel->setText("LEVEL " + std::to_string(levelUnlock));
    }
    // Shows watched over needed, for example "2/3".
    if (txtVideoBtn) txtVideoBtn->setText(std::to_string(numVideoUnlock) + "/" + std::to_string(needed));
    int display = Pelican::HubGateway::Get().DisplayLevel();
    if (txtProgress)
        txtProgress->setText("PROGRESS LVL: " + std::to_string(display) + "/" + std::to_string(levelUnlock));
}

// Reverses the visibility set by ChangeUIVideo, so the same popup can switch between the layouts
// in either direction.
void PopUpUnlockLevel::ChangeUIDone() {
    const Pelican::DataLevel* records = Records();
    if (txtVideo && records && numChoose >= 0 && numChoose < static_cast<int>(records->nameGame.size()))
        txtVideo->setText(records->nameGame[static_cast<size_t>(numChoose)]);
    SetActive(btnUnlockVideo, false);
    SetActive(btnOpenGame, true);
    if (objNewUnlock) objNewUnlock->SetActive(true);
    if (txtLimitLevel) txtLimitLevel->gameObject()->SetActive(false);
}

void PopUpUnlockLevel::OnClickBtnVideo() {
    EndScreenKit::Click();
    // The reward callback can run after the popup is destroyed, so it holds a Ref and tests it
    // first.
    engine::Ref<PopUpUnlockLevel> self(this);
    std::string name(ToString(static_cast<LEVEL_NAME>(numChoose)));
    ScreenAds::Reward(
        [self] {
            if (!self) return;
            // The count is raised and saved before ResetUI, which compares it with the price; the
            // saved value is what the next Init starts from.
            self->numVideoUnlock += 1;
            if (Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance())
                store->SetVideoUnlockLvl(static_cast<LEVEL_NAME>(self->numChoose), self->numVideoUnlock);
            self->ResetUI();
            // Hides and shows the popup again after ResetUI, so it reappears with the new count or
            // the unlocked layout.
            self->Show(false, false);
            self->Show(true, true);
        },
        "Unlock_" + name);
}

void PopUpUnlockLevel::OnClickBtnOpenGame() {
    EndScreenKit::Click();
    Show(false, false);
    // The popup is hidden and deactivated before the callback runs, so it is out of the way when
    // the minigame opens.
    gameObject()->SetActive(false);
    if (actionOpenNewLevel) actionOpenNewLevel(false);
}

// Leaves the video count as it is and does not run actionOpenNewLevel; videos already watched stay
// saved.
void PopUpUnlockLevel::OnClickBtnClose() {
    EndScreenKit::Click();
    Show(false, false);
}
