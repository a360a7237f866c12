/*
 * Holds the course's state and settings, which GameManager reaches through the static instance.
 * Templates and pools go in; spawned pieces, the score and the combo reward come out. Start must
 * run before pieces are placed, since it fills the pools and records the origins.
 */
#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/SequenceHandle.h"
#include "minigames/board_arcade/flappydunk/ObjectPool.h"

namespace engine {
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

namespace FlappyDunk::SamoLD {

class BallController;

struct PrefabWithValue {
    Prefab objectPrefab;
    int poolRingSize = 1;
};

// One row of the course's difficulty by milestone (every 200 units).
struct MilestoneRow {
    // These defaults double as the row for milestones outside the table.
    float minY = -5.0f;
    float maxY = 5.0f;
    float maxRotation = 90.0f;
    float chancePrefab = 0.8f;
};

// The course: pieces spawned ahead of the ball by milestone, the score and the combo reward.
class GameController : public engine::Component {
public:
    static constexpr int kPieceCount = 9;
    static constexpr float kMilestoneLength = 200.0f;
    // Gap between the camera's x and the first piece, also subtracted when a piece's distance is
    // computed.
    static constexpr float kSpawnAhead = 3.0f;
    static constexpr float kTranslucentAlpha = 200.0f / 255.0f;

    static inline engine::Ref<GameController> instance;

    // Indexed by ChoosePiece's result, with entry 1 opening each later milestone, so the order
    // matters.
    std::vector<PrefabWithValue> objectPrefabs;
    Prefab itemPrefab;
    std::vector<Prefab> ringDestroys;
    engine::Ref<engine::SceneObject> mainCamera;
    engine::Ref<engine::Text> textScore;
    engine::Ref<engine::Text> textCombo;
    engine::Ref<BallController> ballController;
    engine::Ref<ObjectPool> objectPool;
    // Pool size for the hearts and for each ring effect; pieces carry their own.
    int poolItemSize = 1;
    int score = 0;
    // Shown as the X number in the combo popup and set back to 1 on a loss.
    int scoreReward = 1;
    // Chance of a heart per SpawnObject call, from milestone 1 on.
    float itemSpawnRate = 0.2f;
    float spawnOffsetX = 10.0f;
    bool blockInput = false;
    // True until the first piece is placed, which it centres at height 0.
    bool isStartGame = false;
    int milestoneLevel = 0;
    engine::Ref<engine::SceneObject> lastSpawnedObject;
    engine::Vector3 originPosBall;
    engine::Vector3 originPosCamera;
    engine::Vector2 savedVelocity;
    engine::Ref<engine::Rigidbody2D> ballRB;
    // Distances already used, in milestones: with spacing 10 the keys run 0, 0.05, 0.1 and so on.
    std::set<float> spawnedPoints;
    // Oldest first; UpdateRingSpawned works on the front entry.
    std::list<engine::Ref<engine::SceneObject>> spawnedObjects;

    // The milestone table.
    static MilestoneRow MilestoneSettings(int milestone);
    // The piece index for a draw v in [0, 1] at chance c.
    static int ChoosePiece(float v, float chancePrefab, bool isShield);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SpawnInitialObjects();
    void SpawnObject(float xPosition);
    void UpdatePosSpawn();
    void GetSpawnSettings(float relativeX, float& minY, float& maxY, float& maxRotation, float& chancePrefab);
    void UpdateRingSpawned();
    void UpdateTextScore();
    void UpdateTextCombo(const std::string& text, engine::Color color);
    void SpawnRingDestroy(engine::Transform* pos, bool isActive, int index,
                          const std::vector<engine::Ref<engine::SpriteRenderer>>& sr);
    void ClearData();
    void ReviveBall();
    void UpdateFxCombo();
    void StopBall();
    void StartBall();

private:
    engine::SequenceHandle comboSequence_;
};

}  // namespace FlappyDunk::SamoLD
