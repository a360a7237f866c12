/*
 * Deals the flags for the two goals and the offered items before a match. Each showing runs Init,
 * which shuffles the competition's flags, takes out the equipped one for the player's goal, hands
 * the next ones to the items and draws the rival's flag from what is left. OnClickBtnNoThanks
 * keeps the equipped flag and TakeFlag replaces it; both close the popup and then call
 * IntroduceMap on the match.
 */
#include "minigames/soccer/pvp/UiPvpChooseTeam.h"

#include <algorithm>

#include "core/data/PlayerDataManager.h"
#include "core/sound/SoundManager.h"
#include "core/ui/DataTextureSkin.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/soccer/campaign/GoalFlag.h"
#include "minigames/soccer/pvp/PvpGameplayManager.h"
#include "minigames/soccer/pvp/Pvp_Goal.h"
#include "minigames/soccer/shop/UiChooseTeam.h"

namespace Pelican::VintorSoccer {

namespace {

void SetGoalFlag(Pvp_Goal* goal, const engine::SpriteRef& flag) {
    // A null flag is skipped, so the goal keeps the flag it already wears.
    if (goal && goal->Flag() && flag) goal->Flag()->ChangeFlag(flag);
}

}  // namespace

void UiPvpChooseTeam::Start() {
    engine::Ref<UiPvpChooseTeam> self(this);
    if (btnNoThanks)
        btnNoThanks->onClick.AddListener([self] {
            if (self) self->OnClickBtnNoThanks();
        });
}

void UiPvpChooseTeam::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShown) Init();
}

TypeCompetition UiPvpChooseTeam::GetCompetition(int level) {
    return UiChooseTeam::GetCompetition(level);
}

// Each call deals anew and moves the counter one step through 0 to 9: 8 becomes 9, and 9 goes back
// to 0.
void UiPvpChooseTeam::Init() {
    // The counter runs as the campaign's does, but the match is always played for MIRSO.
    competitionCount = competitionCount + 1 >= 10 ? 0 : competitionCount + 1;
    typeCompetition = TypeCompetition::MIRSO;
    if (txtTitleCompetition && dataConfig) {
        txtTitleCompetition->setText(dataConfig->Title(typeCompetition));
        txtTitleCompetition->color = dataConfig->TitleColor(typeCompetition);
    }
    engine::Engine& e = engine();
    std::vector<engine::SpriteRef> deck = UiChooseTeam::Shuffled(dataFlag->GetFlags(typeCompetition), e);

    // The own flag is always the equipped one, the first of the catalogue included.
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    int equipped = data ? data->GetIdEquipSkin(TypeEquipment::Flag) : 0;
    const Pelican::DataTextureSkin& skins =
        dataTextureSkin ? *dataTextureSkin : Pelican::DataTextureSkin::Default();
    // An index below zero or past the end of flagIcons gives a null flag: the two images are then
    // set to null, while the player's goal is left unchanged.
    currentFlag = equipped >= 0 && equipped < static_cast<int>(skins.flagIcons.size())
                      ? skins.flagIcons[static_cast<size_t>(equipped)]
                      : nullptr;
    // The own flag has to leave the deck before the deal, or it could also be offered for a video
    // or land on the rival's goal.
    UiChooseTeam::Remove(deck, currentFlag);
    for (engine::Image* i : {imgCurrentFlag.get(), imgCurrentFlagBg.get()})
        if (i) i->setSprite(currentFlag);
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    if (match) SetGoalFlag(match->playerGoal.get(), currentFlag);

    for (size_t i = 0; i < arrItem.size(); ++i) {
        ItemChooseTeam* item = arrItem[i].get();
        if (!item) continue;
        item->popup = this;
        // When the deck is shorter than the list of items, the items left over get a null flag.
        item->Init(i < deck.size() ? deck[i] : nullptr);
    }
    // The offered flags go, so the rival's is drawn from those not offered. The minimum keeps the
    // erase inside the deck: with 3 items, a deck of 8 keeps 5 flags and a deck of 2 keeps none.
    deck.erase(deck.begin(), deck.begin() + static_cast<long>(std::min(arrItem.size(), deck.size())));
    // The draw needs Range to leave out its upper bound, since deck.size() is one past the last
    // index.
    enemyGoalFlag = deck.empty()
                        ? nullptr
                        : deck[static_cast<size_t>(e.random().Range(0, static_cast<int>(deck.size())))];
    if (match) SetGoalFlag(match->enemyGoal.get(), enemyGoalFlag);
}

void UiPvpChooseTeam::OnClickBtnNoThanks() {
    Pelican::SoundManager::PlayClick();
    OnBackPressed();
    if (PvpGameplayManager* match = PvpGameplayManager::Instance()) match->IntroduceMap();
}

void UiPvpChooseTeam::TakeFlag(const engine::SpriteRef& flag) {
    PvpGameplayManager* match = PvpGameplayManager::Instance();
    // Outside the lobby state the flag is dropped and nothing else happens, so a late call neither
    // changes the goal nor starts the tour again during a match.
    if (!match || match->CurrentState() != GameplayState::LOBBY) return;
    Show(false, true);
    SetGoalFlag(match->playerGoal.get(), flag);
    match->IntroduceMap();
}

}  // namespace Pelican::VintorSoccer
