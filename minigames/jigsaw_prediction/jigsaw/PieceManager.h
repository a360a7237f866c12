#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "minigames/jigsaw_prediction/jigsaw/CollectionImageJig.h"
#include "minigames/jigsaw_prediction/jigsaw/GridConfig.h"
#include "minigames/jigsaw_prediction/jigsaw/JigsawBoard.h"

namespace engine {
class Camera;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Minigame::Tessarine {

class ImageCompelete;
class PieceChild;
class PieceMenu;
class PieceParent;
class SoundController;
class SwapTruePosition;

// The swap jigsaw's scene manager: chooses between the tutorial deal, the saved level and the picture
// menu at the start, builds and deals a level's board, regroups the cards after every move, declares the
// win and keeps the saved level counter.
class PieceManager : public engine::Component {
public:
    enum class TypeModeJig { NORMAL = 0, PRINCESS = 1 };
    static constexpr int kChapterSize = 25;
    static constexpr int POOL_SIZE = 25;
    static constexpr float kDealWait = 0.8f;
    static constexpr float kDealMove = 0.4f;
    static constexpr float kTurnHalf = 0.2f;
    static constexpr float kGlide = 0.45f;
    static constexpr float kRebuildWait = 0.55f;

    static PieceManager* Instance() { return instance_.get(); }

    // Board state.
    std::vector<engine::Ref<PieceChild>> pieceChild1s;  // card k is the card of true index k
    std::vector<engine::Ref<PieceParent>> pieceParent;  // slot n
    std::vector<GridConfig> listLevel;
    GridConfig cfg;
    JigsawBoard board;
    engine::Ref<engine::SceneObject> pieceParent1Container;  // slots and cards
    engine::Ref<engine::SceneObject> imgContainer;           // slot backgrounds
    engine::Vector2 containerSize{8.2f, 8.2f};               // world units the board is fitted into
    engine::Ref<ImageCompelete> imageCompelete;
    engine::Ref<SwapTruePosition> swapTruePosition;
    engine::Ref<SoundController> soundController;
    engine::Ref<engine::Camera> mainCamera;
    std::vector<int> initTutorialIndex;
    TypeModeJig typeModeJig = TypeModeJig::NORMAL;
    bool levelWin = false;
    bool movePiece = false;
    bool useBooster = false;
    int indexLevel = 1;
    int indexMerge = 0;
    bool pause = false;
    bool tutorial = false;
    bool isFirstInit = true;
    bool isMergeStart = true;
    bool isInit = true;
    bool flagStartTutorial = true;
    engine::Vector2 sizeToBooster;
    engine::Vector2 cardSize;
    std::vector<int> indexPieceInit;
    std::map<std::string, int> quantityChild;
    engine::RoutineHandle moveRoutine;
    std::vector<engine::Vector2> posPieceParent;
    engine::Vector3 posMouseLast;
    bool flagStartGame = false;
    // Random picks (the level past the list, the like icon, a booster's neighbour); seeded for tests.
    std::function<int(int)> randomInt;

    // Picture menu.
    std::function<PieceMenu*(engine::Transform*)> pieceMenuPref;
    engine::Ref<engine::SceneObject> menuContainer;
    engine::Vector2 menuContainerSize{800, 1000};
    CollectionImageJig collectionImageJig;
    int indexCollection = 0;
    std::deque<engine::Ref<PieceMenu>> pieceMenuPool;
    engine::Ref<engine::SceneObject> imageMenuComplete;   // the chapter picture's frame
    engine::Ref<engine::SceneObject> imageMenuComplete2;  // its picture
    bool isCompleteMenu = false;

    // Keys.
    std::string ModeSuffix() const;
    std::string LevelKey() const { return "Tessaro_Level" + ModeSuffix(); }
    std::string FirstOpenKey() const { return "IsFirstOpenTessaro" + ModeSuffix(); }
    std::string ContinueKey() const { return "Tessaro_Continue_Level" + ModeSuffix(); }
    TypeModeJig GetTypeModeJig() const { return typeModeJig; }
    int LevelCount() const { return static_cast<int>(listLevel.size()); }
    bool IsPastList() const { return indexLevel > LevelCount(); }

    PieceParent* GetParentAtSlot(int n) const;
    PieceChild* GetChildAtSlot(int n) const;
    int GetSlotIndex(const PieceParent* group) const;
    // The card under a world point, or null.
    PieceChild* CardAt(engine::Vector2 world) const;
    int CheckSwapPosition(engine::Vector2 position) const;

    // The deal of a level: its own order, or the tutorial's; a seeded shuffle when that is not a
    // permutation of the slots.
    static std::vector<int> DealOrder(const GridConfig& level, const std::vector<int>& tutorialOrder,
                                      bool useTutorialOrder, int seed);
    void ResetGame();
    void StartLevel();
    void StartLevel(int index, bool isRandomLevel);
    void ShowTutorial();
    engine::Routine InitPieces(bool isSound);
    // Dissolves the groups, glides every card to the slot it owns and regroups them.
    engine::Routine SetPositionPiece();
    void ForceStopAndSnap();
    void CheckAllNeighborGroups(bool isSound, bool checkScale);
    void CheckScaleAnim(bool isSound);
    void CheckBorder();
    bool CheckWinCondition();
    engine::Vector3 GetMergeFxPosition(int groupSlot) const;
    void ShowFxMerge(int streak, engine::Vector3 position);
    // Draw the board's groups: each card under its group's slot object.
    void SyncParents();
    // The won board's bow: after half a second the cards' container grows to 1.1 in 0.2 s.
    engine::Routine AnimWin();

    // Picture menu.
    void InitializePieceMenuPool();
    PieceMenu* GetPieceMenuFromPool();
    void ReturnPieceMenuToPool(PieceMenu* card);
    engine::Routine LoadMenuPiece(bool animCard);
    void OpenAllPieceMenu(engine::Vector2 cardSizeMenu, engine::Vector2 start);
    engine::Routine AnimMenuGoToCollection();
    engine::Vector2 MenuCardPosition(int i, engine::Vector2 q) const;
    // The picture of level index g (0-based) for its menu card; null when the chapter data is short.
    engine::SpriteRef MenuSprite(int g) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<PieceManager> instance_;
    void Begin();
    void ApplyDeal(bool tutorialOrder);
    void ClearBoardObjects();
    void TurnCard(size_t k, bool isSound);
    void TurnMenuCard(PieceMenu* card, engine::SpriteRef sprite, int markerValue, bool soundAtSecondTurn);
    engine::Routine TutorialHand();
    engine::Routine DealRoutine(bool isSound);
    std::vector<engine::Ref<PieceMenu>> menuCards_;
    bool started_ = false;
    bool turnSoundPlayed_ = false;
    engine::RoutineHandle dealRoutine_;
    engine::RoutineHandle menuRoutine_;
};

}  // namespace Minigame::Tessarine
