/*
 * Holds the state of one toilet-picking level and declares the calls that set it up, judge it and
 * end it. The scene data fields are references filled in from outside before the component runs;
 * the board state below them belongs to the level in play. The board is a grid of toilets plus
 * separate lists of guests by kind, all plain pointers. Running out of time goes through Endgame,
 * while letting the revive offer lapse goes directly to the result screen.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "minigames/satisfying/toilet_picking/ToiletLevelData.h"

namespace engine {
class Camera;
class Collider2D;
class SceneObject;
class Text;
}  // namespace engine
class UIGameWin;
class UILoseNormal;

namespace Quillo::Minigame::ToiletPicking {

class BoosterController;
class DraggableObject;
class Guest;
class GuestMovingNpc;
class GuestPlayer;
class IContainer;
class InteractManager;
class LevelTimer;
class SoundBank;
class Toilet;
class UiIngame;
class UiRevive;
class WaitingRoom;

enum class ToiletResult { Win, Lose };

// Runs the toilet-picking puzzle: builds the level's rows and registers them with the board's interact
// manager (which carries the player's guests), judges who is content, makes moving NPCs jump, and ends the
// level on a win or after the revive popup.
class ToiletLevelManager : public engine::Component {
public:
    static constexpr const char* kWord = "toiletpicking";
    static constexpr const char* kTitle = "Toilet Picking";
    static constexpr const char* kLevelKey = "_TOILETPICKING_DISPLAY_LEVEL";
    static constexpr int kModeTap = 2;
    static constexpr int kEmoteSprites = 3;  // emote sprites per mood, "Toilet_Happy{i}" / "Toilet_Angry{i}"
    static ToiletLevelManager* Instance;

    // --- Scene data ---
    const D_ToiletGeneral* dataGeneral = nullptr;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 defaultCamPos{0, 0, -10};
    engine::Vector3 endgameCamPos{0, 0.6f, -10};
    engine::Ref<WaitingRoom> waitingRoom;
    // The scene builder fills this in the order of kRowY, so index 0 is the top row at y 3.6 and
    // index 2 the lowest at y -1.6.
    std::vector<engine::Ref<engine::SceneObject>> arrRows;
    engine::Ref<engine::SceneObject> boardRoot;
    engine::Ref<LevelTimer> levelTimer;
    engine::Ref<SoundBank> soundStorage;
    engine::Ref<BoosterController> boosterController;
    engine::Ref<engine::SceneObject> uiLobby, firstTutorial, secondTutorial;
    engine::Ref<UiIngame> uiIngame;
    engine::Ref<UIGameWin> uiGameWin;
    engine::Ref<UILoseNormal> uiLoseNormal;
    engine::Ref<UiRevive> uiRevive;
    engine::Ref<InteractManager> interactManager;

    // --- Board state ---
    const D_ToiletLevel* dataLevel = nullptr;
    // The outer index is the column. Rows() reads the length of column 0 only, so its answer holds
    // for the whole grid just as long as every column has the same length.
    std::vector<std::vector<Toilet*>> matrixToilet;  // [column][row]
    // These lists and cachedLatestGuest hold plain pointers that do not reset when a guest is
    // destroyed, so a guest has to leave them before it goes.
    std::vector<GuestPlayer*> listGuestPlayer;
    std::vector<Guest*> listNpc;
    std::vector<GuestMovingNpc*> listMovingNpc;
    Guest* cachedLatestGuest = nullptr;
    int level = 0;
    bool isEnded = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartLevel();
    int GetLevel() const;
    void SetLevel(int value);
    void TimesUp() { Endgame(ToiletResult::Lose); }
    void Endgame(ToiletResult result);
    void ShowUiEndgame(ToiletResult result);
    void Revive();
    // Skips Endgame, unlike TimesUp, and shows the losing screen straight away.
    void ReviveTimeOut() { ShowUiEndgame(ToiletResult::Lose); }
    void OnClickBack();

    // --- Board ---
    void RegisterToilet(const InfoToiletSlot& info);
    void RegisterContainer(engine::Collider2D* collider, IContainer* container);
    void RegisterDraggable(engine::Collider2D* collider, DraggableObject* draggable);
    void RegisterGuest(Guest* guest);
    void RefreshThoughts(Guest* latestGuest, bool allowMoves = true);
    // Both neighbour outputs default to null, so a caller that needs just the verdict passes the
    // toilet alone.
    bool IsRightSlot(const Toilet* toilet, Toilet** left = nullptr, Toilet** right = nullptr) const;
    static bool IsComingGuestHere(const Toilet* toilet, const Guest* latestGuest);
    bool IsWin() const;
    void CheckWin();
    void CheckWhenAllDone();
    bool CheckAllNpcMoveDone() const;
    void RemoveGuestFromPlay(Guest* guest);
    void SetCachedLatestGuest(Guest* guest) { cachedLatestGuest = guest; }
    Toilet* ToiletAt(int column, int row) const;
    int Columns() const { return static_cast<int>(matrixToilet.size()); }
    // The empty check comes first because matrixToilet[0] does not exist before a board is built;
    // Columns() and Rows() are then both 0. Five columns of three toilets give 5 and 3.
    int Rows() const { return matrixToilet.empty() ? 0 : static_cast<int>(matrixToilet[0].size()); }

    // --- Input: the board's drag and drop is the interact manager's ---
    void ToggleInputHandler(bool isOn);
    bool IsInputOn() const;

private:
    void SpawnLevel();
    Toilet* SpawnToilet(engine::Vector3 position, engine::SceneObject* row, int rowIndex, int columnIndex);
    template <class T>
    T* SpawnGuest(engine::SceneObject* parent, TypeGuest type);
    void ShowTutorial(engine::SceneObject* tut, bool on);
    void ShowLobby(bool on);
    engine::Routine WinSequence();
    engine::Routine MoveCamera();

    std::vector<engine::Ref<engine::SceneObject>> spawned_;
};

}  // namespace Quillo::Minigame::ToiletPicking
