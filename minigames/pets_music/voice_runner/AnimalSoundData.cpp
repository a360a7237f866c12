/*
 * Holds the item lists of the themes and the predefined levels, and turns generated levels into
 * JSON text and back. Generated levels name their items by position in a theme's list, so the
 * lists and the stored text depend on each other. FromJson checks the shape of the text and the
 * theme; whether the positions fit the list is left to the code that uses the record.
 */
#include "minigames/pets_music/voice_runner/AnimalSoundData.h"

#include <nlohmann/json.hpp>

#include "engine/storage/JsonInteger.h"

namespace Minigame::KirPA {

namespace {

using C = engine::Color;

AnimalSoundData Picture(const char* theme, const char* id, C tint, bool usePanel, bool useId) {
    AnimalSoundData d;
    d.id = id;
    d.dataType = SoundDataType::Sprite;
    // The sprite key joins theme and id: Animal and Dog give AS_Animal_Dog.
    d.sprite = std::string("AS_").append(theme).append("_").append(id);
    d.color = tint;
    d.usePanel = usePanel;
    d.useId = useId;
    return d;
}

AnimalSoundData Colour(const char* id, C color) {
    AnimalSoundData d;
    d.id = id;
    d.dataType = SoundDataType::Color;
    d.color = color;
    return d;
}

AnimalSoundData Number(int n) {
    AnimalSoundData d;
    // The id must differ per number because items are compared by id and type, not by index.
    d.id = std::to_string(n);
    d.dataType = SoundDataType::Index;
    d.index = n;
    return d;
}

}  // namespace

const char* ToString(ASGameMode mode) {
    switch (mode) {
        case ASGameMode::Animal:
            return "Animal";
        case ASGameMode::Color:
            return "Color";
        case ASGameMode::Number:
            return "Number";
        case ASGameMode::Fruit:
            return "Fruit";
        case ASGameMode::Food:
            return "Food";
        case ASGameMode::CarBrand:
            return "CarBrand";
    }
    // Reached only by a value outside the enumerators, which is then named like Animal.
    return "Animal";
}

std::string LevelData::ToJson() const {
    nlohmann::ordered_json json;
    // The theme is stored as its number, so renumbering ASGameMode would change the meaning of
    // records already saved.
    json["gameMode"] = static_cast<int>(gameMode);
    json["data"] = data;
    json["gaugeData"] = gaugeData;
    json["isDuplicated"] = isDuplicated;
    return json.dump();
}

// Builds the record step by step and gives it up at the first field that does not fit, so a caller
// gets either a whole record or none.
std::optional<LevelData> LevelData::FromJson(const std::string& text) {
    std::string reason;
    std::optional<engine::Json> parsed = engine::TryParseJson(text, reason);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const engine::Json& json = *parsed;
    auto ints = [](const nlohmann::json& array, std::vector<int>& out) {
        if (!array.is_array()) return false;
        for (const auto& v : array) {
            int n = 0;
            // One entry that is not a whole number, or that ReadInteger refuses, rejects the whole
            // array; 2.5 or "2" is enough.
            if (!v.is_number_integer() || !engine::json_detail::ReadInteger(v, n)) return false;
            out.push_back(n);
        }
        return true;
    };
    LevelData d;
    // The fallback of -1 lies outside the accepted range of 0 to 5, so it ends in a rejected
    // record rather than in the Animal theme.
    const int mode = engine::JsonInteger(json, "gameMode", -1);
    if (mode < 0 || mode >= kGameModeCount) return std::nullopt;
    d.gameMode = static_cast<ASGameMode>(mode);
    if (!json.contains("data") || !ints(json["data"], d.data)) return std::nullopt;
    // The gauge may be absent, as in older records, but when present it must be well formed.
    if (json.contains("gaugeData") && !ints(json["gaugeData"], d.gaugeData)) return std::nullopt;
    // A missing or non-boolean flag counts as false and does not reject the record.
    d.isDuplicated = json.contains("isDuplicated") && json["isDuplicated"].is_boolean() &&
                     json["isDuplicated"].get<bool>();
    return d;
}

const std::map<ASGameMode, std::vector<AnimalSoundData>>& DefaultSoundData() {
    // Built on the first call and shared by later ones. Stored levels refer to list positions, so
    // new items belong at the end of a list: putting one before Cat would turn a stored 1 from Cat
    // into something else.
    static const auto lists = [] {
        std::map<ASGameMode, std::vector<AnimalSoundData>> m;
        const C warm{0.95f, 0.7f, 0.45f, 1}, grey{0.75f, 0.75f, 0.8f, 1};
        m[ASGameMode::Animal] = {Picture("Animal", "Dog", {0.8f, 0.6f, 0.4f, 1}, false, true),
                                 Picture("Animal", "Cat", {0.95f, 0.65f, 0.3f, 1}, false, true),
                                 Picture("Animal", "Cow", {0.95f, 0.95f, 0.95f, 1}, false, true),
                                 Picture("Animal", "Duck", {1.0f, 0.9f, 0.3f, 1}, false, true),
                                 Picture("Animal", "Lion", {0.9f, 0.7f, 0.25f, 1}, false, true),
                                 Picture("Animal", "Sheep", grey, false, true),
                                 Picture("Animal", "Frog", {0.45f, 0.85f, 0.4f, 1}, false, true)};
        m[ASGameMode::Color] = {
            Colour("RED", {0.9f, 0.2f, 0.2f, 1}),     Colour("BLUE", {0.2f, 0.45f, 0.95f, 1}),
            Colour("GREEN", {0.25f, 0.8f, 0.3f, 1}),  Colour("YELLOW", {0.98f, 0.88f, 0.2f, 1}),
            Colour("PURPLE", {0.6f, 0.3f, 0.85f, 1}), Colour("ORANGE", {1.0f, 0.55f, 0.15f, 1})};
        // Position and number differ by one here: index 0 in the list is the number 1, index 5 the
        // number 6.
        for (int n = 1; n <= 6; ++n) m[ASGameMode::Number].push_back(Number(n));
        m[ASGameMode::Fruit] = {Picture("Fruit", "Apple", {0.9f, 0.25f, 0.25f, 1}, true, false),
                                Picture("Fruit", "Banana", {0.98f, 0.9f, 0.35f, 1}, true, false),
                                Picture("Fruit", "Grape", {0.55f, 0.3f, 0.7f, 1}, true, false),
                                Picture("Fruit", "Lemon", {0.95f, 0.95f, 0.4f, 1}, true, false),
                                Picture("Fruit", "Cherry", {0.75f, 0.1f, 0.2f, 1}, true, false),
                                Picture("Fruit", "Melon", {0.5f, 0.85f, 0.45f, 1}, true, false)};
        m[ASGameMode::Food] = {Picture("Food", "Pizza", warm, false, true),
                               Picture("Food", "Burger", {0.75f, 0.5f, 0.3f, 1}, false, true),
                               Picture("Food", "Sushi", {0.95f, 0.95f, 0.95f, 1}, false, true),
                               Picture("Food", "Taco", {0.95f, 0.8f, 0.35f, 1}, false, true),
                               Picture("Food", "Donut", {0.95f, 0.55f, 0.7f, 1}, false, true),
                               Picture("Food", "Noodles", {0.95f, 0.85f, 0.55f, 1}, false, true)};
        m[ASGameMode::CarBrand] = {Picture("CarBrand", "Zoomo", {0.3f, 0.5f, 0.9f, 1}, true, true),
                                   Picture("CarBrand", "Vexa", {0.85f, 0.25f, 0.25f, 1}, true, true),
                                   Picture("CarBrand", "Korrin", grey, true, true),
                                   Picture("CarBrand", "Altu", {0.25f, 0.7f, 0.45f, 1}, true, true),
                                   Picture("CarBrand", "Brisk", {0.95f, 0.75f, 0.2f, 1}, true, true),
                                   Picture("CarBrand", "Nomad", {0.5f, 0.4f, 0.3f, 1}, true, true)};
        return m;
    }();
    return lists;
}

std::vector<AnimalSoundLevel> DefaultLevels() {
    const auto& lists = DefaultSoundData();
    // Copies items out of a theme's list by position. Each position must exist in that list, and
    // the theme must be present, since at() throws otherwise.
    auto pick = [&lists](ASGameMode mode, std::initializer_list<int> indices) {
        std::vector<AnimalSoundData> out;
        for (int i : indices) out.push_back(lists.at(mode)[static_cast<size_t>(i)]);
        return out;
    };
    // In each level every wall item also appears in the gauge, so the player can reach it by
    // loudness, and neighbouring walls differ. The first level's walls are Cat, Dog, Cow, Dog, and
    // its gauge runs Cat, Dog, Cow, Duck, Lion.
    return {
        {ASGameMode::Animal, pick(ASGameMode::Animal, {1, 0, 2, 0}),
         pick(ASGameMode::Animal, {1, 0, 2, 3, 4})},
        {ASGameMode::Color, pick(ASGameMode::Color, {0, 2, 1, 4, 2}),
         pick(ASGameMode::Color, {0, 1, 2, 3, 4})},
        {ASGameMode::Number, pick(ASGameMode::Number, {0, 4, 1, 3, 2, 4}),
         pick(ASGameMode::Number, {0, 1, 2, 3, 4})},
    };
}

}  // namespace Minigame::KirPA
