/*
 * Serves backgrounds, skies, platforms and titles from lists that Shared fills on its first call.
 * Picks by id and random picks write the same last index, so a sky chosen by id is also avoided by
 * the next random pick. Lookups that find nothing give a neutral value: a null sprite, white or an
 * empty string.
 */
#include "minigames/soccer/hub/D_Config.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pelican::VintorSoccer {

namespace {

// Gives 0 when no engine is running.
int Uniform(int count) {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->random().Range(0, count) : 0;
}

// A uniform index that differs from the last one while there are two or more entries.
int PickAvoiding(int count, int last) {
    int i = Uniform(count);
    // With three entries and last 2, a draw of 2 wraps to 0; with a single entry the result is 0
    // again. The count must be above zero for the modulo.
    if (i == last) i = (i + 1) % count;
    return i;
}

engine::SpriteRef At(const std::vector<engine::SpriteRef>& list, int id, const char* what) {
    if (id < 0 || id >= static_cast<int>(list.size())) {
        engine::Log::Error(std::string("[D_Config] no ").append(what).append(" ").append(std::to_string(id)));
        return nullptr;
    }
    return list[static_cast<size_t>(id)];
}

}  // namespace

engine::Color D_Config::GetRandomColor() const {
    if (arrBgColor.empty()) return engine::Color::white();
    return arrBgColor[static_cast<size_t>(Uniform(static_cast<int>(arrBgColor.size())))];
}

engine::SpriteRef D_Config::GetSky(int id) {
    // Stored before the range check, so an id that is not in the list is remembered too.
    lastSkyIndex = id;
    return At(arrSky, id, "sky");
}

engine::SpriteRef D_Config::GetPlatform(int id) {
    lastPlatformIndex = id;
    return At(arrPlatform, id, "platform");
}

engine::SpriteRef D_Config::GetRandomSky() {
    // An empty list has to leave here, before PickAvoiding can take a modulo by zero.
    if (arrSky.empty()) return nullptr;
    lastSkyIndex = PickAvoiding(static_cast<int>(arrSky.size()), lastSkyIndex);
    return arrSky[static_cast<size_t>(lastSkyIndex)];
}

engine::SpriteRef D_Config::GetRandomPlatform() {
    if (arrPlatform.empty()) return nullptr;
    lastPlatformIndex = PickAvoiding(static_cast<int>(arrPlatform.size()), lastPlatformIndex);
    return arrPlatform[static_cast<size_t>(lastPlatformIndex)];
}

std::string D_Config::Title(TypeCompetition c) const {
    // A negative value becomes a huge unsigned one, so the single upper check covers both ends.
    auto i = static_cast<size_t>(c);
    return i < arrStringTitle.size() ? arrStringTitle[i] : std::string();
}

engine::Color D_Config::TitleColor(TypeCompetition c) const {
    auto i = static_cast<size_t>(c);
    return i < arrColorTxtTitle.size() ? arrColorTxtTitle[i] : engine::Color::white();
}

// Callers get the same mutable object, and so share the last picks.
D_Config& D_Config::Shared() {
    static D_Config config = [] {
        D_Config c;
        c.defaultBgColor = engine::Color(1, 1, 1, 1);
        c.arrBgColor = {{0.55f, 0.78f, 0.95f, 1},
                        {0.62f, 0.86f, 0.8f, 1},
                        {0.95f, 0.8f, 0.62f, 1},
                        {0.75f, 0.7f, 0.95f, 1}};
        c.arrStringTitle = {"VARDEN CUP", "MIRSO LEAGUE", "CHAMPIONS LEAGUE"};
        c.arrColorTxtTitle = {{1.0f, 0.85f, 0.3f, 1}, {0.4f, 0.9f, 1.0f, 1}, {1.0f, 1.0f, 1.0f, 1}};
        for (int i = 0; i < 3; ++i) {
            c.arrSky.push_back(
                std::make_shared<engine::Sprite>(std::string("Soccer_Sky_").append(std::to_string(i))));
            c.arrPlatform.push_back(
                std::make_shared<engine::Sprite>(std::string("Soccer_Platform_").append(std::to_string(i))));
        }
        return c;
    }();
    return config;
}

}  // namespace Pelican::VintorSoccer
