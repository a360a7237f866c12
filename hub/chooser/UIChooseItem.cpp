/*
 * Fills a row of item buttons from the choice kept on the game manager and from the unlock flags
 * kept in the preferences. Init and ResetUI share Fill; the first also attaches a tap action, the
 * second only refreshes. A tapped button comes back through SetChoice and ResetUI, so the whole
 * row is redrawn after each choice.
 */
#include "hub/chooser/UIChooseItem.h"

#include "core/game/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "hub/chooser/ItemChoose.h"

namespace Pelican {

void UIChooseItem::Show(bool isShow) {
    gameObject()->SetActive(isShow);
}

void UIChooseItem::Init(std::function<void()> ActionOnClickBtn) {
    // Actions add up over repeated calls: after two calls a tap runs the first action and then the
    // second.
    Fill(&ActionOnClickBtn);
}

void UIChooseItem::ResetUI() {
    // Passing no action keeps the buttons' existing ones; this runs on every choice, and attaching
    // again would pile them up.
    Fill(nullptr);
}

int UIChooseItem::CurrentChoice() const {
    auto* gm = GameManager::Instance();
    // Without a game manager item 0 counts as chosen, and SetChoice drops its write.
    if (!gm) return 0;
    return isVertical ? gm->numChooseVertical : gm->numChooseHorizontal;
}

void UIChooseItem::SetChoice(int index) const {
    auto* gm = GameManager::Instance();
    if (!gm) return;
    (isVertical ? gm->numChooseVertical : gm->numChooseHorizontal) = index;
}

void UIChooseItem::Fill(const std::function<void()>* action) {
    int n = static_cast<int>(itemChoose.size());
    int now = CurrentChoice();
    for (int j = 0; j < n; ++j) {
        ItemChoose* button = itemChoose[static_cast<size_t>(j)].get();
        if (!button) continue;
        // A vertical row numbers its buttons from the far end: with 3 buttons, position 0 gets
        // item 2 and position 2 gets item 0. Null entries are skipped but still count towards the
        // total.
        int item = isVertical ? n - 1 - j : j;
        std::string sprite =
            item < static_cast<int>(spriteItem.size()) ? spriteItem[static_cast<size_t>(item)] : "";
        button->Init(item, sprite, GetIsVideo(item), this, now);
        if (action && *action) {
            auto previous = std::move(button->ActionTouchBtn);
            auto added = *action;
            button->ActionTouchBtn = [previous, added] {
                if (previous) previous();
                added();
            };
        }
    }
}

// An item is locked while its isVideo flag is set and its preference still reads 0, which is also
// the default for a key never written. Items beyond the end of isVideo are free, as is the whole
// row when it has no key prefix.
bool UIChooseItem::GetIsVideo(int num) const {
    if (stringDataVideo.empty()) return false;
    bool flagged = num >= 0 && static_cast<size_t>(num) < isVideo.size() && isVideo[static_cast<size_t>(num)];
    return flagged && engine::Engine::Current()->prefs().GetInt(VideoKey(num), 0) == 0;
}

ItemChoose* UIChooseItem::AddItem(const std::string& name, const engine::UiPlacement& at) {
    using engine::UiFactory;
    using engine::UiPlacement;
    engine::SceneObject* item = UiFactory::AddPanel(gameObject(), name, at);
    auto* choose = item->AddComponent<ItemChoose>();
    choose->iconBG = UiFactory::AddImage(item, "BG", UiPlacement::Stretch(), engine::Color(1, 1, 1, 1));
    choose->btnChoose = UiFactory::AddButton(item, "BtnChoose", UiPlacement::Stretch(8), "", {},
                                             engine::Color(1, 1, 1, 0.01f));
    choose->iconBtn = UiFactory::AddImage(item, "Icon", UiPlacement::Center({0, 0}, {150, 150}), "");
    // The icon and the video mark overlap the button, so neither may catch the tap meant for it.
    choose->iconBtn->raycastTarget = false;
    choose->objVideo =
        UiFactory::AddImage(item, "Video", UiPlacement::At({1, 1}, {-10, -10}, {80, 60}), "icon_video")
            ->gameObject();
    choose->objVideo->GetComponent<engine::Image>()->raycastTarget = false;
    choose->Bind();
    // The position in itemChoose decides the item's index, which the button receives at the next
    // Fill.
    itemChoose.push_back(choose);
    return choose;
}

}  // namespace Pelican
