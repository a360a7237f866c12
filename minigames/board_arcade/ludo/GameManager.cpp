/*
 * Runs the Ludo match: turns, piece counts, ranking, the win screen and the reset.
 * RolingDiceTranfer either passes the dice to the next seat or lets the same seat roll again, and
 * CompleteGame ranks a colour once its last piece is home, ending the match when one seat is left.
 * Colours are numbered 0 green, 1 red, 2 blue, 3 yellow; lists of places are indexed by finishing
 * order instead. Delayed steps run by name through Invoke, so a reset can cancel them.
 */
#include "minigames/board_arcade/ludo/GameManager.h"

#include <string>

#include "core/LevelName.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/ui/UIGameWin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "minigames/board_arcade/ludo/LudoColor.h"
#include "minigames/board_arcade/ludo/ObjectPool.h"
#include "minigames/board_arcade/ludo/PathPoint.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"
#include "minigames/board_arcade/ludo/RolingDice.h"
#include "minigames/board_arcade/ludo/WinPopup.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/GameService.h"
#include "services/analytics/SDKManager.h"
#include "services/analytics/runtime/helpers/LevelHelper.h"
#include "services/analytics/runtime/helpers/LevelLogBuilder.h"

namespace Ludo::SamoLD {

using MiniGame::HorseRacing::SoundEffect;

namespace {

engine::SceneObject* MasterCameraObject() {
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    return core && core->mainCamera ? core->mainCamera->gameObject() : nullptr;
}

// Returns null for an index outside the list as well as for an empty reference, so callers need
// one check and lists may be shorter than the number of colours.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

void GameManager::Awake() {
    instance = this;
    if (!movementAudio) movementAudio = GetComponent<engine::AudioSource>();
    // These names must match the strings passed to Invoke and CancelInvoke elsewhere in the class.
    RegisterInvokable("Role", [this] { Role(); });
    RegisterInvokable("ShowWin", [this] { ShowWin(); });
    RegisterInvokable("Show", [this] {
        if (winPopup) winPopup->Show();
    });
}

void GameManager::Start() {
    Pelican::PlayerDataManager* data = Pelican::PlayerDataManager::Instance();
    // Without a data manager the sound counts as off.
    isSoundOn = data && data->GetSoundSetting();
    // The main camera is off while this match exists; OnDestroy has to turn it on again.
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(false);
}

void GameManager::OnDestroy() {
    if (engine::SceneObject* cam = MasterCameraObject()) cam->SetActive(true);
    // A quit is reported when play is on screen and no colour has finished, since isEndGame turns
    // true with the first ranked colour.
    if (!isEndGame && gameplay && gameplay->activeSelf())
        if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->QuitLevelEvent(kEventLevel, 0);
    // Clears the shared pointer just when it still refers to this object, so a newer manager that
    // has taken it over keeps it.
    if (instance.get() == this) instance.reset();
}

// Returns a reference so that the reset can write through it. Any number other than 0, 1 or 2
// lands on yellow.
int& GameManager::OutCount(int color) {
    switch (color) {
        case 0:
            return greenOutPlayer;
        case 1:
            return redOutPlayer;
        case 2:
            return blueOutPlayer;
        default:
            return yellowOutPlayer;
    }
}

int& GameManager::CompleteCount(int color) {
    switch (color) {
        case 0:
            return greenCompletePlayer;
        case 1:
            return redCompletePlayer;
        case 2:
            return blueCompletePlayer;
        default:
            return yellowCompletePlayer;
    }
}

const std::vector<engine::Ref<PlayerPice>>& GameManager::PiecesOf(int color) const {
    switch (color) {
        case 0:
            return greenPlayerPices;
        case 1:
            return redPlayerPices;
        case 2:
            return bluePlayerPices;
        default:
            return yellowPlayerPices;
    }
}

const std::vector<engine::Ref<PathPoint>>& GameManager::RouteOf(int color) const {
    // Static, so the returned reference stays valid when there is no board.
    static const std::vector<engine::Ref<PathPoint>> kNone;
    return board ? board->Route(color) : kNone;
}

int GameManager::DiceIndex(const RolingDice* dice) const {
    for (size_t i = 0; i < rolingDiceList.size(); ++i)
        if (rolingDiceList[i].get() == dice) return static_cast<int>(i);
    return -1;
}

void GameManager::PlaySound(SoundEffect sound) const {
    if (playSound) playSound(sound);
}

void GameManager::PlayAudioMove() {
    if (isSoundOn && movementAudio) movementAudio->Play();
}

void GameManager::Role() {
    if (RolingDice* dice = rolingDice.get()) dice->MouseRole();
}

// Ends a move. With transferDice set, the run of sixes is cleared and the turn passes; otherwise
// the same seat goes on, and a computer seat gets its next roll scheduled with input blocked. Both
// paths then allow rolling again and drop the transfer flag.
void GameManager::RolingDiceTranfer() {
    if (transferDice) {
        totalSix = 0;
        TransferRolingDice();
    } else if (RolingDice* dice = rolingDice.get(); dice && dice->IsComputerSeat()) {
        blockInput = true;
        // Cancelled first so that just one computer roll is pending.
        CancelInvoke("Role");
        Invoke("Role", kComputerRollDelay);
    }
    canDiceRoll = true;
    transferDice = false;
}

// A seat can take a turn when it is in use and still has pieces to bring home. The const_cast is
// there because CompleteCount returns a writable reference; the count is just read.
bool GameManager::IsValidPlayer(int index) const {
    if (index < 0 || index >= static_cast<int>(playerTypes.size())) return false;
    return playerTypes[static_cast<size_t>(index)] != PlayerType::Null &&
           const_cast<GameManager*>(this)->CompleteCount(index) < kPiecesPerColor;
}

// Looks at the seats after start, wrapping round and ending with start itself. With seats 0 and 2
// in play, start 0 skips 1 and gives 2. When no seat qualifies, start comes back.
int GameManager::GetNextValidPlayer(int start) const {
    int index = start;
    for (int tries = 0; tries < kColorCount; ++tries) {
        index = (index + 1) % kColorCount;
        if (IsValidPlayer(index)) return index;
    }
    return start;
}

// Moves the arrow and the dice collider from the current seat to the next, then either schedules
// the computer's roll or gives input back to the person.
void GameManager::TransferRolingDice() {
    int from = DiceIndex(rolingDice.get());
    // A dice that is not in the list is treated as seat 0.
    if (from < 0) from = 0;
    int to = GetNextValidPlayer(from);
    // The old seat is switched off before the new one is switched on. When both are the same seat,
    // the reverse order would leave its arrow and collider off.
    if (engine::SceneObject* arrow = At(arrowYourTurn, from)) arrow->SetActive(false);
    if (engine::SceneObject* hint = At(tapHandYourTurn, from)) hint->SetActive(false);
    if (RolingDice* old = At(rolingDiceList, from); old && old->diceCollider)
        old->diceCollider->setEnabled(false);
    if (engine::SceneObject* arrow = At(arrowYourTurn, to)) arrow->SetActive(true);
    RolingDice* next = At(rolingDiceList, to);
    if (next && next->diceCollider) next->diceCollider->setEnabled(true);
    bool person = playerTypes[static_cast<size_t>(to)] == PlayerType::Player;
    if (person) CheckTimeTutTap(to);
    PlaySound(SoundEffect::XO_Connect);
    rolingDice = next;
    // An interstitial may show at every pass; the ad layer decides.
    Pelican::GameManager* core = Pelican::GameManager::Instance();
    std::string placement = "ludo_ingame_inter";
    placement.append(ToString(core ? core->CurrentMinigamePlaying : LEVEL_NAME::LVL_LUDO));
    Pelican::PelicanAdManager::ShowInterstitialLudoGame(placement);
    if (playerTypes[static_cast<size_t>(to)] == PlayerType::Computer) {
        blockInput = true;
        CancelInvoke("Role");
        Invoke("Role", kComputerRollDelay);
    } else {
        blockInput = false;
    }
}

void GameManager::CheckTimeTutTap(int index) {
    // Stops the previous seat's timer, so two hints do not count at the same time.
    if (checkTapTutCoroutine) StopCoroutine(checkTapTutCoroutine);
    checkTapTutCoroutine = StartCoroutine(TapHint(index));
}

// Adds up frame time until kTapHintAfter is reached, shows the hand once for a person's seat, and
// ends.
engine::Routine GameManager::TapHint(int index) {
    co_await engine::NextFrame();
    while (true) {
        checkTime += engine().time().deltaTime;
        if (checkTime >= kTapHintAfter) {
            checkTime = 0.0f;
            if (index >= 0 && index < static_cast<int>(playerTypes.size()) &&
                playerTypes[static_cast<size_t>(index)] == PlayerType::Player)
                if (engine::SceneObject* hint = At(tapHandYourTurn, index)) hint->SetActive(true);
            break;
        }
        co_await engine::NextFrame();
    }
    // Drops the handle of the finished routine, so the next CheckTimeTutTap has nothing to stop.
    checkTapTutCoroutine = {};
}

// Searches for the colour word anywhere in the name, with matching case: a name containing "Blue"
// gives 2. No match gives -1, which CompleteGame rejects.
int GameManager::GetWinnerIndex(const std::string& name) const {
    if (name.find("Green") != std::string::npos) return 0;
    if (name.find("Red") != std::string::npos) return 1;
    if (name.find("Blue") != std::string::npos) return 2;
    if (name.find("Yellow") != std::string::npos) return 3;
    return -1;
}

// The range is checked first because CompleteCount would take an unknown number for yellow.
bool GameManager::IsColorCompleted(int index) const {
    return index >= 0 && index < kColorCount &&
           const_cast<GameManager*>(this)->CompleteCount(index) >= kPiecesPerColor;
}

std::string GameManager::GetColorByIndex(int index) {
    return ColorWord(index);
}

// Takes the colour from the piece's name and goes on when that colour's count has reached
// kPiecesPerColor; earlier pieces return without effect.
void GameManager::CompleteGame(const std::string& pieceName) {
    int colour = GetWinnerIndex(pieceName);
    if (colour < 0 || CompleteCount(colour) != kPiecesPerColor) return;
    AnnounceWinner(GetColorByIndex(colour));
}

void GameManager::UpdatePlayerSpriteWinPopup(engine::Image* image, int colour) {
    if (!image || colour < 0 || colour >= static_cast<int>(playerHomeSprites.size())) return;
    image->setSprite(engine::SpriteLibrary::Of(engine()).Get(playerHomeSprites[static_cast<size_t>(colour)]));
    image->gameObject()->SetActive(true);
}

// Gives the colour the next free place. The place r indexes the popup's images, and the colour
// indexes the homes on the board: if blue finishes first, popup slot 0 gets home sprite 2. The
// colour must be a valid index, as ranked_ and playerTypes are read unchecked.
void GameManager::Rank(int colour) {
    int r = rankComplete;
    ranked_[static_cast<size_t>(colour)] = true;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    UpdatePlayerSpriteWinPopup(At(rankImages, r), colour);
    if (engine::SpriteRenderer* home = At(playerHomes, colour)) home->setEnabled(true);
    if (engine::SpriteRenderer* badge = At(playerHomeResuls, colour);
        badge && r < static_cast<int>(rankResults.size())) {
        badge->sprite = sprites.Get(rankResults[static_cast<size_t>(r)]);
        badge->setEnabled(true);
    }
    if (engine::Image* kind = At(playerTypeImages, r); kind && spritePlayer.size() >= 2) {
        bool person = playerTypes[static_cast<size_t>(colour)] == PlayerType::Player;
        // Sprite 0 stands for a person and sprite 1 for any other seat; the reset puts sprite 2
        // back.
        kind->setSprite(sprites.Get(spritePlayer[person ? 0 : 1]));
    }
    // Raised last, since the end check in AnnounceWinner counts the places already given.
    ++rankComplete;
}

void GameManager::AnnounceWinner(const std::string& colour) {
    // Turns go on until the win screen covers the board: the colour ranked last at the end may still
    // bring its pieces home, and is not ranked a second time.
    int index = ColorIndexOfName(colour);
    if (ranked_[static_cast<size_t>(index)]) return;
    isEndGame = true;
    PlaySound(SoundEffect::WinGame);
    Rank(index);
    int seats = 0;
    for (PlayerType type : playerTypes) seats += type != PlayerType::Null ? 1 : 0;
    // With three seats, the first finisher makes this 3 against 2 and play goes on; the second
    // makes it 3 against 3 and the match ends. With two seats, the first finisher ends it.
    if (seats != rankComplete + 1) return;
    // One colour is left: it takes the last place and the game ends.
    for (int i = 0; i < kColorCount; ++i) {
        if (RolingDice* dice = At(rolingDiceList, i)) dice->ResetDice();
        // The other seats are complete by now, so the first seated colour with pieces still out is
        // the one in last place.
        if (playerTypes[static_cast<size_t>(i)] != PlayerType::Null && !IsColorCompleted(i)) {
            Rank(i);
            break;
        }
    }
    // Both steps are scheduled by name, so ResetAllPlayerPices can still cancel them.
    Invoke("Show", kRankPopupDelay);
    PlaySound(SoundEffect::Finish);
    Invoke("ShowWin", kWinScreenDelay);
}

void GameManager::ShowWin() {
    if (winUI) winUI->Show(true, true);
    // Every finished game is reported as a win, whoever came first.
    if (Pelican::SDKManager* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(kEventLevel);
}

// Puts the match back to its starting state. Coroutines and delayed calls are stopped first, so
// that a pending computer roll or win screen does not run into the new match.
void GameManager::ResetAllPlayerPices() {
    StopAllCoroutines();
    checkTapTutCoroutine = {};
    CancelInvoke();
    rankComplete = 0;
    ranked_ = {};
    canPlayerMove = true;
    canDiceRoll = true;
    numberOfStepsToMove = 0;
    totalSix = 0;
    transferDice = false;
    // Both calls return references, so the chained assignment zeroes the two counts of the colour.
    for (int c = 0; c < kColorCount; ++c) OutCount(c) = CompleteCount(c) = 0;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::Of(engine());
    for (int i = 0; i < kColorCount; ++i) {
        if (engine::Image* kind = At(playerTypeImages, i); kind && spritePlayer.size() >= 3)
            kind->setSprite(sprites.Get(spritePlayer[2]));
        if (engine::Image* rank = At(rankImages, i)) rank->gameObject()->SetActive(false);
        if (engine::SpriteRenderer* home = At(playerHomes, i)) home->setEnabled(false);
        if (engine::SpriteRenderer* badge = At(playerHomeResuls, i)) badge->setEnabled(false);
        if (RolingDice* dice = At(rolingDiceList, i)) {
            dice->StopAllCoroutines();
            dice->ResetDice();
        }
    }
    if (board) {
        // BasePoint lists the start spots in colour order, four to a colour: blue begins at 8, so
        // its piece 1 goes to spot 9.
        ResetPlayerGroup(greenPlayerPices, board->BasePoint, 0);
        ResetPlayerGroup(redPlayerPices, board->BasePoint, 4);
        ResetPlayerGroup(bluePlayerPices, board->BasePoint, 8);
        ResetPlayerGroup(yellowPlayerPices, board->BasePoint, 12);
    }
    if (pool) pool->ReturnAllToPool();
}

void GameManager::ResetPlayerGroup(const std::vector<engine::Ref<PlayerPice>>& pieces,
                                   const std::vector<engine::Ref<PathPoint>>& baseSpots, int offset) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        PlayerPice* piece = pieces[i].get();
        if (!piece) continue;
        // A move still running would carry the piece off its start spot again, so its tween is
        // killed before the position is set.
        engine::Tween::KillTarget(piece->gameObject());
        piece->ClearDataPiece();
        piece->StopHighlight();
        // With no spot at this index the piece stays where it is, though its data is already
        // cleared.
        if (PathPoint* spot = At(baseSpots, offset + static_cast<int>(i)))
            piece->transform()->setPosition(spot->transform()->position());
    }
}

// Reports leaving the match once: quitSent_ blocks a second call, and a match with a ranked colour
// is not reported as quit.
void GameManager::QuitLevelEvent() {
    if (isEndGame || quitSent_) return;
    quitSent_ = true;
    // A quit record of its own, straight through the level log, with the facade's play time; then the
    // facade's timer stops.
    Pelican::SDKManager* sdk = Pelican::SDKManager::Instance();
    // Instance is asked for just when the service already exists; without it the log is skipped
    // and the timer is still stopped.
    GameService* service = GameService::Instantiated() ? GameService::Instance() : nullptr;
    if (auto* hub = service ? service->AnalyticService() : nullptr) {
        Pelican::GameManager* core = Pelican::GameManager::Instance();
        std::string label = core ? core->RunningMinigameLabel() : std::string(ToString(LEVEL_NAME::LVL_LUDO));
        // Read before the timer is stopped below; without the facade the time is logged as 0.
        double seconds = sdk ? sdk->TimePlay : 0.0;
        Corvid::Analytics::Runtime::Helpers::LevelHelper::CreateLevelLogBuilder(*hub)
            .CreateQuitLevel(kEventLevel, label, engine::TimeSpan::FromSeconds(seconds))
            .LogRequest();
    }
    if (sdk) sdk->StopStartCountTime();
}

}  // namespace Ludo::SamoLD
