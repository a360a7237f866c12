/*
 * Runs the flag choice that precedes a soccer level. Each time the popup is shown, Init moves on
 * to the next competition, shuffles a copy of its flags and deals from that one deck in a fixed
 * order: the player, then the offered items, then the goal. An item's button plays a rewarded
 * video, and its callback applies the flag, closes the popup and starts the level. Declining
 * starts the level with the flag dealt to the player. The scene's player and goal are reached
 * through SingleLobbyManager, the game mode and level start through SimpleLevelMenuManager.
 */
#include "minigames/soccer/shop/UiChooseTeam.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/Goal.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/campaign/Player.h"
#include "minigames/soccer/campaign/SingleLobbyManager.h"
#include "minigames/soccer/hub/SimpleLevelMenuManager.h"
#include "minigames/soccer/hub/StringHelper.h"
#include "minigames/soccer/pvp/UiPvpChooseTeam.h"
#include "services/ads/PelicanAdManager.h"

namespace Pelican::VintorSoccer {

namespace {

// Does nothing when the lobby, its player or the player's flag is absent, so callers need no
// checks of their own.
void GivePlayerFlag(const engine::SpriteRef& flag) {
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (level && level->player && level->player->PlayerFlag()) level->player->PlayerFlag()->ChangeFlag(flag);
}

void ShowFlag(engine::Image* a, engine::Image* b, const engine::SpriteRef& flag) {
    for (engine::Image* i : {a, b})
        if (i) i->setSprite(flag);
}

}  // namespace

const D_Flag& D_Flag::Default() {
    // Built once, on the first call, and shared by reference from then on.
    static const D_Flag flags = [] {
        D_Flag f;
        // Names run from 0 to count - 1, so a count of 8 gives Flag_Varden_0 to Flag_Varden_7.
        auto list = [](const char* prefix, int count) {
            std::vector<engine::SpriteRef> out;
            for (int i = 0; i < count; ++i)
                out.push_back(
                    std::make_shared<engine::Sprite>(std::string(prefix).append(std::to_string(i))));
            return out;
        };
        f.arrFlagVarden = list("Flag_Varden_", 8);
        f.arrFlagMirso = list("Flag_Mirso_", 8);
        f.arrFlagEuroClubs = list("Flag_Club_", 8);
        return f;
    }();
    return flags;
}

void ItemChooseTeam::Start() {
    // The listener holds a Ref and tests it on each click, so a click that comes when the item no
    // longer exists is ignored.
    engine::Ref<ItemChooseTeam> self(this);
    if (btnChoose)
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClickBtnChoose();
        });
}

void ItemChooseTeam::Init(const engine::SpriteRef& flag) {
    currentFlag = flag;
    ShowFlag(imgFlag.get(), imgFlagBg.get(), flag);
    // A null flag hides the whole item, which is how Init of the popup switches off the slots it
    // has no flag for.
    gameObject()->SetActive(flag != nullptr);
}

void ItemChooseTeam::OnClickBtnChoose() {
    Pelican::SoundManager::PlayClick();
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    // Every mode but campaign uses the PvP ad placement, and a missing hub falls back to the
    // campaign one. This picks the placement only; OnRewardVideo reads the mode again when the
    // reward arrives.
    bool pvp = hub && hub->gameMode != SimpleLevelMenuManager::kModeCampaign;
    engine::Ref<ItemChooseTeam> self(this);
    Pelican::PelicanAdManager::ShowAdsReward(
        [self] {
            if (self) self->OnRewardVideo();
        },
        pvp ? StringHelper::RV_PVP_CHOOSE_TEAM : StringHelper::RV_CHOOSE_TEAM, true);
}

void ItemChooseTeam::OnRewardVideo() {
    SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance();
    if (!hub) return;
    // In PvP the popup takes the flag itself and decides what follows; neither the closing nor the
    // level start below happens here.
    if (hub->gameMode == SimpleLevelMenuManager::kModePvp) {
        if (auto* pvp = dynamic_cast<UiPvpChooseTeam*>(popup.get())) pvp->TakeFlag(currentFlag);
        return;
    }
    if (hub->gameMode != SimpleLevelMenuManager::kModeCampaign) return;
    // The flag goes on before the level starts. Closing with isShown false does not deal again,
    // because Show calls Init only when opening.
    GivePlayerFlag(currentFlag);
    if (UICanvas* p = popup.get()) p->Show(false, true);
    hub->StartLevel();
}

void UiChooseTeam::Start() {
    engine::Ref<UiChooseTeam> self(this);
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            if (self) self->OnClickBtnNoThanks();
        });
}

void UiChooseTeam::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

// Adding 3 before the second remainder keeps negative levels in range: -1 gives -1 + 3 = 2, which
// is MIRSO.
TypeCompetition UiChooseTeam::GetCompetition(int level) {
    switch (((level % 3) + 3) % 3) {
        case 1:
            return TypeCompetition::VARDEN;
        case 2:
            return TypeCompetition::MIRSO;
        default:
            return TypeCompetition::CHAMPIONS_LEAGUE;
    }
}

void UiChooseTeam::Init() {
    // The counter stays within 0 to 9. It starts at 1 and is raised before use, so the first
    // showing uses 2 (MIRSO), the second 3 (CHAMPIONS_LEAGUE) and the third 4 (VARDEN).
    competitionCount = competitionCount + 1 >= 10 ? 0 : competitionCount + 1;
    TypeCompetition c = GetCompetition(competitionCount);
    SingleLobbyManager* level = SingleLobbyManager::Instance();
    if (level) level->TypeCompetition = c;
    if (txtTitleCompetition && dataConfig) {
        txtTitleCompetition->setText(dataConfig->Title(c));
        txtTitleCompetition->color = dataConfig->TitleColor(c);
    }
    engine::Engine& e = engine();
    std::vector<engine::SpriteRef> deck = Shuffled(dataFlag->GetFlags(c), e);

    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int equipped = data ? data->GetIdEquipSkin(TypeEquipment::Flag) : 0;
    const Pelican::DataTextureSkin& skins =
        dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
    // Cleared first, so that an empty deck leaves no flag over from the last showing.
    currentFlag = nullptr;
    // Id 0 counts as no flag equipped, and an id past the end of the icons is treated the same
    // way. The player then gets the top card of the deck.
    if (equipped != 0 && equipped < static_cast<int>(skins.flagIcons.size())) {
        currentFlag = skins.flagIcons[static_cast<size_t>(equipped)];
        // An equipped flag may also belong to this competition; taking it out keeps the items and
        // the goal from showing it too.
        Remove(deck, currentFlag);
    } else if (!deck.empty()) {
        currentFlag = deck.front();
        deck.erase(deck.begin());
    }
    ShowFlag(imgCurrentFlag.get(), imgCurrentFlagBg.get(), currentFlag);
    GivePlayerFlag(currentFlag);
    // A short list deals what it has: items without a flag hide.
    for (size_t i = 0; i < arrItem.size(); ++i) {
        ItemChooseTeam* item = arrItem[i].get();
        if (!item) continue;
        item->popup = this;
        item->Init(i < deck.size() ? deck[i] : nullptr);
    }
    // Drops the dealt flags. With 8 flags, none equipped and 3 items, the player takes 1 and the
    // items 3, so 4 remain for the goal. The min keeps the range valid when there are more items
    // than flags.
    deck.erase(deck.begin(), deck.begin() + static_cast<long>(std::min(arrItem.size(), deck.size())));
    // The goal draws from what is left, else from the whole competition.
    const std::vector<engine::SpriteRef>& pool = deck.empty() ? dataFlag->GetFlags(c) : deck;
    // Stays null only when the competition has no flags at all; the goal in the scene then keeps
    // the flag it has.
    goalFlag = pool.empty() ? nullptr
                            : pool[static_cast<size_t>(e.random().Range(0, static_cast<int>(pool.size())))];
    if (level && level->goal && level->goal->goalFlag && goalFlag)
        level->goal->goalFlag->ChangeFlag(goalFlag);
}

std::vector<engine::SpriteRef> UiChooseTeam::Shuffled(const std::vector<engine::SpriteRef>& flags,
                                                      engine::Engine& engine) {
    // Works on a copy, because the source list is shared by later showings.
    std::vector<engine::SpriteRef> deck = flags;
    for (size_t i = 0; i < deck.size(); ++i)
        std::swap(deck[i],
                  deck[static_cast<size_t>(engine.random().Range(0, static_cast<int>(deck.size())))]);
    return deck;
}

void UiChooseTeam::Remove(std::vector<engine::SpriteRef>& deck, const engine::SpriteRef& flag) {
    if (!flag) return;
    // Compares by name, since the skin icons and the competition lists can hold separate sprite
    // objects for the same flag.
    auto same = [&flag](const engine::SpriteRef& f) { return f && f->name == flag->name; };
    deck.erase(std::remove_if(deck.begin(), deck.end(), same), deck.end());
}

void UiChooseTeam::OnClickBtnNoThanks() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    // Init has already put this flag on the player; it is applied again so that it is in place
    // when the level starts.
    GivePlayerFlag(currentFlag);
    if (SimpleLevelMenuManager* hub = SimpleLevelMenuManager::Instance()) hub->StartLevel();
}

}  // namespace Pelican::VintorSoccer
