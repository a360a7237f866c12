/*
 * Builds the prediction levels as plain data. Tables of named, coloured looks feed two jobs:
 * RegisterPredictionLevelSprites turns them into placeholder sprites, and PredictionLevels puts
 * their names into Level values. Levels hold sprite names, not sprites, so registration has to
 * come before anything draws a level. Small builders fill the fields shared by ball and card
 * levels, and PredictionLevels then sets what differs.
 */
#include "minigames/jigsaw_prediction/prediction/PredictionLevels.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/SpriteLibrary.h"
#include "minigames/jigsaw_prediction/prediction/PredictionTemplates.h"

namespace Minigame::Prediction {

namespace {

using engine::Color;
namespace T = PredictionTemplates;

// One look serves both sides: the name is the SpriteLibrary key and also the string a level
// stores. Taking both from the same table keeps them from drifting apart.
struct Look {
    const char* name;
    Color color;
};

// Pictures: the glyph word in the name picks the placeholder drawing.
const Look kBlessings[] = {
    {"Bless_Love_heart", {0.95f, 0.35f, 0.5f, 1}}, {"Bless_Wealth_coin", {1.0f, 0.8f, 0.2f, 1}},
    {"Bless_Luck_star", {0.55f, 0.4f, 0.95f, 1}},  {"Bless_Home_home", {0.4f, 0.75f, 0.45f, 1}},
    {"Bless_Health_plus", {0.3f, 0.75f, 0.9f, 1}}, {"Bless_Travel_arrow", {0.95f, 0.55f, 0.2f, 1}}};
const Look kMonthPictures[] = {{"Month_Love_heart", {0.95f, 0.35f, 0.5f, 1}},
                               {"Month_Money_coin", {1.0f, 0.8f, 0.2f, 1}},
                               {"Month_Star_star", {0.55f, 0.4f, 0.95f, 1}},
                               {"Month_Trip_arrow", {0.95f, 0.55f, 0.2f, 1}},
                               {"Month_Gift_plus", {0.3f, 0.75f, 0.9f, 1}}};
const Look kPets[] = {{"Pet_Cat", {0.95f, 0.6f, 0.3f, 1}},
                      {"Pet_Dog", {0.65f, 0.45f, 0.3f, 1}},
                      {"Pet_Bird", {0.3f, 0.7f, 0.95f, 1}},
                      {"Pet_Fish", {0.3f, 0.5f, 0.95f, 1}},
                      {"Pet_Rabbit", {0.9f, 0.9f, 0.9f, 1}}};
// The pet level names PetBar_Cat directly for its starting barriers, so renaming that entry means
// changing those two literals as well.
const Look kPetBars[] = {{"PetBar_Cat", {0.95f, 0.6f, 0.3f, 1}},
                         {"PetBar_Dog", {0.65f, 0.45f, 0.3f, 1}},
                         {"PetBar_Bird", {0.3f, 0.7f, 0.95f, 1}},
                         {"PetBar_Fish", {0.3f, 0.5f, 0.95f, 1}}};
const Look kSpirits[] = {{"Spirit_Lion_star", {1.0f, 0.7f, 0.2f, 1}},
                         {"Spirit_Owl_heart", {0.6f, 0.45f, 0.3f, 1}},
                         {"Spirit_Wolf_coin", {0.55f, 0.6f, 0.7f, 1}},
                         {"Spirit_Fox_arrow", {0.95f, 0.45f, 0.15f, 1}}};
// Order and prefix both matter. Flags(n) takes the first n entries, and it makes the label by
// cutting five characters, so every name has to begin with "Flag_".
const Look kFlags[] = {{"Flag_France", {0.25f, 0.35f, 0.85f, 1}}, {"Flag_Japan", {0.95f, 0.95f, 0.95f, 1}},
                       {"Flag_Brazil", {0.2f, 0.7f, 0.3f, 1}},    {"Flag_Egypt", {0.85f, 0.2f, 0.2f, 1}},
                       {"Flag_Canada", {0.9f, 0.15f, 0.15f, 1}},  {"Flag_Italy", {0.2f, 0.6f, 0.3f, 1}},
                       {"Flag_Mexico", {0.1f, 0.5f, 0.3f, 1}},    {"Flag_India", {1.0f, 0.6f, 0.2f, 1}}};
// Levels refer to these by string literal, so a misspelt icon name still compiles.
const Look kIcons[] = {{"Prediction_Icon_Years", {0.55f, 0.85f, 1.0f, 1}},
                       {"Prediction_Icon_Cards_star", {0.5f, 0.4f, 0.9f, 1}},
                       {"Prediction_Icon_Months", {0.6f, 0.45f, 0.95f, 1}},
                       {"Prediction_Icon_Travel_arrow", {0.9f, 0.6f, 0.3f, 1}},
                       {"Prediction_Icon_Pet", {0.95f, 0.6f, 0.3f, 1}},
                       {"Prediction_Icon_Spirit_star", {1.0f, 0.7f, 0.2f, 1}},
                       {"Prediction_Icon_World_arrow", {0.3f, 0.6f, 0.9f, 1}},
                       {"Prediction_Icon_Wishes_heart", {0.95f, 0.4f, 0.6f, 1}},
                       {"Prediction_Icon_Days_coin", {0.4f, 0.8f, 0.5f, 1}}};

// N is deduced from the table, so by default the whole table is listed and a new entry is picked
// up without touching the callers. A count above N is clipped to N.
template <size_t N>
std::vector<std::string> Names(const Look (&looks)[N], size_t count = N) {
    std::vector<std::string> out;
    for (size_t i = 0; i < count && i < N; ++i) out.emplace_back(looks[i].name);
    return out;
}

std::vector<Flag> Flags(size_t count) {
    std::vector<Flag> out;
    // Stops at the shorter of count and the table: Flags(6) ends with Flag_Italy, and asking for
    // more than eight still gives eight.
    for (size_t i = 0; i < count && i < std::size(kFlags); ++i) {
        std::string name = kFlags[i].name;
        // Drops "Flag_", so "Flag_France" is labelled "France". substr throws if a name has fewer
        // than five characters.
        out.push_back({name, name.substr(5)});
    }
    return out;
}

// Common base of the ball levels. It leaves the data for the chosen mode unset, so the caller must
// add the start point and step, the words or the pictures. Callers wanting other barriers
// overwrite the two plain ones set here.
Level Normal(const char* name, const char* icon, const std::string& question, ModePoint mode,
             T::BallLook look) {
    Level level;
    level.typeFilter = TypeFilter::Normal;
    level.nameLevel = name;
    level.iconLevel = icon;
    level.modePoint = mode;
    level.desStr = question;
    level.player = T::Ball("Prediction_Ball");
    level.barrierLeft = T::BarrierTemplate(true, 0, "Prediction_Bar");
    level.barrierRight = T::BarrierTemplate(false, 0, "Prediction_Bar");
    level.uiLevel = T::TextTemplate(look);
    return level;
}

Level Cards(const char* name, const char* icon, const std::string& question, TypeAnimStartBlessing start,
            T::CardLayout layout) {
    Level level;
    level.typeFilter = TypeFilter::Blessing;
    level.nameLevel = name;
    level.iconLevel = icon;
    level.typeAnimStartBlessing = start;
    level.desBlessing = question;
    level.blessingFilterTemplate = T::Blessing(layout);
    std::vector<std::string> all = Names(kBlessings);
    // Adds one face and one blessing group per card, so both lists end up layout.cards long and
    // share an index.
    for (int i = 0; i < layout.cards; ++i) {
        level.spritesDefault.emplace_back("Prediction_CardFace");
        // The group leaves out every third blessing, shifted by the card index. Card 0 skips
        // entries 0 and 3 (Love, Home), card 1 skips 2 and 5 (Luck, Travel), card 2 skips 1 and 4
        // (Wealth, Health). Each keeps four of the six, and card 3 has the same group as card 0.
        SpriteGroup group;
        // Each card draws from its own share of the blessings, so neighbours rarely agree.
        for (size_t k = 0; k < all.size(); ++k)
            if ((k + static_cast<size_t>(i)) % 3 != 0) group.sprite.push_back(all[k]);
        level.listSpritesPredic.push_back(group);
    }
    return level;
}

// Takes the level by value and returns the marked copy, so the caller's own level stays as it was.
// Wrap a level only once it is complete.
Level Locked(Level level) {
    level.unlock = true;
    level.typeUnlock = TypeUnlock::Video;
    level.videoCost = 1;
    return level;
}

}  // namespace

void RegisterPredictionLevelSprites(engine::Engine& e) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Of(e);
    auto add = [&library](const Look& look, engine::Vector2 pixels) {
        // A name already in the library is left alone, so a sprite registered earlier wins over
        // the placeholder and calling this twice changes nothing.
        if (library.Contains(look.name)) return;
        engine::Sprite sprite(look.name, pixels);
        sprite.color = look.color;
        library.Register(sprite);
    };
    // Pixel size belongs to the table, not to the entry: all blessings are 200 by 280, while the
    // pet bars are strips of 400 by 35.
    for (const Look& look : kBlessings) add(look, {200, 280});
    for (const Look& look : kMonthPictures) add(look, {100, 100});
    for (const Look& look : kPets) add(look, {50, 50});
    for (const Look& look : kPetBars) add(look, {400, 35});
    for (const Look& look : kSpirits) add(look, {260, 260});
    for (const Look& look : kFlags) add(look, {100, 70});
    for (const Look& look : kIcons) add(look, {280, 260});
}

// PredictionProgress saves unlocks by level index, not by name, so inserting or moving a level
// here can attach old saves to a different one. Appending at the end avoids that.
std::vector<Level> PredictionLevels() {
    std::vector<Level> levels;

    Level years = Normal("Wedding Year", "Prediction_Icon_Years", "How many years until your wedding?",
                         ModePoint::NumberPlus, T::BallLook::Number);
    years.startPoint = 0;
    years.numberPlusPoint = 1;
    levels.push_back(years);

    levels.push_back(Cards("New Year Blessings", "Prediction_Icon_Cards_star",
                           "Your blessings for the new year", TypeAnimStartBlessing::Rotat,
                           {3, false, false, false}));

    // Filled by hand because Normal would add a ball and barriers, and Cards a set of blessings.
    Level months;
    months.typeFilter = TypeFilter::Month;
    months.nameLevel = "Lucky Months";
    months.iconLevel = "Prediction_Icon_Months";
    months.desMonth = "What each month brings you";
    months.spritesMonth = Names(kMonthPictures);
    months.monthTemplate = T::Months();
    levels.push_back(months);

    Level travel;
    travel.typeFilter = TypeFilter::Ricochet;
    travel.nameLevel = "Next Trip";
    travel.iconLevel = "Prediction_Icon_Travel_arrow";
    travel.flagManager =
        T::Ricochet(Flags(6), FlagManager::TypeInstiate::Circle, "Where will you travel next?");
    levels.push_back(travel);

    Level pet = Normal("Next Pet", "Prediction_Icon_Pet", "What will your next pet be?", ModePoint::String,
                       T::BallLook::Word);
    // Words and ball pictures run in the same order, CAT with Pet_Cat through RABBIT with
    // Pet_Rabbit; keep both lists in step.
    pet.stringPoint = {"CAT", "DOG", "BIRD", "FISH", "RABBIT"};
    // Fewer bar pictures than words: the words wrap around them.
    pet.ImagePlayers = Names(kPets);
    // Four bars against five words: index 4, RABBIT, has no bar of its own.
    pet.ImageBarriers = Names(kPetBars);
    pet.barrierLeft = T::BarrierTemplate(true, 1, "PetBar_Cat");
    pet.barrierRight = T::BarrierTemplate(false, 1, "PetBar_Cat");
    levels.push_back(Locked(pet));

    Level spirit = Normal("Spirit Animal", "Prediction_Icon_Spirit_star", "Which is your spirit animal?",
                          ModePoint::Image, T::BallLook::Picture);
    spirit.ImageListSwap = Names(kSpirits);
    spirit.barrierLeft = T::BarrierTemplate(true, 0, "Prediction_BarSoft");
    spirit.barrierRight = T::BarrierTemplate(false, 0, "Prediction_BarSoft");
    levels.push_back(Locked(spirit));

    Level world;
    world.typeFilter = TypeFilter::Ricochet;
    world.nameLevel = "Dream Country";
    world.iconLevel = "Prediction_Icon_World_arrow";
    world.flagManager =
        T::Ricochet(Flags(8), FlagManager::TypeInstiate::Square, "Which country is your dream home?");
    levels.push_back(Locked(world));

    levels.push_back(Cards("Wish Cards", "Prediction_Icon_Wishes_heart", "What your four wishes bring",
                           TypeAnimStartBlessing::SwapImage, {4, true, true, true, false}));

    Level days = Normal("Wish Countdown", "Prediction_Icon_Days_coin", "Days until your wish comes true",
                        ModePoint::NumberSub, T::BallLook::Number);
    // 30 is a whole multiple of 3, so taking away 3 at a time meets 0 exactly, after ten steps.
    days.startPoint = 30;
    days.numberSubPoint = 3;
    days.barrierLeft = T::BarrierTemplate(true, 1, "Prediction_Bar");
    days.barrierRight = T::BarrierTemplate(false, 1, "Prediction_Bar");
    levels.push_back(Locked(days));

    return levels;
}

}  // namespace Minigame::Prediction
