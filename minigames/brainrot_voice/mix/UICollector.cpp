/*
 * Builds the grid of pictures in the collection book and answers taps on it. The first
 * ShowCollector creates the entries through GenerateIcons; later ones only refresh which are
 * unlocked. An entry keeps its index and which list it came from, and the player data is asked
 * with that pair. A tap goes from ButtonCollector::OnClick back to the book, which shows either
 * the hint or the detail, voice and selection mark. Closing is reported to the mix screen through
 * MergeMixManager.
 */
#include "minigames/brainrot_voice/mix/UICollector.h"

#include <algorithm>

#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/mix/MergeMixManager.h"
#include "minigames/brainrot_voice/mix/PlayerData.h"
#include "minigames/brainrot_voice/mix/StarDisplay.h"
#include "minigames/brainrot_voice/mix/UIBrainrotMix.h"

namespace TobiRK::Minigame::BrainrotMix {

// Meant to run once on a fresh entry, as GenerateIcons does: another call would add a second click
// listener and handle each tap twice.
void ButtonCollector::Setup(const IconData& data, int id, bool fusion, const std::string& bg,
                            UICollector* collector, bool isUnlocked) {
    iconData = data;
    iconId = id;
    isFusion = fusion;
    uiCollector = collector;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    if (iconImage) iconImage->setSprite(sprites.Get(data.sprite));
    if (backgroundImage) backgroundImage->setSprite(sprites.Get(bg));
    SetUnlockState(isUnlocked);
    if (button) button->onClick.AddListener([this] { OnClick(); });
}

void ButtonCollector::SetUnlockState(bool isUnlocked) {
    unlocked = isUnlocked;
    if (iconImage) iconImage->color = isUnlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
}

void ButtonCollector::SetSelected(bool selected) {
    if (selectedEffect) selectedEffect->SetActive(selected);
}

void ButtonCollector::OnClick() {
    UICollector* book = uiCollector.get();
    if (!book) return;
    Pelican::SoundManager::PlayClick();
    // A locked entry stops here, so the detail and the selection mark stay on the last unlocked
    // entry tapped.
    if (!unlocked) {
        book->ShowUnlockHint(true);
        return;
    }
    book->ShowUnlockHint(false);
    book->ShowDetail(iconData);
    book->HandleSelection(this);
}

void UICollector::Start() {
    // The flag is set only once there is a button to bind, so a call without one leaves the
    // binding to a later call.
    if (!bound_ && closeButton) {
        bound_ = true;
        closeButton->onClick.AddListener([this] { HideCollector(); });
    }
}

// Ids are indexes into two separate lists, so fusion 0 and brainrot 0 are different results and
// the flag tells them apart. Without player data everything reads as locked.
bool UICollector::IsUnlocked(int id, bool fusion) const {
    if (!playerData) return false;
    return fusion ? playerData->IsUnlockBrainrotFusion(id) : playerData->IsUnlockBrainrot(id);
}

void UICollector::ShowUnlockHint(bool isShow) {
    if (objUnlockHint) objUnlockHint->SetActive(isShow);
}

void UICollector::ShowCollector() {
    if (collectorPanel) {
        collectorPanel->SetActive(true);
        if (auto* rt = collectorPanel->GetComponent<engine::RectTransform>()) {
            // Put back to -300 at each opening, so the slide up to 0 starts from the same place
            // wherever the last one ended.
            rt->setAnchoredPosition({0, -300});
            engine::Tweens::DOAnchorPosY(rt, 0, 0.3f).SetEase(engine::Ease::OutQuad);
        }
    }
    if (!hasGeneratedIcons)
        GenerateIcons();
    else
        UpdateIconStates();
    ShowUnlockHint(false);
}

void UICollector::HideCollector() {
    if (collectorPanel) collectorPanel->SetActive(false);
    ShowUnlockHint(false);
    Pelican::SoundManager::PlayClick();
    MergeMixManager* m = MergeMixManager::Ins.get();
    if (m && m->uiBrainrotMix) m->uiBrainrotMix->OnCollectorClosed();
}

void UICollector::GenerateIcons() {
    for (auto& r : currentButtons)
        if (r) engine().Destroy(r->gameObject());
    currentButtons.clear();
    struct Entry {
        const IconData* data;
        int id;
        bool fusion;
    };
    std::vector<Entry> entries;
    // Fusions go in first and the sort below is stable, so they win ties: fusion 3, brainrot 3 and
    // brainrot 5 come out as brainrot 5, fusion 3, brainrot 3.
    for (size_t i = 0; i < brainrotMixData.iconFusionBrainrot.size(); ++i)
        entries.push_back({&brainrotMixData.iconFusionBrainrot[i], static_cast<int>(i), true});
    for (size_t i = 0; i < brainrotMixData.iconBrainrot.size(); ++i)
        entries.push_back({&brainrotMixData.iconBrainrot[i], static_cast<int>(i), false});
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return static_cast<int>(a.data->levelMerge) > static_cast<int>(b.data->levelMerge);
    });
    int n = 0;
    for (const Entry& e : entries) {
        if (!entryTemplate) break;
        ButtonCollector* entry = entryTemplate(contentParent.get());
        if (!entry) continue;
        const auto& bgs = brainrotMixData.bgCollector;
        std::string bg;
        if (!bgs.empty()) {
            // Level 1 takes index 0, and the clamp catches levels outside the list: with 4
            // backgrounds, level 6 takes index 3 and level 0 takes index 0.
            int at =
                std::clamp(static_cast<int>(e.data->levelMerge) - 1, 0, static_cast<int>(bgs.size()) - 1);
            bg = bgs[static_cast<size_t>(at)];
        }
        entry->Setup(*e.data, e.id, e.fusion, bg, this, IsUnlocked(e.id, e.fusion));
        entry->SetSelected(false);
        if (auto* rt = entry->gameObject()->GetComponent<engine::RectTransform>()) {
            // n counts the entries really made, so a failed one leaves no gap. For n = 5 the entry
            // is in column 1, row 1, at (-115, -350).
            constexpr int kColumns = 4;
            rt->setAnchoredPosition({-345.0f + 230.0f * static_cast<float>(n % kColumns),
                                     -120.0f - 230.0f * static_cast<float>(n / kColumns)});
        }
        ++n;
        currentButtons.emplace_back(entry);
    }
    // Adding 3 rounds the row count up: 9 entries need (9 + 3) / 4 = 3 rows, so the content is 40
    // + 690 = 730 high.
    if (contentParent)
        if (auto* rt = contentParent->GetComponent<engine::RectTransform>())
            rt->setSizeDelta({rt->sizeDelta().x, 40.0f + 230.0f * static_cast<float>((n + 3) / 4)});
    hasGeneratedIcons = true;
}

void UICollector::UpdateIconStates() {
    for (auto& r : currentButtons)
        if (ButtonCollector* b = r.get()) b->SetUnlockState(IsUnlocked(b->iconId, b->isFusion));
}

void UICollector::ShowDetail(const IconData& data) {
    int stars = static_cast<int>(data.levelMerge);
    if (starDisplay) {
        starDisplay->ShowStarNoAnim(stars);
        engine::Tweens::DOPunchScale(starDisplay->transform(), {0.1f, 0.1f, 0}, 0.4f);
    }
    if (detailImage) {
        detailImage->setSprite(engine::SpriteLibrary::Of(engine()).Get(data.sprite));
        detailImage->color = engine::Color(1, 1, 1, 1);
        detailImage->gameObject()->SetActive(true);
        engine::Tweens::DOPunchScale(detailImage->transform(), {0.15f, 0.15f, 0}, 0.4f);
    }
    if (detailNameText) detailNameText->setText(ShownName(data.sprite));
    MergeMixManager* m = MergeMixManager::Ins.get();
    // The playing sound is stopped first so that two quick taps don't overlap their voices; an
    // entry without a clip leaves it playing.
    if (!data.audioClip.empty() && m && m->soundAll) {
        m->soundAll->StopFxSound();
        m->soundAll->PlayFxSound(engine::AudioClipLibrary::Of(engine()).Get(data.audioClip));
    }
}

void UICollector::HandleSelection(ButtonCollector* selectedButton) {
    for (auto& r : currentButtons)
        if (ButtonCollector* b = r.get()) b->SetSelected(b == selectedButton);
}

}  // namespace TobiRK::Minigame::BrainrotMix
