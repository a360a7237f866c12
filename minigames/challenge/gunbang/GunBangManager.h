#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
class CameraShake;
class MissionCount;
class SoundAll;
class UILeftMove;
namespace Pelican {
class UIChooseItem;
}

namespace Challenge {
class ChallengeGame;
}

namespace Challenge::GunBang {

class GunAnim;

// The gun toy: every trigger pull fires the gun with its recoil, casings and a camera shake, an emptied
// magazine reloads. Each shot counts one; a challenge asks for a number of shots before the countdown runs
// out, free play offers a picker of guns, automatic ones firing while the finger is held.
class GunBangManager : public engine::Component {
public:
    static constexpr const char* kLevelKey = "currentLevelGun";
    static constexpr const char* kTutKey = "TutGun";
    static constexpr float kSmokeAfter = 0.15f;
    static GunBangManager* Ins;

    engine::Ref<ChallengeGame> game;
    engine::Ref<Pelican::UIChooseItem> uIChooseItem;
    engine::Ref<UILeftMove> uILeftMove;
    std::function<void(engine::SceneObject* parent)> makeCasing;  // the shell template
    bool isBang = false;
    engine::Ref<SoundAll> soundAll;  // 0 automatic shot, 1 reload, 2 magazine out, 3 pistol shot
    engine::Ref<GunAnim> gunAnim;
    int gunCount = 1;
    std::function<GunAnim*(engine::SceneObject* parent, int gun)> makeGun;  // a copy of a gun template
    engine::Ref<CameraShake> cameraShake;
    int numBullet = 0;
    engine::Ref<MissionCount> missionCount;
    bool isChallenge = false;
    bool isDoneGame = false;
    engine::Ref<engine::SceneObject> objTut;
    bool isStartTut = false;
    int indexLvl = 1;
    float timeSmoke = 0.0f;
    bool isPlaySmoke = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeGun(int gun);
    void IncreaseBullet();
    void OnReload();
    void OnMagazineOut();
    void WinGame();
    void LoseGame();

private:
    bool freePlay_ = false;
};

}  // namespace Challenge::GunBang
