/*
 * Keeps the face puzzle's on-screen controls in step with the game and passes button presses on.
 * Play goes to the FacePuzzleManager, while back reloads the level and asks for an interstitial. A
 * heart's only state is its look: Break writes it as colour and scale, and HeartsLeft reads the
 * scale back. Hearts start hidden in Bind, come up whole in ShowUIIngame and are then only broken
 * by UpdateHeart.
 */
#include "minigames/pets_music/face_puzzle/FacePuzzleUIControl.h"

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Minigame::KirPA {

namespace {
void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
// A broken heart shows a dark, smaller heart.
void Break(engine::SceneObject* heart, bool broken) {
    if (!heart) return;
    if (auto* image = heart->GetComponent<engine::Image>())
        image->color = broken ? engine::Color(0.3f, 0.3f, 0.35f, 1) : engine::Color(0.95f, 0.25f, 0.35f, 1);
    heart->transform()->setLocalScale(broken ? engine::Vector3{0.7f, 0.7f, 1} : engine::Vector3{1, 1, 1});
}
}  // namespace

void FacePuzzleUIControl::Bind() {
    engine::Ref<FacePuzzleUIControl> self = this;
    if (playBtn)
        playBtn->onClick.AddListener([self] {
            if (self) self->Play();
        });
    if (backBtn)
        backBtn->onClick.AddListener([self] {
            if (self) self->SelectMode();
        });
    for (auto& heart : heartDisplay)
        if (heart) heart->SetActive(false);
}

void FacePuzzleUIControl::SetLevel(int level) {
    // Any negative level is the selfie mode, so -1 reads "SELFIE" while 0 reads "LEVEL 0".
    if (levelDisplay)
        levelDisplay->setText(level < 0 ? std::string("SELFIE") : "LEVEL " + std::to_string(level));
}

void FacePuzzleUIControl::SetDifficulty(FacePuzzleManager::Difficulty difficulty) {
    // A difficulty without an entry leaves the previous text and colour in place.
    auto found = difficultyDisplayData.find(difficulty);
    if (!difficultyDisplay || found == difficultyDisplayData.end()) return;
    difficultyDisplay->setText(found->second.text);
    difficultyDisplay->color = found->second.color;
}

void FacePuzzleUIControl::UpdateHeart(int count) {
    // Breaks hearts from index count to the end. With two hearts, count 1 breaks only the second,
    // and 0 or less breaks both. It never mends one, so a higher count later changes nothing.
    for (size_t i = static_cast<size_t>(count < 0 ? 0 : count); i < heartDisplay.size(); ++i)
        Break(heartDisplay[i].get(), true);
}

int FacePuzzleUIControl::HeartsLeft() const {
    int left = 0;
    // 0.9 lies between the broken scale 0.7 and the whole scale 1, so changing either scale in
    // Break must keep them on opposite sides of it.
    for (const auto& heart : heartDisplay)
        if (heart && heart->transform()->localScale().x > 0.9f) ++left;
    return left;
}

void FacePuzzleUIControl::HideUI() {
    Show(backBtn.get(), false);
    Show(levelDisplay.get(), false);
    Show(difficultyDisplay.get(), false);
    for (auto& heart : heartDisplay)
        if (heart) heart->SetActive(false);
}

void FacePuzzleUIControl::ShowUIIngame() {
    for (auto& heart : heartDisplay)
        if (heart) {
            // Broken looks survive hiding, so each heart is mended as it is shown.
            heart->SetActive(true);
            Break(heart.get(), false);
        }
    Show(playBtn.get(), false);
}

void FacePuzzleUIControl::ShowWarning(bool show) {
    Show(camWarning.get(), show);
}

void FacePuzzleUIControl::SelectMode() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (!gm) return;
    gm->isPlaying = 0;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) {
        sound->StopFxSound2();
        sound->PlaySoundButton();
    }
    gm->LoadLevelReplay();
    ScreenAds::Interstitial("it_home_{0}");
}

void FacePuzzleUIControl::Play() {
    // The click sounds even when no manager exists to start the game.
    if (FacePuzzleManager* manager = FacePuzzleManager::Instance.get()) manager->Play();
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace Minigame::KirPA
