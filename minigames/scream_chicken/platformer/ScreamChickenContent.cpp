/*
 * Supplies fixed tables as function-local statics, each built on the first call and then shared by
 * reference, so callers can keep pointers into them. The exception is the live event, which is a
 * new object on each call, although its tasks and currencies still point at shared statics. Skins
 * tie the tables together: the offers, the catalogue and the event rewards name the same TypeSkin
 * values.
 */
#include "minigames/scream_chicken/platformer/ScreamChickenContent.h"

#include "minigames/scream_chicken/common/MiniShopCatalogue.h"

namespace Quillo::Minigame::HoriEndless::ScreamChickenContent {

using S = TypeSkin;
using I = TypeSpecialItem;

const std::vector<TypeTheme>& NormalThemes() {
    static const std::vector<TypeTheme> list = {TypeTheme::NORMAL, TypeTheme::RIVER, TypeTheme::MOUNTAINS,
                                                TypeTheme::VOLCANO, TypeTheme::SUMMER_ISLAND};
    return list;
}

const std::vector<TypeTheme>& PrioritizedThemes() {
    static const std::vector<TypeTheme> list = {TypeTheme::HALLOWEEN, TypeTheme::XMAS, TypeTheme::WINTER,
                                                TypeTheme::HALLOWEEN_V2};
    return list;
}

// Skins that the catalogue lists under BUNDLE, EXPIRED, PUMPKIN or LIVE_OPS are left out of the
// offers.
const std::vector<TypeSkin>& OfferSkins() {
    static const std::vector<TypeSkin> list = {S::ORIGINAL, S::DUCK, S::PENGUIN, S::OWL,    S::PARROT_1,
                                               S::DINO,     S::DOG,  S::HIPPO,   S::TURKEY, S::PELICAN,
                                               S::FLAMINGO, S::SWAN, S::TOUCAN,  S::SHARK,  S::FROG};
    return list;
}

// Each of these is also in OfferSkins, so a priority pick stays within the offered set.
const std::vector<TypeSkin>& PrioritizedSkins() {
    static const std::vector<TypeSkin> list = {S::DUCK, S::DINO, S::SHARK};
    return list;
}

const D_MiniShop& ShopCatalogue() {
    static const D_MiniShop shop = [] {
        D_MiniShop d;
        // Each entry is a skin, how it is obtained and an amount, such as 50 stamps for DUCK;
        // kinds without a price carry 0. The two LIVE_OPS skins, TAVEN and SOLKA, are the skin
        // rewards of MakeLiveEvent.
        d.arrItems = {
            {S::ORIGINAL, I::STAMPS, 0},    {S::ROOSTER, I::BUNDLE, 0},   {S::DUCK, I::STAMPS, 50},
            {S::PENGUIN, I::WINTER, 5},     {S::OWL, I::VIDEO, 0},        {S::PARROT_1, I::STAMPS, 80},
            {S::PARROT_2, I::BUNDLE, 0},    {S::DINO, I::STAMPS, 120},    {S::CAT, I::BUNDLE, 0},
            {S::DOG, I::VIDEO, 0},          {S::HIPPO, I::STAMPS, 150},   {S::CAPYBARA, I::BUNDLE, 0},
            {S::TURKEY, I::VIDEO, 0},       {S::PELICAN, I::STAMPS, 200}, {S::FLAMINGO, I::VIDEO, 0},
            {S::SWAN, I::STAMPS, 250},      {S::TOUCAN, I::VIDEO, 0},     {S::SHARK, I::STAMPS, 300},
            {S::WOODMAN, I::EXPIRED, 0},    {S::ORANGE, I::PUMPKIN, 3},   {S::FROG, I::VIDEO, 0},
            {S::BALLERINA, I::STAMPS, 400}, {S::ZOOMBIE, I::PUMPKIN, 5},  {S::TAVEN, I::LIVE_OPS, 0},
            {S::SOLKA, I::LIVE_OPS, 0},     {S::LOOK_31, I::EXPIRED, 0},  {S::PRYNN, I::STAMPS, 500},
        };
        d.dictInfoSpecialItem = SpecialItemIcons();
        return d;
    }();
    return shop;
}

const LiveOps::D_Tag& TagWin() {
    static const LiveOps::D_Tag tag{"Tag_WinLevel"};
    return tag;
}

const LiveOps::D_Tag& TagEventWin() {
    static const LiveOps::D_Tag tag{"Tag_WinEventLevel"};
    return tag;
}

const LiveOps::D_Tag& TagEnemy() {
    static const LiveOps::D_Tag tag{"Tag_StompEnemy"};
    return tag;
}

std::shared_ptr<LiveOps::D_LiveOps> MakeLiveEvent() {
    using namespace LiveOps;
    // Static because the returned event keeps the addresses of these currencies and of the tasks
    // below, which must stay valid after this function returns.
    static const D_Lo_TypeCurrency carrot{"carrot", "Carrot", "SC_Carrot"};
    static const D_Lo_TypeCurrency egg{"egg", "Egg", "SC_Egg"};
    static const D_LiveOpsTask tasks[] = {
        {"sc_spring_win_2", 2, "Win 2 levels", {&carrot, 10}, {&TagWin()}},
        {"sc_spring_event_win_1", 1, "Win an event level", {&egg, 4}, {&TagEventWin()}},
        {"sc_spring_stomp_3", 3, "Stomp 3 crabs", {&carrot, 6}, {&TagEnemy()}},
        {"sc_spring_any_win_5", 5, "Win 5 levels of any kind", {&egg, 6}, {&TagWin(), &TagEventWin()}},
    };
    auto data = std::make_shared<D_LiveOps>();
    data->theme = TypeTheme::RIVER;
    data->arrCurrencyToDisplay = {&carrot, &egg};
    data->id = "spring_hunt";
    // These paths have to match the ones RegisterMaps files for EventSpecs, which holds four maps,
    // 0 to 3. A fifth level needs a fifth map there.
    for (int i = 0; i < 4; ++i)
        data->levels.push_back({"ScreamChicken/Event/Map" + std::to_string(i), "SC_EventIcon"});
    for (const D_LiveOpsTask& t : tasks) data->tasks.push_back(&t);
    // The reward type tells which of the skin, number and buff fields matters; the rest are
    // fillers, such as ORIGINAL and BUBBLE_SHIELD in avatar_3. The last pair is the price, there 4
    // eggs.
    data->rewards = {
        {"skin_taven", TypeReward::SKIN, TypeSkin::TAVEN, 0, TypeBuff::BUBBLE_SHIELD, {&carrot, 10}},
        {"avatar_3", TypeReward::AVATAR, TypeSkin::ORIGINAL, 3, TypeBuff::BUBBLE_SHIELD, {&egg, 4}},
        {"frame_2", TypeReward::AVATAR_BORDER, TypeSkin::ORIGINAL, 2, TypeBuff::BUBBLE_SHIELD, {&carrot, 8}},
        {"booster_helicap", TypeReward::BOOSTER, TypeSkin::ORIGINAL, 0, TypeBuff::HELICAP, {&egg, 3}},
        {"skin_solka", TypeReward::SKIN, TypeSkin::SOLKA, 0, TypeBuff::BUBBLE_SHIELD, {&carrot, 20}},
    };
    data->startDate = {0, 1, 12, 2026};
    data->dayLast = 60;
    return data;
}

}  // namespace Quillo::Minigame::HoriEndless::ScreamChickenContent
