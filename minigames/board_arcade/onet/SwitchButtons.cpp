/*
 * Keeps two switch buttons in step with the AudioManager's sound and music states. A toggle only
 * asks the AudioManager for the opposite state; the sprite is repainted by the change event, so a
 * change made elsewhere shows here too. Both classes follow the same pattern and differ only in
 * the switch they handle.
 */
#include "minigames/board_arcade/onet/SwitchButtons.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/AudioManager.h"

namespace Onet {

namespace {
void ShowSprite(engine::Engine& engine, engine::Image* image, const std::string& sprite) {
    if (image) image->setSprite(engine::SpriteLibrary::Of(engine).Get(sprite));
}
}  // namespace

void SoundButton::OnEnable() {
    // The handler captures this, so OnDisable has to remove it by its token before the component
    // goes away.
    AudioManager::SoundStateChanged handler = [this](bool on) { UpdateButtonSprite(on); };
    token_ = AudioManager::OnSoundStateChanged.Add(std::move(handler));
}
void SoundButton::OnDisable() {
    AudioManager::OnSoundStateChanged.Remove(token_);
}
void SoundButton::Start() {
    // An image assigned beforehand is kept; the lookup only fills an empty reference.
    if (!imageComponent) imageComponent = GetComponent<engine::Image>();
    AudioManager* audio = AudioManager::Instance();
    // The event reports changes only, so the first sprite is read from the current state; with no
    // AudioManager it shows as on.
    UpdateButtonSprite(!audio || audio->IsSoundOn());
}
void SoundButton::ToggleSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetSound(!audio->isSoundOn);
}
void SoundButton::UpdateButtonSprite(bool on) {
    ShowSprite(engine(), imageComponent.get(), on ? soundOnSprite : soundOffSprite);
}

void MusicButton::OnEnable() {
    AudioManager::MusicStateChanged handler = [this](bool on) { UpdateButtonSprite(on); };
    token_ = AudioManager::OnMusicStateChanged.Add(std::move(handler));
}
void MusicButton::OnDisable() {
    AudioManager::OnMusicStateChanged.Remove(token_);
}
void MusicButton::Start() {
    if (!imageComponent) imageComponent = GetComponent<engine::Image>();
    AudioManager* audio = AudioManager::Instance();
    UpdateButtonSprite(!audio || audio->IsMusicOn());
}
void MusicButton::ToggleMusic() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusic(!audio->isMusicOn);
}
void MusicButton::UpdateButtonSprite(bool on) {
    ShowSprite(engine(), imageComponent.get(), on ? musicOnSprite : musicOffSprite);
}

}  // namespace Onet
