#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/board_arcade/onet/ThemeData.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace Onet {

class Board;
class OnetGame;
class Tile;

// Fills the grid from the chosen theme: in level mode the inner cells take pairs, every template drawn
// once before any is drawn again; in classic mode every template of the theme comes four times. The ring
// and any cell left without a template hold empty tiles.
class TileSpawner : public engine::Component {
public:
    static constexpr float kSpawnWaitSeconds = 0.5f;
    static constexpr float kClassicRaise = 0.66f;
    static constexpr float kTileSize = 0.96f;
    // A tile's word: this size for words of up to kTileWordLetters letters, smaller for longer ones.
    static constexpr float kTileWordSize = 24.0f;
    static constexpr int kTileWordLetters = 5;

    static TileSpawner* Instance();
    // The level mode's theme, kept across scene loads until the app closes: it goes with the app run's
    // engine, so a restarted app starts on the first theme again.
    static ThemeType& currentThemeType();

    engine::Ref<Board> board;
    engine::Ref<OnetGame> gameManager;
    std::vector<ThemeData> themes;
    // The ring's tile, and any cell's left without a picture: no sprite, no collider.
    TileTemplate emptyTilePrefab{"EmptyTile", ""};
    std::vector<TileTemplate> availableTiles;
    std::vector<TileTemplate> currentThemePool;
    ThemeData currentThemeData;
    std::vector<std::string> themesBackGround;
    // The picture behind the board (a world sprite, so the tiles draw over it).
    engine::Ref<engine::SpriteRenderer> backgroundTheme;
    engine::Ref<engine::Image> winImage;
    engine::Color blurBackGroundColor{144 / 255.0f, 149 / 255.0f, 169 / 255.0f, 1.0f};
    // Classic mode: the applied theme and its templates, and the image behind the board.
    ThemeType currentTheme = ThemeType::Fruit;
    std::vector<TileTemplate> tilePrefabs;
    engine::Ref<engine::SpriteRenderer> backgroundRenderer;

    // The theme the selection handler reads (brainrot songs).
    ThemeType CurrentTheme() const;

    void InitiateGridSpawning();
    // Level mode: stores the theme, clears the board, restocks the tiles and shows the background.
    void SetTheme(int themeType, bool isPlaySound);
    // Classic mode.
    void ApplyTheme(int themeType);
    void SetThemes(int themeType);
    void SetThemeByLevel(int themeType) { currentTheme = static_cast<ThemeType>(themeType); }

    void DuplicateTilesFromTheme(const std::vector<TileTemplate>& prefabs);
    void DuplicateTiles();
    // A template drawn without replacement; false when none is left.
    bool SelectRandomTile(TileTemplate& out);
    bool IsBorderTile(int x, int y) const;
    void BlurBackGround();
    void SelectBackGround(int themeType);
    void ClearBackGround();

    engine::Routine SpawnGrid();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tile* MakeTile(const TileTemplate* picture, int x, int y);
    int Width() const;
    int Height() const;
    engine::Event<>::Token start_ = 0, win_ = 0;
};

}  // namespace Onet
