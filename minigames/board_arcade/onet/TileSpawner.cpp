/*
 * Stocks a list of tile templates, draws from it at random to fill the board's grid, and keeps the
 * background in step with the chosen theme. A level start event from the game runs
 * InitiateGridSpawning, which starts the SpawnGrid routine; that restocks, builds one tile object
 * per cell and hands the finished grid to the board after a short wait. Level mode takes its
 * templates from currentThemeData, classic mode from tilePrefabs, so a theme has to be applied
 * before the level starts.
 */
#include "minigames/board_arcade/onet/TileSpawner.h"

#include <algorithm>
#include <cctype>

#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/onet/Board.h"
#include "minigames/board_arcade/onet/OnetGame.h"
#include "minigames/board_arcade/onet/Tile.h"

namespace Onet {

namespace {
engine::Ref<TileSpawner>& SpawnerRef() {
    static engine::Ref<TileSpawner> instance;
    return instance;
}

struct RunTheme : engine::EngineSystem {
    ThemeType theme = ThemeType::Fruit;
};
}  // namespace

// While an engine runs, the returned reference points into that engine's own system, so an
// assignment through it lasts. Without one, each call sets the fallback back to Fruit first, so a
// value written there is lost at the next read.
ThemeType& TileSpawner::currentThemeType() {
    if (engine::Engine* e = engine::Engine::Current()) return e->System<RunTheme>().theme;
    static ThemeType outsideARun;  // no app runs: every read starts on the first theme
    outsideARun = ThemeType::Fruit;
    return outsideARun;
}

TileSpawner* TileSpawner::Instance() {
    return SpawnerRef().get();
}

void TileSpawner::Awake() {
    SpawnerRef() = this;
    // Classic mode skips this because it stocks from tilePrefabs. The size check leaves
    // currentThemeData as it was when the theme list is shorter than the stored index.
    bool classic = gameManager && gameManager->IsClassic();
    size_t theme = static_cast<size_t>(currentThemeType());
    if (!classic && theme < themes.size()) currentThemeData = themes[theme];
}

void TileSpawner::OnDestroy() {
    // Another spawner may have registered itself in Awake before this one is destroyed; the
    // comparison keeps that newer registration.
    if (SpawnerRef().get() == this) SpawnerRef().reset();
}

void TileSpawner::OnEnable() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    start_ = gm->OnLevelStart.Add([this] { InitiateGridSpawning(); });
    // Only level mode tints the background, so only level mode has a tint to remove on a win.
    if (!gm->IsClassic()) win_ = gm->OnWin.Add([this] { ClearBackGround(); });
}

void TileSpawner::OnDisable() {
    OnetGame* gm = gameManager.get();
    if (!gm) return;
    gm->OnLevelStart.Remove(start_);
    gm->OnWin.Remove(win_);
}

ThemeType TileSpawner::CurrentTheme() const {
    return gameManager && gameManager->IsClassic() ? currentTheme : currentThemeType();
}

int TileSpawner::Width() const {
    return gameManager ? gameManager->gridWidth : 0;
}

int TileSpawner::Height() const {
    return gameManager ? gameManager->gridHeight : 0;
}

bool TileSpawner::IsBorderTile(int x, int y) const {
    return x == 0 || y == 0 || x == Width() - 1 || y == Height() - 1;
}

void TileSpawner::InitiateGridSpawning() {
    if (gameManager && !gameManager->IsClassic()) {
        // Tint and picture are set before the routine starts, so they are already in place while
        // the tiles are being built.
        BlurBackGround();
        SelectBackGround(static_cast<int>(currentThemeType()));
    }
    StartCoroutine(SpawnGrid());
}

// Here themeType is an index into themes, while ApplyTheme compares it with each entry's own
// themeType field. An index out of range changes nothing but the log.
void TileSpawner::SetTheme(int themeType, bool isPlaySound) {
    if (themeType < 0 || themeType >= static_cast<int>(themes.size())) {
        engine::Log::Warning("Onet: no theme " + std::to_string(themeType));
        return;
    }
    currentThemeData = themes[static_cast<size_t>(themeType)];
    currentThemeType() = static_cast<ThemeType>(themeType);
    if (Board* b = board.get()) b->ClearBoard();
    DuplicateTilesFromTheme(currentThemeData.tilePrefabs);
    engine::Log::Info("Onet theme " + std::to_string(themeType));
    if (isPlaySound)
        if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
    SelectBackGround(themeType);
}

// When no entry carries this type, the previous templates and background stay.
void TileSpawner::ApplyTheme(int themeType) {
    for (const ThemeData& theme : themes) {
        if (static_cast<int>(theme.themeType) != themeType) continue;
        tilePrefabs = theme.tilePrefabs;
        if (engine::SpriteRenderer* image = backgroundRenderer.get())
            image->sprite = engine::SpriteLibrary::Of(engine()).Get(theme.background);
        return;
    }
}

void TileSpawner::SetThemes(int themeType) {
    currentTheme = static_cast<ThemeType>(themeType);
    ApplyTheme(themeType);
}

void TileSpawner::DuplicateTilesFromTheme(const std::vector<TileTemplate>& prefabs) {
    availableTiles.clear();
    currentThemePool = prefabs;
    // The ring takes no pictures, so an 8 by 6 grid needs 6 * 4 = 24 templates, which is 12 pairs.
    // The max keeps a grid narrower than the ring from giving a negative count.
    int count = std::max(0, Width() - 2) * std::max(0, Height() - 2);
    if (prefabs.empty()) return;
    engine::Random& random = engine().random();
    for (int i = 0; i < count;) {
        // The pool is refilled only once it is used up, which spreads the pairs evenly: with 10
        // templates and 12 pairs, each template comes once and two of them come twice.
        if (currentThemePool.empty()) currentThemePool = prefabs;
        int index = random.Range(0, static_cast<int>(currentThemePool.size()));
        TileTemplate picked = currentThemePool[static_cast<size_t>(index)];
        currentThemePool.erase(currentThemePool.begin() + index);
        i += 2;
        // Reached only with an odd count. For 9 inner cells, four pairs bring i to 8, the fifth
        // step makes it 10, and the loop stops with 8 templates, leaving one cell empty rather
        // than adding a tile without a partner.
        if (i > count) {
            engine::Log::Warning("Not enough tiles to fill the board properly!");
            break;
        }
        availableTiles.push_back(picked);
        availableTiles.push_back(picked);
    }
}

// Four copies, an even number, give every template partners. The stock depends on the theme alone
// and not on the grid size, so surplus templates go unused and missing ones leave empty cells.
void TileSpawner::DuplicateTiles() {
    availableTiles.clear();
    for (const TileTemplate& t : tilePrefabs)
        for (int i = 0; i < 4; ++i) availableTiles.push_back(t);
}

// Erasing the drawn entry is what keeps the pairs intact over a whole grid. On false, out is left
// untouched.
bool TileSpawner::SelectRandomTile(TileTemplate& out) {
    if (availableTiles.empty()) return false;
    int index = engine().random().Range(0, static_cast<int>(availableTiles.size()));
    out = availableTiles[static_cast<size_t>(index)];
    availableTiles.erase(availableTiles.begin() + index);
    return true;
}

void TileSpawner::BlurBackGround() {
    if (engine::SpriteRenderer* image = backgroundTheme.get()) image->color = blurBackGroundColor;
}

void TileSpawner::SelectBackGround(int themeType) {
    if (themeType < 0 || themeType >= static_cast<int>(themesBackGround.size())) return;
    engine::SpriteRef sprite =
        engine::SpriteLibrary::Of(engine()).Get(themesBackGround[static_cast<size_t>(themeType)]);
    if (engine::SpriteRenderer* image = backgroundTheme.get()) image->sprite = sprite;
    if (engine::Image* image = winImage.get()) image->setSprite(sprite);
}

// Fades to white over half a second, which takes away the tint set by BlurBackGround and shows the
// picture in its own colours.
void TileSpawner::ClearBackGround() {
    if (engine::SpriteRenderer* image = backgroundTheme.get())
        engine::Tweens::DOColor(image, engine::Color::white(), 0.5f);
}

// A null picture makes an empty tile: transparent and flagged isEmpty, with no collider or label.
// Cells lie one local unit apart, so the 0.96 collider leaves a 0.04 gap between neighbours.
Tile* TileSpawner::MakeTile(const TileTemplate* picture, int x, int y) {
    Board* b = board.get();
    engine::SceneObject* parent = b ? b->gameObject() : gameObject();
    engine::SceneObject* obj = parent->CreateChild(picture ? picture->name : emptyTilePrefab.name);
    obj->transform()->setLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.0f});
    obj->transform()->setLocalScale({1, 1, 1});
    auto* sr = obj->AddComponent<engine::SpriteRenderer>();
    sr->sortingOrder = 1;
    auto* tile = obj->AddComponent<Tile>();
    tile->tileSpriteRenderer = sr;
    if (picture) {
        sr->sprite = engine::SpriteLibrary::Of(engine()).Get(picture->sprite);
        auto* collider = obj->AddComponent<engine::BoxCollider2D>();
        collider->setSize({kTileSize, kTileSize});
        tile->boxCollider = collider;
        auto* word = obj->CreateChild("Label")->AddComponent<engine::TextMeshWorld>();
        std::string text = picture->name;
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char.
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // An eight-letter name gets the size 24 * 5 / 8 = 15. The inner max avoids a division by
        // zero for an empty name.
        word->text = text;
        // The whole word, smaller when it is long: five letters fill the tile at the full size.
        word->fontSize =
            kTileWordSize * std::min(1.0f, static_cast<float>(kTileWordLetters) /
                                               static_cast<float>(std::max<size_t>(1, text.size())));
        word->color = engine::Color(0.12f, 0.1f, 0.2f, 1.0f);
        word->sortingOrder = 2;
        tile->label = word;
    } else {
        tile->isEmpty = true;
        sr->color = engine::Color(0, 0, 0, 0);
    }
    return tile;
}

engine::Routine TileSpawner::SpawnGrid() {
    OnetGame* gm = gameManager.get();
    Board* b = board.get();
    if (!gm || !b) co_return;
    bool classic = gm->IsClassic();
    int width = Width(), height = Height();
    if (classic) {
        transform()->setPosition({0, 0, 0});
        DuplicateTiles();
    } else {
        DuplicateTilesFromTheme(currentThemeData.tilePrefabs);
    }
    // The grid must have its new size before the loop below places tiles in it.
    b->NewGrid(width, height);
    // Column by column: with height 6, cell (2, 3) is stored at 2 * 6 + 3 = 15. The loop below
    // fills it with the same formula.
    std::vector<engine::Ref<Tile>> cells(static_cast<size_t>(width * height));
    int placed = 0;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            TileTemplate picture;
            // A cell without a template left (an odd inner count, a short theme) stays empty.
            bool hasPicture = !IsBorderTile(x, y) && SelectRandomTile(picture);
            Tile* tile = MakeTile(hasPicture ? &picture : nullptr, x, y);
            placed += hasPicture ? 1 : 0;
            cells[static_cast<size_t>(x * height + y)] = tile;
            b->Place(x, y, tile);
        }
    // Counts the tiles really placed, not the inner cells, so cells left empty do not keep the
    // level from finishing.
    gm->remainedTiles = placed;
    if (classic) transform()->setPosition({0, kClassicRaise, 0});
    co_await engine::WaitSeconds(kSpawnWaitSeconds);
    // The board may have gone during the wait, so it is fetched again instead of using b from
    // before the suspension.
    if (Board* stored = board.get()) stored->SetTiles(width, height, std::move(cells));
}

}  // namespace Onet
