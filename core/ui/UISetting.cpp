/*
 * Connects the music, sound and vibration switches to the player's stored settings. Setup binds
 * the buttons once and draws the stored state through RestoreSettings. Each toggle reads the
 * stored value, flips it, redraws the label and background, saves it and then passes it to the
 * part of the game that obeys it. Without a store the toggles do nothing.
 */
#include "core/ui/UISetting.h"

#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/sdk/platform/AndroidBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace Pelican::UI {

void UISetting::Setup() {
    // Makes repeated calls harmless: a second listener on a switch would flip it straight back on
    // the same tap.
    if (isSetup_) return;
    isSetup_ = true;
    // The listeners hold a Ref rather than this, and test it, in case a click arrives after the
    // screen has gone.
    engine::Ref<UISetting> self = this;
    if (btnMusic)
        btnMusic->onClick.AddListener([self] {
            if (self) self->ToggleMusic();
        });
    if (btnSound)
        btnSound->onClick.AddListener([self] {
            if (self) self->ToggleSound();
        });
    if (btnVibration)
        btnVibration->onClick.AddListener([self] {
            if (self) self->ToggleVibration();
        });
    RestoreSettings();
}

void UISetting::ApplyLook(engine::Text* label, engine::Image* background, bool isOn) {
    // Index 0 is the on look and 1 the off look, in both the fonts and the backgrounds. A list
    // without that entry leaves its part unchanged, while the label text is still set.
    size_t look = isOn ? 0 : 1;
    if (label) {
        label->setText(isOn ? "ON" : "OFF");
        if (look < matTextOnOff.size()) label->font = matTextOnOff[look];
    }
    if (background && look < spriteBackground.size())
        background->setSprite(engine::SpriteLibrary::Load(spriteBackground[look]));
}

// Only redraws: it neither saves anything nor passes the values on to sound or vibration. The
// toggles do that.
void UISetting::RestoreSettings() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    ApplyLook(txtMusic.get(), imgMusic.get(), store->GetMusicSetting());
    ApplyLook(txtSound.get(), imgSound.get(), store->GetSoundSetting());
    ApplyLook(txtVibro.get(), imgVibro.get(), store->GetVibrationSetting());
}

void UISetting::ToggleMusic() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    // The new state comes from the store and not from what the label shows, so the two can't drift
    // apart over several taps.
    bool on = !store->GetMusicSetting();
    ApplyLook(txtMusic.get(), imgMusic.get(), on);
    store->SetMusicSetting(on);
    Pelican::SoundManager::PlayClick();
    if (auto* sound = SoundManager::Instance()) sound->SettingMusic(on);
}

void UISetting::ToggleSound() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    bool on = !store->GetSoundSetting();
    ApplyLook(txtSound.get(), imgSound.get(), on);
    store->SetSoundSetting(on);
    // The click is requested after the new value is saved but before SettingFxSound passes it to
    // the sound manager.
    Pelican::SoundManager::PlayClick();
    if (auto* sound = SoundManager::Instance()) sound->SettingFxSound(on);
}

void UISetting::ToggleVibration() {
    auto* store = PlayerDataManager::Instance();
    if (!store) return;
    bool on = !store->GetVibrationSetting();
    ApplyLook(txtVibro.get(), imgVibro.get(), on);
    store->SetVibrationSetting(on);
    Pelican::SoundManager::PlayClick();
    // Vibration has no manager call like the other two; its live state is this flag on the game
    // manager.
    if (auto* gm = GameManager::Instance()) gm->isVibration = on;
}

void UISetting::Open() {
    Show(true, true);
    Pelican::SoundManager::PlayClick();
}

void UISetting::Close() {
    // Closing by button takes the same route as the back key, so behaviour added to OnBackPressed
    // applies to both.
    OnBackPressed();
    Pelican::SoundManager::PlayClick();
}

void UISetting::Rate() {
    engine().System<engine::PlatformServices>().android().CallStatic("android.content.Intent",
                                                                     "startActivity", {storeLink});
}

}  // namespace Pelican::UI
