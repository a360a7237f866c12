#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/render/Sprite.h"
#include "shop/fashion/FashionTypes.h"

namespace engine {
class Animator;
class ParticleSystem;
class SceneObject;
class Text;
}  // namespace engine

namespace Pelican {

class Comment;

// A live-stream overlay for a fashion show: a view counter and a reaction counter that keep rising at
// random, and a feed of viewer comments. Whoever shows it calls UpdateLive once a frame.
class UIInGameFashion : public UICanvas {
public:
    std::function<Comment*(engine::SceneObject* parent)> commentPrefab;
    engine::SceneObject* commentContent = nullptr;
    int maxDisplayComment = 5;
    float minCommentInterval = 0.2f, maxCommentInterval = 1.0f;
    std::map<Gender, std::vector<engine::SpriteRef>> avatars;
    engine::Text* txtNumOfView = nullptr;
    float minIntervalUpdateView = 0.05f, maxIntervalUpdateView = 0.1f;
    int minViewChange = -10, maxViewChange = 50;
    engine::Text* txtNumOfReact = nullptr;
    float minIntervalUpdateReact = 0.05f, maxIntervalUpdateReact = 0.1f;
    int minReactChange = -5, maxReactChange = 20;
    // The heart decorations beside the reactions, whose speed follows the show's time scale.
    engine::Ref<engine::Animator> heartIconAnimator;
    engine::Ref<engine::ParticleSystem> particleHeartDirectional;
    // Runs the live feed itself every frame while shown, for a panel nobody else drives.
    bool updateWhileShown = false;

    float CurrentView() const { return currentView_; }
    float CurrentReact() const { return currentReact_; }
    const std::vector<Comment*>& Storage() const { return storage_; }

    void Show(bool isShown, bool isShowAni) override;
    void Update() override;
    void Init();
    void UpdateLive(float timeScale);
    void ChangeTimeScale(float timeScale);
    // One step of each action, as the timers run them.
    void SpawnComment();
    void UpdateView();
    void UpdateReact();

private:
    int Popularity() const;
    float commentTimer_ = 0, commentFrequency_ = 0, viewTimer_ = 0, viewFrequency_ = 0, currentView_ = 0,
          reactTimer_ = 0, reactFrequency_ = 0, currentReact_ = 0;
    std::vector<Comment*> storage_;
};

}  // namespace Pelican
