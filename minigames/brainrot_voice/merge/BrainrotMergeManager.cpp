/*
 * Applies the stored background and piece theme to the scene and decides whether play begins at
 * once or behind the lobby. A theme choice is first parked in themeChange; one of the two change
 * methods later copies it to themeNow and applies it through SetThemeNow. SetThemeNow pushes the
 * row into FruitsManager and the UI images, so it has to run before pieces are built from the
 * theme. Start performs the whole sequence once, reading the choices from the preferences.
 */
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/SoundAll.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/brainrot_voice/merge/FruitsManager.h"
#include "minigames/brainrot_voice/merge/TabBrainrotBG.h"
#include "minigames/brainrot_voice/merge/TabBrainrotThemes.h"
#include "minigames/brainrot_voice/merge/UILobbyBrainrot.h"

namespace Minigame::MergeBrainrot {

engine::Ref<BrainrotMergeManager> BrainrotMergeManager::Ins;

void BrainrotMergeManager::Awake() {
    Ins = this;
}

void BrainrotMergeManager::OnDestroy() {
    // The comparison keeps a dying older instance from clearing Ins after a newer one has taken it
    // over.
    if (Ins.get() == this) Ins.reset();
}

// With three themes, 2 stays 2, while 3 and -1 become 0 with a warning. An empty list also gives
// 0, so callers must test for emptiness before indexing with the result.
int BrainrotMergeManager::ClampTheme(int index) const {
    int n = static_cast<int>(dataBrainrotMerge.fruitCircle.size());
    if (index >= 0 && index < n) return index;
    engine::Log::Warning("Brainrot merge: theme " + std::to_string(index) +
                         " does not exist; theme 0 is used.");
    return 0;
}

int BrainrotMergeManager::GetBGNow() const {
    return engine().prefs().GetInt(dataBrainrotMerge.CurrentBGIndex, 0);
}

int BrainrotMergeManager::GetThemeNow() const {
    return engine().prefs().GetInt(dataBrainrotMerge.CurrentTheme, 0);
}

void BrainrotMergeManager::ChangeBG(int index) {
    // An index outside the list, such as a stored one the data no longer has, falls back to the
    // first background; the next line then covers the empty list, where even 0 is out of range.
    if (index < 0 || index >= static_cast<int>(dataBrainrotMerge.spritesBG.size())) index = 0;
    if (dataBrainrotMerge.spritesBG.empty()) return;
    engine::SpriteRef sprite =
        engine::SpriteLibrary::Of(engine()).Get(dataBrainrotMerge.spritesBG[static_cast<size_t>(index)]);
    for (auto& r : spriteRenderersBG)
        if (r) r->sprite = sprite;
}

// Changes looks and sounds only: pieces already on the board and the queued next piece are left to
// ChangeThemeNow. Each target is optional, so a missing manager, lobby or image skips just its own
// part.
void BrainrotMergeManager::SetThemeNow(int index) {
    if (dataBrainrotMerge.fruitCircle.empty()) return;
    const FruitCircleRow& row = dataBrainrotMerge.fruitCircle[static_cast<size_t>(ClampTheme(index))];
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    FruitsManager* gm = FruitsManager::Ins.get();
    if (gm) {
        gm->theme = row;
        if (gm->imageBox) gm->imageBox->sprite = sprites.Get(row.imageBox);
        if (gm->soundBrainrot) {
            // The clip list is refilled from scratch, otherwise the sounds of the previous theme
            // would stay in it.
            gm->soundBrainrot->audioClips.clear();
            engine::AudioClipLibrary& clips = engine::AudioClipLibrary::Of(engine());
            for (const std::string& name : row.audioClips)
                gm->soundBrainrot->audioClips.push_back(clips.Get(name));
        }
    }
    if (UILobbyBrainrot* lobby = uiLobbyBrainrot.get(); lobby && lobby->ThemeLen() && lobby->ThemeNormal()) {
        bool normal = row.themeMerge == ThemeMergeChange::NORMAL;
        lobby->ThemeLen()->SetActive(!normal);
        lobby->ThemeNormal()->SetActive(normal);
    }
    // Board and both buttons change together or not at all, so a partly wired scene does not show
    // a mix of two themes.
    if (imgBoard && imgBtn_1 && imgBtn_4) {
        imgBoard->setSprite(sprites.Get(row.Board));
        imgBtn_1->setSprite(sprites.Get(row.btn_1));
        imgBtn_4->setSprite(sprites.Get(row.btn_2));
    }
    if (!row.sprites.empty()) {
        for (auto& image : imgTut)
            if (image) image->setSprite(sprites.Get(row.sprites[0]));
        // The merge hint shows the second piece sprite, so a theme with a single sprite leaves
        // this image unchanged.
        if (imgTutMerge && row.sprites.size() > 1) imgTutMerge->setSprite(sprites.Get(row.sprites[1]));
    }
}

// Applies a pending choice during play: after the shared look is set, FruitsManager updates its
// pieces and the next piece from the new row. Does nothing when the choice equals the current
// theme.
void BrainrotMergeManager::ChangeThemeNow() {
    if (themeChange == themeNow) return;
    themeNow = themeChange;
    SetThemeNow(themeNow);
    if (FruitsManager* gm = FruitsManager::Ins.get()) {
        gm->ChangeTheme();
        gm->ChangeFruitNext();
    }
}

// Same as ChangeThemeNow but without touching the pieces, for a moment when the game need not be
// updated.
void BrainrotMergeManager::CheckChangeThemeNow() {
    if (themeChange == themeNow) return;
    themeNow = themeChange;
    SetThemeNow(themeNow);
}

std::string BrainrotMergeManager::GetThemeNowText() const {
    if (dataBrainrotMerge.fruitCircle.empty()) return "";
    // Reads the stored preference, not themeNow, so the name can differ from the applied theme
    // while a choice is pending. An index out of range falls back to 0 without the warning
    // ClampTheme logs.
    int index = GetThemeNow();
    int n = static_cast<int>(dataBrainrotMerge.fruitCircle.size());
    if (index < 0 || index >= n) index = 0;
    return dataBrainrotMerge.fruitCircle[static_cast<size_t>(index)].nameTheme;
}

void BrainrotMergeManager::Start() {
    ChangeBG(GetBGNow());
    // Both fields start equal, so the change methods do nothing until ChangeTheme picks another
    // theme.
    themeNow = themeChange = ClampTheme(GetThemeNow());
    SetThemeNow(themeNow);
    FruitsManager* gm = FruitsManager::Ins.get();
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    // If either manager is missing, this counts as a first visit and the game starts without the
    // lobby.
    bool played = store && core && store->IsFireEventPlayedMinigames(core->CurrentMinigamePlaying);
    if (gm && !gm->isChallenge) {
        gm->isPlayed = played;
        if (!played) {
            // The very first visit starts the game without the lobby.
            gm->SetNewLevel();
            gm->StartGame();
            gm->ChangeFruitNext();
            gm->CheckTxtScore();
            if (uiLobbyBrainrot) uiLobbyBrainrot->isJoinInGame = true;
            ShowUIIngame();
        } else if (UILobbyBrainrot* lobby = uiLobbyBrainrot.get()) {
            lobby->Show(true, true);
            lobby->Init();
            if (lobby->btnBack) lobby->btnBack->gameObject()->SetActive(false);
        }
    }
    // Challenge play has no lobby: its game starts with the game manager.
    CheckNoti();
}

// Switches the screen to play: the lobby's back button, hidden by Start on later visits, becomes
// visible again, and its continue button can be pressed.
void BrainrotMergeManager::ShowUIIngame() {
    if (UILobbyBrainrot* lobby = uiLobbyBrainrot.get()) {
        if (lobby->btnBack) lobby->btnBack->gameObject()->SetActive(true);
        if (lobby->continueButton) lobby->continueButton->setInteractable(true);
    }
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    Pelican::UI::UiController* ui = core ? core->UiController() : nullptr;
    if (ui && ui->uiInGameNormal) ui->uiInGameNormal->Show(false, true);
    if (FruitsManager* gm = FruitsManager::Ins.get()) gm->ShowUIIngameBrainrot();
    CheckNoti();
}

void BrainrotMergeManager::CheckNoti() {
    bool show = false;
    if (tabBrainrotBG)
        show = tabBrainrotBG->HasAnyUnlockableWithTicket();
    else if (tabBrainrotThemes)
        show = tabBrainrotThemes->HasAnyUnlockableWithTicket();
    ShowNoti(show);
}

void BrainrotMergeManager::ShowNoti(bool isShow) {
    for (auto& dot : objNoti)
        if (dot) dot->SetActive(isShow);
}

}  // namespace Minigame::MergeBrainrot
