/*
 * Turns a press on a theme button into a theme change on the tile spawner, a highlight and an
 * analytics entry. SetUp gives the button its theme index and hooks the click once; the click runs
 * SelectTheme. While enabled, each button listens to a static choose event that turns its
 * background white, so the buttons need no references to one another.
 */
#include "minigames/board_arcade/onet/OnetSelectThemeButton.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/TileSpawner.h"
#include "minigames/board_arcade/onet/UIChooseThemeOnet.h"
#include "services/analytics/GameService.h"
#include "services/analytics/runtime/helpers/SelectContentHelper.h"

namespace Onet {

void OnetSelectThemeButton::Awake() {
    if (!chooseThemeButton) chooseThemeButton = GetComponent<engine::Button>();
}

void OnetSelectThemeButton::OnEnable() {
    token_ = UIChooseThemeOnet::OnChooseTheme.Add([this] { ResetChosen(); });
}

// The listener captures a raw this, so it must be removed here before the component can go away.
void OnetSelectThemeButton::OnDisable() {
    UIChooseThemeOnet::OnChooseTheme.Remove(token_);
}

void OnetSelectThemeButton::SetUp(int themeIndex) {
    themeType = themeIndex;
    // A repeated SetUp only changes themeType: the listener reads it at click time, and a second
    // listener would select twice per press.
    if (wired_ || !chooseThemeButton) return;
    wired_ = true;
    chooseThemeButton->onClick.AddListener([this] { SelectTheme(); });
}

void OnetSelectThemeButton::ResetChosen() {
    if (engine::Image* bg = backGround.get()) bg->color = engine::Color::white();
}

void OnetSelectThemeButton::SelectTheme() {
    // The event must come first: this button hears it too, and its own reset would wipe out a
    // highlight painted earlier.
    UIChooseThemeOnet::CallOnChooseTheme();
    TileSpawner* spawner = tileSpawner.get();
    if (classic) {
        if (spawner) {
            spawner->currentTheme = static_cast<ThemeType>(themeType);
            spawner->ApplyTheme(themeType);
        }
    } else if (spawner) {
        spawner->SetTheme(themeType, isPlaySound);
    }
    if (engine::Image* bg = backGround.get()) bg->color = kChosen;
    if (classic && isPlaySound)
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    if (!GameService::Instantiated()) return;
    if (GameService* service = GameService::Instance())
        if (auto* hub = service->AnalyticService()) {
            const OnetMode& mode = classic ? OnetMode::Classic() : OnetMode::Level();
            Corvid::Analytics::Runtime::Helpers::SelectContentHelper::LogSelectContent(
                *hub, mode.themeContentPrefix + std::to_string(themeType), "skin_select", "");
        }
}

}  // namespace Onet
