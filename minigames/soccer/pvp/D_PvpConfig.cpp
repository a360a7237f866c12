/*
 * Builds the three shipped arena layouts in code and derives the default match settings from them.
 * The settings turn each layout's name into a registry path and collect the hair skins on offer.
 * Both results are function-local statics, built on first use and then shared by reference.
 */
#include "minigames/soccer/pvp/D_PvpConfig.h"

#include "core/ui/DataTextureSkin.h"

namespace Pelican::VintorSoccer {

namespace {

// A flat pitch with the goals close behind the kickers.
PvpLevelTemplate OpenPitch() {
    PvpLevelTemplate t;
    t.name = "OpenPitch";
    t.cameraPosition = {-5, 0, -10};
    t.minValues = {-8, -10, -40};
    t.maxValues = {8, 40, 0};
    t.minimapPosition = {0, 2, -10};
    t.playerSpawns = {{-6.0f, -3}, {-5.5f, -3}};
    t.enemySpawns = {{6.0f, -3}, {5.5f, -3}};
    t.arrSpawnPosPlayerGoal = {{-9.0f, -3}, {-9.4f, -3}};
    t.arrSpawnPosEnemyGoal = {{9.0f, -3}, {9.4f, -3}};
    t.skyIndex = 0;
    return t;
}

// A longer pitch at dusk.
PvpLevelTemplate LongPitch() {
    PvpLevelTemplate t;
    t.name = "LongPitch";
    t.cameraPosition = {-6, 0, -10};
    t.minValues = {-9, -10, -40};
    t.maxValues = {9, 40, 0};
    t.minimapPosition = {0, 2, -10};
    t.fieldLeft = -16.0f;
    t.fieldRight = 16.0f;
    t.playerSpawns = {{-7.0f, -3}, {-6.5f, -3}};
    t.enemySpawns = {{7.0f, -3}, {6.5f, -3}};
    t.arrSpawnPosPlayerGoal = {{-10.0f, -3}, {-10.5f, -3}};
    t.arrSpawnPosEnemyGoal = {{10.0f, -3}, {10.5f, -3}};
    // The single positions repeat the first entry of each list above, so a side whose list is
    // empty keeps the spacing of the longer pitch.
    t.playerSpawn = {-7, -3};
    t.enemySpawn = {7, -3};
    t.playerGoal = {-10, -3};
    t.enemyGoal = {10, -3};
    t.skyIndex = 1;
    return t;
}

// A low wall in the middle that flat kicks hit.
PvpLevelTemplate WallPitch() {
    PvpLevelTemplate t = OpenPitch();
    // The copy needs its own name, because the name becomes the registry path and would otherwise
    // be the same as OpenPitch's.
    t.name = "WallPitch";
    t.skyIndex = 2;
    // A centre at -2.25 with a height of 1.5 spans y from -3 to -1.5, so the block stands on the
    // default ground top of -3.
    t.middleBlockCentre = {0, -2.25f};
    t.middleBlockSize = {0.5f, 1.5f};
    return t;
}

}  // namespace

// OpenPitch becomes Soccer/PvpLevel/OpenPitch.
std::string PvpLevelPath(const std::string& name) {
    return std::string(kPvpLevelFolder).append("/").append(name);
}

const std::vector<PvpLevelTemplate>& ShippedPvpLevels() {
    static const std::vector<PvpLevelTemplate> levels = {OpenPitch(), LongPitch(), WallPitch()};
    return levels;
}

const D_PvpConfig& D_PvpConfig::Default() {
    static const D_PvpConfig config = [] {
        D_PvpConfig c;
        for (const PvpLevelTemplate& level : ShippedPvpLevels())
            c.arrLevelPrefab.push_back(PvpLevelPath(level.name));
        // Skins with an empty key are left out, as the list stores nothing but the key.
        for (const auto& hair : Pelican::DataTextureSkin::Default().arrHairInfo)
            if (!hair.idKey.empty()) c.arrHairName.push_back(hair.idKey);
        return c;
    }();
    return config;
}

}  // namespace Pelican::VintorSoccer
