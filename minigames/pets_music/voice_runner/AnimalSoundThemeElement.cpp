/*
 * Turns a button click into a change of the runner's theme. Select either spends the one free
 * change or asks for a rewarded video, and both routes end in SendReward, which hands targetMode
 * to the stage. The stored key kFreeUsedKey decides both the route and whether the badge shows.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundThemeElement.h"

#include "core/gateways/AnalyticsGateway.h"
#include "core/kits/ScreenAds.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "minigames/pets_music/voice_runner/AnimalSoundStageControl.h"
#include "minigames/pets_music/voice_runner/AnimalSoundThemeSelect.h"

namespace Minigame::KirPA {

void AnimalSoundThemeElement::Start() {
    if (button) {
        engine::Ref<AnimalSoundThemeElement> self = this;
        button->onClick.AddListener([self] {
            if (self) self->Select();
        });
    }
    ShowBadge();
}

void AnimalSoundThemeElement::ShowBadge() {
    if (adsIcon) adsIcon->gameObject()->SetActive(engine().prefs().HasKey(kFreeUsedKey));
}

void AnimalSoundThemeElement::SetUp(ASGameMode mode, const std::string& sprite) {
    targetMode = mode;
    if (iconDisplay) iconDisplay->setSprite(engine::SpriteLibrary::Load(sprite));
}

// Only the presence of the key counts, not its value, so the one free change is shared by all
// elements that use this key.
void AnimalSoundThemeElement::Select() {
    if (engine().prefs().HasKey(kFreeUsedKey)) {
        engine::Ref<AnimalSoundThemeElement> self = this;
        ScreenAds::Reward(
            [self] {
                if (self) self->SendReward();
            },
            AnimalSoundThemeSelect::kVideoPlacement);
        return;
    }
    engine().prefs().SetInt(kFreeUsedKey, 1);
    SendReward();
    ShowBadge();
}

// Without a stage the switch is skipped, but the event is still logged.
void AnimalSoundThemeElement::SendReward() {
    if (AnimalSoundStageControl* stage = AnimalSoundStageControl::Instance.get())
        stage->SwitchGameMode(targetMode);
    Pelican::AnalyticsGateway::Get().LogEventByName(std::string("AS_choose_").append(ToString(targetMode)));
}

}  // namespace Minigame::KirPA
