#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Pelican::VintorSoccer {

enum class TypeCompetition : int { VARDEN = 0, MIRSO = 1, CHAMPIONS_LEAGUE = 2 };

// The soccer's look: campaign background colours, skies, platforms and the competition titles. The last
// sky and platform picks are kept while the app runs so that two random picks in a row differ.
struct D_Config {
    engine::Color defaultBgColor = engine::Color::white();
    std::vector<engine::Color> arrBgColor;
    std::vector<std::string> arrStringTitle;
    std::vector<engine::Color> arrColorTxtTitle;
    std::vector<engine::SpriteRef> arrSky;
    std::vector<engine::SpriteRef> arrPlatform;
    int lastSkyIndex = -1;
    int lastPlatformIndex = -1;

    engine::Color GetRandomColor() const;
    engine::SpriteRef GetSky(int id);
    engine::SpriteRef GetPlatform(int id);
    engine::SpriteRef GetRandomSky();
    engine::SpriteRef GetRandomPlatform();
    // The title and its colour of a competition (empty and white past the lists).
    std::string Title(TypeCompetition c) const;
    engine::Color TitleColor(TypeCompetition c) const;

    // The configuration the soccer scene ships with; one instance while the app runs.
    static D_Config& Shared();
};

}  // namespace Pelican::VintorSoccer
