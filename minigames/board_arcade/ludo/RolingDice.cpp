/*
 * Runs one colour's turn, from the tap on its die to the piece that moves. RollDice plays the
 * throw, draws a number and stores it in the game manager, where the move checks read it.
 * OutPlayers then copies the colour's pieces, route and out count from the manager, and
 * PlayerCanMove works on those copies, so it has to run second. The turn goes on by bringing a
 * piece out, moving one, highlighting the choices or handing over after a pause.
 */
#include "minigames/board_arcade/ludo/RolingDice.h"

#include "core/kits/horse_racing/SoundEffect.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/board_arcade/ludo/GameManager.h"
#include "minigames/board_arcade/ludo/ObserverManager.h"
#include "minigames/board_arcade/ludo/PathPoint.h"
#include "minigames/board_arcade/ludo/PlayerPice.h"

namespace Ludo::SamoLD {

using MiniGame::HorseRacing::SoundEffect;

void Dice::Start() {
    // A source that is already assigned is kept; otherwise the one on the same object is used.
    if (!diceAudio) diceAudio = GetComponent<engine::AudioSource>();
}

void RolingDice::Start() {
    // This rest position is the base of the jump in ThrowDice and the place OnDisable returns to.
    originalPos = transform()->position();
}

void RolingDice::OnDisable() {
    // The die may be switched off in mid-throw, so position and rotation are put back for its next
    // use.
    transform()->setPosition(originalPos);
    transform()->setRotation(engine::Quaternion());
}

// The index is the die's place in the manager's list. It is -1 with no manager or when the die is
// not listed, and callers have to check for that.
int RolingDice::ColorIndex() const {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return -1;
    for (size_t i = 0; i < gm->rolingDiceList.size(); ++i)
        if (gm->rolingDiceList[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool RolingDice::IsComputerSeat() const {
    GameManager* gm = GameManager::instance.get();
    int index = ColorIndex();
    return gm && index >= 0 && index < static_cast<int>(gm->playerTypes.size()) &&
           gm->playerTypes[static_cast<size_t>(index)] == PlayerType::Computer;
}

void RolingDice::OnMouseDown() {
    GameManager* gm = GameManager::instance.get();
    // A tap needs both flags: blockInput is set while a throw is running, and canDiceRoll stays
    // false once a roll has been used.
    if (!gm || gm->blockInput || !gm->canDiceRoll) return;
    generateRandomNumberDice = StartCoroutine(RollDice());
}

// Unlike OnMouseDown this ignores blockInput, so a roll started from code works while taps are
// locked out.
void RolingDice::MouseRole() {
    GameManager* gm = GameManager::instance.get();
    if (!gm || !gm->canDiceRoll) return;
    generateRandomNumberDice = StartCoroutine(RollDice());
}

void RolingDice::ThrowDice() {
    engine::Transform* t = transform();
    // A throw may follow an unfinished one, so running tweens on the object are killed and the die
    // starts again from rest.
    engine::Tween::KillTarget(gameObject());
    t->setPosition(originalPos);
    engine::SequenceHandle jump = engine::Tween::Sequence();
    jump.Append(
        engine::Tweens::DOMoveY(t, originalPos.y + riseHeight, riseDuration).SetEase(engine::Ease::OutQuad));
    jump.Append(engine::Tweens::DOMoveY(t, originalPos.y, bounceDuration).SetEase(engine::Ease::OutBounce));
    engine::Ref<engine::SceneObject> ref(gameObject());
    // The angle is tweened as a plain number because a rotation alone cannot express several
    // turns. It runs to 1080 degrees, three full turns, so the die ends upright. With the default
    // times this takes 0.4 + 0.6 = 1 second, the same as kRollTime.
    engine::Tween::To(
        gameObject(), [] { return 0.0f; },
        [ref](float angle) {
            if (ref) ref->transform()->setRotation(engine::Quaternion::Euler(0, 0, angle));
        },
        1080.0f, riseDuration + bounceDuration)
        .SetEase(engine::Ease::OutQuart);
}

engine::Routine RolingDice::RollDice() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    gm->blockInput = true;
    ThrowDice();
    co_await engine::EndOfFrame();
    // From here no new roll can start, even after blockInput is released below.
    gm->canDiceRoll = false;
    if (gm->isSoundOn && dice && dice->diceAudio) dice->diceAudio->Play();
    if (numberSpriteHolder) numberSpriteHolder->setEnabled(false);
    if (numberText) numberText->setEnabled(false);
    if (rolingDiceAnimation) rolingDiceAnimation->SetActive(true);
    co_await engine::WaitSeconds(kRollTime);

    gm->blockInput = false;
    engine::Random& random = engine().random();
    int value = 0;
    // Once two sixes are counted, the counter restarts and the upper bound drops from 7 to 6. The
    // bound is exclusive, so this roll gives 1 to 5 and cannot be another six.
    if (gm->totalSix == 2) {
        gm->totalSix = 0;
        value = random.Range(1, 6);
    } else {
        value = random.Range(1, 7);
    }
    if (value == 6) {
        gm->PlaySound(SoundEffect::GainCoin);
        ++gm->totalSix;
    }
    // Faces are stored from index 0, so a roll of 4 shows entry 3. If the list is too short, the
    // old sprite stays.
    if (numberSpriteHolder && value >= 1 && value <= static_cast<int>(numberSprites.size()))
        numberSpriteHolder->sprite =
            engine::SpriteLibrary::Of(engine()).Get(numberSprites[static_cast<size_t>(value - 1)]);
    if (numberText) numberText->text = std::to_string(value);
    numberGot = value;
    // The step count must be set before the checks below, since PlayerCanMove, FirstMovable and
    // the highlighting read it from the manager.
    gm->numberOfStepsToMove = value;
    gm->rolingDice = this;
    if (numberSpriteHolder) numberSpriteHolder->setEnabled(true);
    if (numberText) numberText->setEnabled(true);
    if (rolingDiceAnimation) rolingDiceAnimation->SetActive(false);

    OutPlayers();
    // True means the move is already decided. A 6 with no piece out brings out piece 0, and a 4
    // with one movable piece out moves that piece. A computer seat that has one to three pieces
    // out and rolls a 6 prefers to bring out another.
    if (PlayerCanMove()) {
        if (outPlayer == 0) {
            ReadyToMove(0);
        } else if (outPlayer <= 3 && gm->totalBotCanPlay != 0 && value == 6) {
            RobotOut();
        } else if (PlayerPice* piece = currentPlayerPice.get()) {
            piece->MovePlayer(currentPathPoint);
        }
    } else if (value == 6) {
        // A six that leaves a choice, or that no out piece of a computer seat can use, ends up
        // here. A person with pieces still at base picks one by hand; with all four out,
        // AutoMovePice settles it.
        StartHighlightAll();
        if (!isPlayer && outPlayer <= 3)
            RobotOut();
        else if (outPlayer == 4)
            auto_ = StartCoroutine(AutoMovePice());
    } else if (outPlayer == 0) {
        // Nothing is out and the roll is not a six, so no move exists and the turn passes.
        auto_ = StartCoroutine(PassAfterDelay(false));
    } else {
        auto_ = StartCoroutine(AutoMovePice());
    }
    // An empty handle tells OnDisableDice that no roll is left to stop.
    generateRandomNumberDice = {};
}

void RolingDice::OutPlayers() {
    GameManager* gm = GameManager::instance.get();
    int color = ColorIndex();
    if (!gm || color < 0) return;
    playerPices = gm->PiecesOf(color);
    currentPathPoint = gm->RouteOf(color);
    outPlayer = gm->OutCount(color);
}

PlayerPice* RolingDice::FirstMovable() const {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return nullptr;
    // List order decides: if the second and fourth pieces can both move, the second is returned.
    for (const auto& ref : playerPices) {
        PlayerPice* piece = ref.get();
        if (piece && piece->isReady &&
            piece->isPathPointAvaiableToMove(gm->numberOfStepsToMove, piece->numberOfStepsAllreadyMove,
                                             currentPathPoint))
            return piece;
    }
    return nullptr;
}

bool RolingDice::PlayerCanMove() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return false;
    int value = gm->numberOfStepsToMove;
    // Each rule that needs a piece answers yes only when it finds one that can move the full count.
    if (gm->totalBotCanPlay != 0 && IsComputerSeat() && outPlayer > 0) {
        PlayerPice* piece = FirstMovable();
        if (!piece) return false;
        currentPlayerPice = piece;
        // Input is locked again here, because RollDice released it after the animation and a
        // computer seat's move should not be disturbed by taps.
        gm->blockInput = true;
        return true;
    }
    // With one piece out and no six there is nothing to choose. A six is excluded because the
    // person could also bring out another piece.
    if (outPlayer == 1 && value != 6) {
        PlayerPice* piece = FirstMovable();
        if (!piece) return false;
        currentPlayerPice = piece;
        return true;
    }
    // No current piece is set in this case; RollDice brings out piece 0 instead of reading it.
    return outPlayer == 0 && value == 6;
}

void RolingDice::ReadyToMove(int index) {
    GameManager* gm = GameManager::instance.get();
    if (!gm || index < 0 || index >= static_cast<int>(playerPices.size()) ||
        !playerPices[static_cast<size_t>(index)])
        return;
    // This raises the manager's count. The copy in outPlayer keeps its old value until the next
    // OutPlayers call.
    ++gm->OutCount(ColorIndex());
    playerPices[static_cast<size_t>(index)]->MakePlayerReadyToMove(currentPathPoint);
}

void RolingDice::RobotOut() {
    // The first piece still at base goes out; if there is none, nothing happens.
    for (size_t i = 0; i < playerPices.size(); ++i) {
        if (playerPices[i] && !playerPices[i]->isReady) {
            ReadyToMove(static_cast<int>(i));
            return;
        }
    }
}

engine::Routine RolingDice::AutoMovePice() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    std::vector<PlayerPice*> movable;
    for (const auto& ref : playerPices) {
        PlayerPice* piece = ref.get();
        if (piece && piece->isReady &&
            piece->isPathPointAvaiableToMove(gm->numberOfStepsToMove, piece->numberOfStepsAllreadyMove,
                                             currentPathPoint))
            movable.push_back(piece);
    }
    // One movable piece moves by itself, while several are highlighted and left to the person to
    // choose from.
    if (movable.size() == 1) {
        movable.front()->MovePlayer(currentPathPoint);
    } else if (movable.size() > 1) {
        StartHighlightAll();
    } else {
        co_await engine::WaitSeconds(kPassDelay);
        // The manager is looked up again because it may have gone during the wait.
        GameManager* g = GameManager::instance.get();
        if (!g) co_return;
        // A six that no piece can use does not give the turn away: transferDice is false for 6 and
        // true for 1 to 5.
        g->transferDice = numberGot != 6;
        g->RolingDiceTranfer();
    }
    auto_ = {};
}

engine::Routine RolingDice::PassAfterDelay(bool rollAgain) {
    co_await engine::WaitSeconds(kPassDelay);
    GameManager* gm = GameManager::instance.get();
    if (!gm) co_return;
    gm->transferDice = !rollAgain;
    gm->RolingDiceTranfer();
    auto_ = {};
}

void RolingDice::StartHighlightAll() {
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    for (const auto& ref : playerPices) {
        PlayerPice* piece = ref.get();
        if (!piece) continue;
        // A piece at base is a choice only on a six, and a piece already out only if it can move
        // the full count.
        bool atBase = !piece->isReady && gm->numberOfStepsToMove == 6;
        bool movable = piece->isReady &&
                       piece->isPathPointAvaiableToMove(gm->numberOfStepsToMove,
                                                        piece->numberOfStepsAllreadyMove, currentPathPoint);
        if (atBase || movable) piece->StartHighlight();
    }
}

void RolingDice::StopHighlightAll() {
    GameManager* gm = GameManager::instance.get();
    int color = ColorIndex();
    if (!gm || color < 0) return;
    // The pieces come from the manager, not from playerPices, which is empty before the first roll
    // and after ResetDice.
    for (const auto& ref : gm->PiecesOf(color))
        if (ref) ref->StopHighlight();
}

void RolingDice::ResetDice() {
    if (numberSpriteHolder) numberSpriteHolder->setEnabled(true);
    if (numberText) numberText->setEnabled(true);
    if (rolingDiceAnimation) rolingDiceAnimation->SetActive(false);
    numberGot = 0;
    outPlayer = 0;
    playerPices.clear();
    currentPathPoint.clear();
    currentPlayerPice.reset();
}

void RolingDice::OnEnableDice() {
    // A nonzero id means the die is already listening, so a repeated call does not subscribe it
    // twice.
    if (subscription_) return;
    engine::Ref<RolingDice> self(this);
    subscription_ = ObserverManager::OnStopHighlightAll.Subscribe([self] {
        if (self) self->StopHighlightAll();
    });
}

void RolingDice::OnDisableDice() {
    ObserverManager::OnStopHighlightAll.Unsubscribe(subscription_);
    subscription_ = 0;
    // A roll still running is stopped so that it cannot go on to choose a move after the die has
    // lost its turn.
    if (generateRandomNumberDice) StopCoroutine(generateRandomNumberDice);
    generateRandomNumberDice = {};
}

}  // namespace Ludo::SamoLD
