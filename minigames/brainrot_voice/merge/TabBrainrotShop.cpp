/*
 * Drives one shop tab from the index of the clicked entry. Choose either applies an owned entry,
 * buys it with stars, or offers a rewarded video, and each successful path ends by storing the
 * choice and calling Init to redraw the tab. Ownership and the current choice live in the
 * preference store under keys taken from the merge data, with kind deciding between the background
 * and theme keys. The per-entry lists run parallel to buttons and share its index.
 */
#include "minigames/brainrot_voice/merge/TabBrainrotShop.h"

#include "core/data/PlayerDataManager.h"
#include "core/data/SaveStep.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UICanvas.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/brainrot_voice/merge/BrainrotMergeManager.h"
#include "minigames/brainrot_voice/merge/ShopBrainrot.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/Analytics.h"

namespace Minigame::MergeBrainrot {

namespace {

// Falls back to the shared merge data when no manager exists, so the preference keys can be built
// without one.
const DataBrainrotMerge& Data() {
    if (BrainrotMergeManager* m = BrainrotMergeManager::Ins.get()) return m->dataBrainrotMerge;
    return BrainrotMergeData();
}

// Gives null for an index outside the list, so a list shorter than buttons just leaves those
// entries without that widget.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

// The index is joined straight onto the prefix of this tab's kind, so entry 3 gets the prefix
// followed by "3". Changing a prefix or reordering entries would detach what players already own.
std::string TabBrainrotShop::UnlockKey(int i) const {
    std::string key = kind == Kind::Background ? Data().TextBtnLockBG : Data().TextBtnLockTheme;
    return key.append(std::to_string(i));
}

// Entry 0 defaults to owned even before anything is stored; the others need a stored 1.
bool TabBrainrotShop::GetUnlockButton(int i) const {
    return engine().prefs().GetInt(UnlockKey(i), i == 0 ? 1 : 0) == 1;
}

void TabBrainrotShop::SetUnlockButton(int i) {
    engine().prefs().SetInt(UnlockKey(i), 1);
}

int TabBrainrotShop::GetChoiceNow() const {
    return engine().prefs().GetInt(kind == Kind::Background ? Data().CurrentBGIndex : Data().CurrentTheme, 0);
}

void TabBrainrotShop::SetChoiceNow(int i) {
    engine().prefs().SetInt(kind == Kind::Background ? Data().CurrentBGIndex : Data().CurrentTheme, i);
}

void TabBrainrotShop::Start() {
    // The listeners are added once, but the code after this block runs on every Start.
    if (!bound_) {
        bound_ = true;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]) buttons[i]->onClick.AddListener([this, i] { Choose(static_cast<int>(i)); });
    }
    // The entries owned from the beginning are stored before Init reads the flags: entry 0 in both
    // kinds, and entry 1 for themes.
    SetUnlockButton(0);
    if (kind == Kind::Theme) SetUnlockButton(1);
    Init();
}

// Rebuilds the whole tab from the stored flags, so it must run after any change to ownership or
// choice. A locked entry is greyed and shows either the star tag or the lock, depending on how it
// is sold; an owned one shows neither.
void TabBrainrotShop::Init() {
    indexNow = GetChoiceNow();
    isLocked.assign(buttons.size(), false);
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        bool unlocked = GetUnlockButton(i);
        isLocked[static_cast<size_t>(i)] = unlocked;
        if (engine::SceneObject* mark = At(objChooses, i)) mark->SetActive(i == indexNow);
        // An entry beyond the end of isLockTicket counts as sold by video.
        bool stars = i < static_cast<int>(isLockTicket.size()) && isLockTicket[static_cast<size_t>(i)];
        if (engine::Image* image = At(buttonImages, i))
            image->color = unlocked ? engine::Color(1, 1, 1, 1) : engine::Color(0.6f, 0.6f, 0.6f, 1);
        if (engine::SceneObject* tag = At(objTicket, i)) tag->SetActive(!unlocked && stars);
        if (engine::SceneObject* lock = At(objLocks, i)) lock->SetActive(!unlocked && !stars);
        if (engine::Text* price = At(txtTicket, i)) {
            // A missing cost reads as 0 and shows as "x0".
            int cost = i < static_cast<int>(ticketCosts.size()) ? ticketCosts[static_cast<size_t>(i)] : 0;
            std::string label = "x";
            price->setText(label.append(std::to_string(cost)));
        }
    }
}

void TabBrainrotShop::Apply(int i) {
    BrainrotMergeManager* m = BrainrotMergeManager::Ins.get();
    if (!m) return;
    if (kind == Kind::Background)
        m->ChangeBG(i);
    else
        m->ChangeTheme(i);
}

// An owned entry is applied and remembered at once. A locked one goes by its isLockTicket flag to
// the star purchase or to the video, and nothing is stored until that path succeeds.
void TabBrainrotShop::Choose(int i) {
    Pelican::SoundManager::PlayClick();
    if (i < 0 || i >= static_cast<int>(buttons.size())) return;
    if (GetUnlockButton(i)) {
        Apply(i);
        SetChoiceNow(i);
        Init();
        return;
    }
    bool stars = i < static_cast<int>(isLockTicket.size()) && isLockTicket[static_cast<size_t>(i)];
    if (stars) {
        int cost = i < static_cast<int>(ticketCosts.size()) ? ticketCosts[static_cast<size_t>(i)] : 0;
        Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
        int balance = store ? store->GetStar() : 0;
        BrainrotMergeManager* m = BrainrotMergeManager::Ins.get();
        // Only a balance below the cost is refused: 50 stars buy an entry costing 50, while 49
        // open the stamp shop popup and close this panel.
        if (balance < cost) {
            Pelican::GameManager* gm = Pelican::GameManager::Instance();
            if (gm && gm->UiController() && gm->UiController()->PopupShopStamp)
                gm->UiController()->PopupShopStamp->Show(true, true);
            if (m && m->shopPanel) m->shopPanel->Hide();
            return;
        }
        // Unlock, choice and payment belong to one save step, so they should stay together in this
        // block. It captures locals by reference, so it has to finish before Choose returns.
        Pelican::SaveStep::Run("Brainrot merge shop", [&] {
            Apply(i);
            SetUnlockButton(i);
            SetChoiceNow(i);
            Init();
            store->AddStar(-cost, false);
            // Comes after AddStar so that the label shows the reduced balance.
            if (m && m->shopPanel) m->shopPanel->CheckStar();
            store->SetTotalStampSpend(cost);
            Analytics::LogEventSpendStamp(
                cost, kind == Kind::Background ? "open_brairot_merge_BG" : "open_brairot_merge_theme",
                store->GetTotalStampSpend());
        });
        return;
    }
    // The reward can arrive long after the click, so the callback holds a Ref and does nothing if
    // the tab is gone by then.
    engine::Ref<TabBrainrotShop> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self, i] {
            TabBrainrotShop* tab = self.get();
            if (!tab) return;
            tab->Apply(i);
            tab->SetUnlockButton(i);
            tab->SetChoiceNow(i);
            tab->Init();
        },
        kind == Kind::Background ? "video_brairot_merge_BG" : "video_brairot_merge_theme", true);
}

// True when at least one locked star entry is within the current balance; video entries don't
// count. With 30 stars, a locked entry costing 30 qualifies and one costing 31 doesn't.
bool TabBrainrotShop::HasAnyUnlockableWithTicket() const {
    Pelican::PlayerDataManager* store = Pelican::PlayerDataManager::Instance();
    int balance = store ? store->GetStar() : 0;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        bool stars = i < static_cast<int>(isLockTicket.size()) && isLockTicket[static_cast<size_t>(i)];
        int cost = i < static_cast<int>(ticketCosts.size()) ? ticketCosts[static_cast<size_t>(i)] : 0;
        if (!GetUnlockButton(i) && stars && cost <= balance) return true;
    }
    return false;
}

}  // namespace Minigame::MergeBrainrot
