/*
 * Runs one round of the hop game, from laying the rows to its end. Start stacks the rows, then
 * sets up either a challenge, where the mission counter's callback wins the round, or free play,
 * which sets no such callback and ends in a highscore. Update recycles rows that drop below the
 * view, keeping listObtacles in order from lowest to highest. The character reports through
 * CheckPoint and LoseGame, and isDoneGame lets the first ending shut out later ones.
 */
#include "minigames/challenge/striking/LevelController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/MissionCount.h"
#include "core/kits/SimplePool.h"
#include "core/kits/SoundAll.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "hub/chooser/UIChooseItem.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/skeleton/ChallengeKeys.h"
#include "minigames/challenge/skeleton/TapSceneParts.h"
#include "minigames/challenge/striking/Obstacle.h"
#include "minigames/challenge/striking/PlayerController.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::StrikingTiger {

LevelController* LevelController::Instance = nullptr;

namespace {
constexpr int kCheckVibrationMs = 40;
constexpr int kCrashVibrationMs = 70;
constexpr float kPushScale = 0.02f;  // the push's units to impulses of this world
}  // namespace

void LevelController::Awake() {
    Instance = this;
}

// Puts a row distanceObstacle above the current top one, or at posStart when the list is empty.
// With the scene's start of 1.5 and a spacing of 5, rows land at y 1.5, 6.5, 11.5 and so on.
void LevelController::AddRow(int prefab) {
    if (listPrefabObstacles.empty()) return;
    prefab = WrapIndex(prefab, static_cast<int>(std::min<size_t>(3, listPrefabObstacles.size())));
    engine::Vector3 at = listObtacles.empty() ? posStart
                                              : listObtacles.back()->transform()->position() +
                                                    engine::Vector3{0, distanceObstacle, 0};
    auto* row = SimplePool::Spawn<Obstacle>(listPrefabObstacles[static_cast<size_t>(prefab)], at,
                                            engine::Quaternion::identity());
    if (!row) return;
    // A pooled row can return with its old gap and its checkpoint switched off by the character,
    // so Setup must run on each spawn.
    row->Setup();
    listObtacles.push_back(row);
}

void LevelController::Start() {
    Instance = this;
    AddRow(0);
    for (int i = 1; i < kRows; ++i) AddRow(engine().random().Range(0, 3));
    if (!game) return;
    game->variantCount = std::max(1, static_cast<int>(spriteOrigins.size()));
    int variant = game->Begin({});
    isChallenge = game->isChallenge;
    engine::PreferenceStore& prefs = engine().prefs();
    if (isChallenge) {
        if (missionCount) {
            // Until a win has been stored under kFirstWinKey, both ends of the target range are
            // pinned to 6 rows; after that the range given by the scene stands.
            if (prefs.GetInt(kFirstWinKey, 0) == 0)
                missionCount->numMin = missionCount->numMax = kFirstTarget;
            missionCount->Init(false);
            engine::Ref<LevelController> self = this;
            missionCount->ActionMissionDone = [self] {
                if (self) self->WinGame();
            };
        }
        indexLvl = game->challengeLevel;
        ShowPicture(variant);
        if (txtHighScores) txtHighScores->gameObject()->SetActive(false);
    } else {
        if (txtHighScores)
            txtHighScores->setText(
                std::string("HIGHSCORE: ").append(std::to_string(prefs.GetInt(kHighscoreKey, 0))));
        Pelican::GameManager* gm = Pelican::GameManager::Instance();
        ShowPicture(gm ? gm->numChooseHorizontal : 0);
        if (missionCount) missionCount->OnlyCount();
        if (uIChooseItem) {
            uIChooseItem->SetChoice(gm ? gm->numChooseHorizontal : 0);
            uIChooseItem->ResetUI();
            engine::Ref<LevelController> self = this;
            uIChooseItem->Init([self] {
                if (self) self->ChangeAnimalChoose();
            });
        }
        if (auto* sdk = Pelican::SDKManager::Instance()) sdk->StartLevelEvent(1, true);
    }
    game->state = ChallengeGame::PlayState::Playing;
}

void LevelController::ShowPicture(int picture) {
    if (!spriteAnimal || spriteOrigins.empty()) return;
    // The index may come from a challenge variant or from the picker's choice, neither of which is
    // tied here to this list's length, so it is wrapped before use.
    picture = WrapIndex(picture, static_cast<int>(spriteOrigins.size()));
    spriteAnimal->sprite = engine::SpriteLibrary::Load(spriteOrigins[static_cast<size_t>(picture)]);
}

void LevelController::ChangeAnimalChoose() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    ShowPicture(gm ? gm->numChooseHorizontal : 0);
}

void LevelController::Update() {
    if (!cameraMain) return;
    // One row a frame: the lowest one under the view goes back to the pool and a new one tops the shaft.
    for (size_t i = 0; i < listObtacles.size(); ++i) {
        Obstacle* row = listObtacles[i].get();
        if (!row) continue;
        if (cameraMain->WorldToScreenPoint(row->transform()->position()).y >= 0.0f) continue;
        // The new row is added while the old one is still listed, because AddRow measures from the
        // last entry; a list emptied first would start again at posStart. The push may reallocate
        // the vector, so the code goes on with the index and the raw pointer, both of which stay
        // valid.
        AddRow(engine().random().Range(0, 3));
        SimplePool::Despawn(row->gameObject());
        listObtacles.erase(listObtacles.begin() + static_cast<long>(i));
        break;
    }
}

void LevelController::StartMove() {
    if (objTut) objTut->SetActive(false);
    if (game && game->pickerPanel) game->pickerPanel->SetActive(false);
}

void LevelController::HideHighscore() {
    if (txtHighScores) txtHighScores->gameObject()->SetActive(false);
}

void LevelController::CheckPoint() {
    // After a crash the body keeps flying, and a checkpoint it passes then must not count.
    if (isDoneGame) return;
    if (missionCount) missionCount->CheckMissionDone();
    PlayFx(0);
    if (game) game->Vibrate(kCheckVibrationMs);
}

void LevelController::WinGame() {
    if (isDoneGame || !game) return;
    isDoneGame = true;
    if (playerController && playerController->rigiBody) {
        // The character stays where the last row let it through.
        playerController->rigiBody->setBodyType(engine::RigidbodyType2D::Kinematic);
        playerController->rigiBody->setVelocity({0, 0});
    }
    engine::Ref<MissionCount> count = missionCount;
    // Start reads this flag in later rounds and then leaves the counter's range alone.
    game->Win(0, [this] { engine().prefs().SetInt(kFirstWinKey, 1); });
    StartCoroutine(TapSceneParts::After(game->winDelay, [count] {
        if (count) count->gameObject()->SetActive(false);
    }));
}

// Both a wall hit and the floor trigger lead here. The first one sets isDoneGame, so falling onto
// the floor after a crash does not lose a second time.
void LevelController::LoseGame() {
    if (isDoneGame) return;
    isDoneGame = true;
    SetUpLose();
    if (game) game->Vibrate(kCrashVibrationMs);
    PlayFx(1);
    StartCoroutine(LoseSequence());
}

void LevelController::SetUpLose() {
    if (!playerController || !playerController->rigiBody) return;
    engine::Random& rnd = engine().random();
    // The crash push: back from the wall and down.
    float x = static_cast<float>(rnd.Range(400, 600)) * (playerController->isLeft ? 1.0f : -1.0f);
    float y = -static_cast<float>(rnd.Range(400, 600));
    playerController->rigiBody->AddForce({x * kPushScale, y * kPushScale}, engine::ForceMode2D::Impulse);
}

engine::Routine LevelController::LoseSequence() {
    co_await Pelican::Yielders::Get(0.5f);
    if (!game) co_return;
    if (isChallenge) {
        // The half-second wait above has already given the crash its pause, so a loseDelay on top
        // would add to it.
        game->loseDelay = 0.0f;
        game->Lose(1);
        co_return;
    }
    game->EndHighscore(missionCount ? missionCount->numNow : 0);
}

void LevelController::PlayFx(int index) {
    if (soundAll) soundAll->PlayFxSound(index);
}

void LevelController::OnDestroy() {
    // Rows on the shaft go back to the pool, which outlives the scene.
    for (auto& row : listObtacles)
        if (row) SimplePool::Despawn(row->gameObject());
    listObtacles.clear();
    // Another controller may have taken Instance in its own Awake by now, so it is cleared just
    // when it still points here.
    if (Instance == this) Instance = nullptr;
}

}  // namespace Challenge::StrikingTiger
