#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace Challenge::CatRotate {

// The band: dancers and a DJ in skins drawn without repeats, the floor, and the player's animator, which
// blends towards the combo.
class AnimalManage : public engine::Component {
public:
    std::vector<std::string> nameSkins;  // a skin shows as the sprite "<spritePrefix><name>"
    std::string spritePrefix;
    std::vector<int> nameSelects;
    std::vector<engine::Ref<engine::SpriteRenderer>> AnimalsDance;
    engine::Ref<engine::SpriteRenderer> AnimalDJ;
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Ref<engine::Animator> aniPlayer;
    float numBlend = 0.0f;
    float timeRotate = 0.0f;
    int numPerfectCombo = 0;  // mirrored from the controller each frame

    void Init();
    void UpdateInGame();
    void ChangeDance();
    void EndDance(bool isLose);
    // The dance each dancer plays ("dance1" to "dance5", "win").
    const std::vector<std::string>& Dances() const { return dances_; }

private:
    void SelectSkins();
    void Play(size_t dancer, const std::string& dance);
    std::vector<std::string> dances_;
    std::vector<engine::TweenHandle> moves_;
};

}  // namespace Challenge::CatRotate
