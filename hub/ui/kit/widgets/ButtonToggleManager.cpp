/*
 * Runs a tab bar in which one page is open at a time. A click leads to TogglePanel, which closes
 * every tab through DeactivateAllPanels and then opens the chosen one; both hand the height change
 * to SetHeight, which animates it. The tweenHeight and tmpHeight lists hold one running tween and
 * one current height per tab, so each tab animates independently of the others.
 */
#include "hub/ui/kit/widgets/ButtonToggleManager.h"

#include <algorithm>
#include <string>

#include "core/sound/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Lists of unequal length: the tabs are those that have both a button and a page, at most kMaxTabs.
int ButtonToggleManager::TabCount() const {
    // With 4 buttons and 5 pages this gives min(4, 5, 3) = 3.
    return static_cast<int>(std::min({buttonsTab.size(), panels.size(), static_cast<size_t>(kMaxTabs)}));
}

void ButtonToggleManager::Start() {
    tweenHeight.assign(kMaxTabs, engine::TweenHandle());
    tmpHeight.assign(kMaxTabs, 0.0f);
    if (std::min(buttonsTab.size(), panels.size()) > static_cast<size_t>(kMaxTabs)) {
        std::string message = "ButtonToggleManager: a tab bar holds at most ";
        message.append(std::to_string(kMaxTabs))
            .append(" tabs; the tabs after them stay hidden and do nothing");
        engine::Log::Warning(message);
    }
    // DeactivateAllPanels stops at TabCount, so pages from index 3 on must be hidden here or they
    // would stay as the scene left them.
    for (size_t i = kMaxTabs; i < panels.size(); ++i)
        if (engine::SceneObject* page = panels[i].get()) page->SetActive(false);
    const auto n = static_cast<size_t>(TabCount());
    for (size_t i = 0; i < n; ++i)
        if (engine::Button* b = buttonsTab[i].get()) {
            // The listener captures a copy, so each button keeps its own index after the loop has
            // moved on.
            const int index = static_cast<int>(i);
            b->onClick.AddListener([this, index] { TogglePanel(index, true); });
        }
    // All pages go off first, because TogglePanel returns early for a page that is already active
    // and would then leave its tab without the selected look.
    DeactivateAllPanels();
    TogglePanel(0, false);
}

void ButtonToggleManager::TogglePanel(int index, bool isPlaySoundBtn) {
    if (index < 0 || index >= TabCount()) return;
    engine::SceneObject* page = panels[static_cast<size_t>(index)].get();
    // A second click on the open tab stops here, before the sound and before any tween restarts. A
    // tab whose page is gone never counts as open.
    if (page && page->activeSelf()) return;
    if (isPlaySoundBtn)
        if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    // This also starts the chosen tab shrinking; the later SetHeight call replaces that tween, so
    // the closing must come before the opening.
    DeactivateAllPanels();
    if (page) page->SetActive(true);
    if (static_cast<size_t>(index) < buttonImages.size())
        if (engine::Image* image = buttonImages[static_cast<size_t>(index)].get()) {
            image->setSprite(selectedSprite);
            SetHeight(kSelectedHeight, image, index);
        }
}

void ButtonToggleManager::DeactivateAllPanels() {
    for (size_t i = 0; i < static_cast<size_t>(TabCount()); ++i) {
        if (i < panels.size())
            if (engine::SceneObject* page = panels[i].get()) page->SetActive(false);
        if (i < buttonImages.size())
            if (engine::Image* image = buttonImages[i].get()) {
                image->setSprite(defaultSprite);
                SetHeight(kDefaultHeight, image, static_cast<int>(i));
            }
    }
}

void ButtonToggleManager::SetHeight(float height, engine::Image* imgInteract, int i) {
    if (!imgInteract || i < 0 || i >= kMaxTabs) return;
    const auto index = static_cast<size_t>(i);
    // SetHeight is public and may run before Start has sized the lists.
    if (index >= tweenHeight.size()) {
        tweenHeight.resize(kMaxTabs);
        tmpHeight.resize(kMaxTabs, 0.0f);
    }
    tweenHeight[index].Kill();
    engine::RectTransform* rect = imgInteract->rectTransform();
    if (!rect) return;
    // The tween starts from the height on screen, not from a fixed one: a tab caught at 110 on its
    // way down to 92 grows from 110 to 132. The old tween is killed first so that two never write
    // the same height.
    tmpHeight[index] = rect->sizeDelta().y;
    engine::Ref<engine::RectTransform> target(rect);
    auto write = [this, index, target](float h) {
        tmpHeight[index] = h;
        if (engine::RectTransform* r = target.get()) r->setSizeDelta({r->sizeDelta().x, h});
    };
    // OutBack overshoots its goal before settling, and the completion step writes the exact height
    // at the end.
    tweenHeight[index] = engine::Tween::To(
                             this, [this, index] { return tmpHeight[index]; }, write, height, kHeightDuration)
                             .SetEase(engine::Ease::OutBack)
                             .SetUpdate(true)
                             .OnComplete([write, height] { write(height); });
}
