/*
 * Dresses the end screen according to the rarity of the current merge result, which is read afresh
 * from MergeMixManager each time. TurnOnUIEnd shows the screen with the black hole effect,
 * SpawnFxBeauty swaps that for the beauty effect, and ShowStarDisplay starts the star count. Both
 * effects come from Spawn and hang under pointDadFx, one of each kind at a time.
 */
#include "minigames/brainrot_voice/mix/UIEndMix.h"

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "hub/currency/CurrencyManager.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "minigames/brainrot_voice/mix/StarDisplay.h"
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"
#include "services/ads/PelicanAdManager.h"

namespace TobiRK::Minigame::BrainrotMix {

void UIEndMix::Start() {
    if (bound_) return;
    bound_ = true;
    if (btnReplay) btnReplay->onClick.AddListener([this] { OnReplay(); });
    if (btnBack) btnBack->onClick.AddListener([this] { OnBack(); });
}

// Gives 0 when there is no manager or no result yet, which Spawn turns into no effect.
int UIEndMix::Rarity() const {
    MergeMixManager* m = MergeMixManager::Ins.get();
    const IconData* result = m ? m->Result() : nullptr;
    return result ? static_cast<int>(result->levelMerge) : 0;
}

engine::SceneObject* UIEndMix::Spawn(const std::vector<std::pair<std::string, engine::Color>>& list,
                                     const char* name) {
    int rarity = Rarity();
    // A rarity outside the effect lists has no effect.
    if (rarity < 1 || rarity > static_cast<int>(list.size()) || !pointDadFx) return nullptr;
    // Rarities count from 1 and the list from 0, so rarity 3 uses entry 2.
    const auto& [sprite, tint] = list[static_cast<size_t>(rarity - 1)];
    engine::Image* fx = engine::UiFactory::AddImage(
        pointDadFx.get(), name, engine::UiPlacement::Center({0, 0}, {760, 760}), sprite, tint);
    // The picture is 760 by 760, large enough to cover buttons, so it must not catch their taps.
    fx->raycastTarget = false;
    return fx->gameObject();
}

void UIEndMix::TurnOnUIEnd() {
    gameObject()->SetActive(true);
    if (objBGMerge) objBGMerge->SetActive(true);
    if (fxHole) engine().Destroy(fxHole.get());
    fxHole = Spawn(objFxBlackHole, "FxBlackHole");
}

void UIEndMix::SpawnFxBeauty() {
    if (fxHole) engine().Destroy(fxHole.get());
    // Cleared by hand because no new hole takes its place here, unlike fxBeauty, which is assigned
    // again below.
    fxHole.reset();
    if (fxBeauty) engine().Destroy(fxBeauty.get());
    fxBeauty = Spawn(objFxBGBeauty, "FxBeauty");
}

void UIEndMix::ShowStarDisplay() {
    if (starDisplay) starDisplay->ShowStars(Rarity());
}

void UIEndMix::OnReplay() {
    if (auto* currency = Quillo::Minigame::LobbyDecoration::CurrencyManager::Instance())
        currency->CloseRightSide();
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->StopFxSound2();
    Pelican::SoundManager::PlayClick();
    // Only a static call follows the reload request, so nothing after it depends on this screen
    // still being there.
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->LoadLevelReplay();
    Pelican::PelicanAdManager::ShowInterstitialGameBrainrotMix("inter_brainrot_mix_replay");
}

void UIEndMix::OnBack() {
    MergeMixManager* m = MergeMixManager::Ins.get();
    if (m && m->uiBrainrotMix) m->uiBrainrotMix->OnBackMerge2();
}

}  // namespace TobiRK::Minigame::BrainrotMix
