/*
 * Simulates the audience of a live stream with three independent timers, for comments, views and
 * reactions. Showing the panel runs Init, which resets the counters and draws the first intervals;
 * after that UpdateLive advances the timers and each one fires its action when due. Either an
 * outside caller drives UpdateLive or updateWhileShown lets Update do it; using both would run the
 * feed at double speed. The player's like level raises the reaction start and shifts the random
 * ranges.
 */
#include "shop/fashion/UIInGameFashion.h"

#include "core/utilities/CommentGenerator.h"
#include "core/utilities/Helper.h"
#include "core/utilities/NameGenerator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "shop/fashion/Comment.h"
#include "shop/fashion/PlayerDataManagerFashion.h"

namespace Pelican {

namespace {

// One live timer: counts up to its frequency, then runs the action and draws a new frequency.
void Tick(float& timer, float& frequency, float min, float max, float dt, engine::Random& random,
          const std::function<void()>& action) {
    // With a frequency of 0.25 and steps of 0.1, the timer reaches 0.3 on the third call and the
    // action runs on the fourth. At most one action runs per call, and time beyond the limit is
    // discarded, so a long frame causes no burst.
    if (frequency > timer) {
        timer += dt;
        return;
    }
    action();
    timer = 0.0f;
    frequency = random.Range(min, max);
}

}  // namespace

int UIInGameFashion::Popularity() const {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // Without a data manager the lowest like level, 1, is used.
    return data ? data->LevelLike() : 1;
}

void UIInGameFashion::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    // Init runs after the base class has handled the call, and on every showing, so the counters
    // start afresh each time.
    if (isShown) Init();
}

void UIInGameFashion::Update() {
    if (updateWhileShown && IsShow()) UpdateLive(engine().time().timeScale);
}

void UIInGameFashion::Init() {
    engine::Random& random = engine().random();
    storage_.clear();
    commentTimer_ = 0.0f;
    commentFrequency_ = random.Range(minCommentInterval, maxCommentInterval);
    viewFrequency_ = random.Range(minIntervalUpdateView, maxIntervalUpdateView);
    viewTimer_ = 0.0f;
    currentView_ = 100.0f;
    if (txtNumOfView) txtNumOfView->setText(Utilities::Helper::FormatNumber(currentView_));
    reactFrequency_ = random.Range(minIntervalUpdateReact, maxIntervalUpdateReact);
    reactTimer_ = 0.0f;
    // A like level of 1 starts at 55 reactions, and level 10 at 100.
    currentReact_ = static_cast<float>(Popularity() * 5 + 50);
    if (txtNumOfReact) txtNumOfReact->setText(Utilities::Helper::FormatNumber(currentReact_));
}

void UIInGameFashion::ChangeTimeScale(float timeScale) {
    if (engine::ParticleSystem* hearts = particleHeartDirectional.get()) hearts->simulationSpeed = timeScale;
    if (engine::Animator* heart = heartIconAnimator.get()) heart->speed = timeScale;
}

void UIInGameFashion::UpdateLive(float) {
    engine::Random& random = engine().random();
    float dt = engine().time().deltaTime;
    Tick(commentTimer_, commentFrequency_, minCommentInterval, maxCommentInterval, dt, random,
         [this] { SpawnComment(); });
    Tick(viewTimer_, viewFrequency_, minIntervalUpdateView, maxIntervalUpdateView, dt, random,
         [this] { UpdateView(); });
    Tick(reactTimer_, reactFrequency_, minIntervalUpdateReact, maxIntervalUpdateReact, dt, random,
         [this] { UpdateReact(); });
}

void UIInGameFashion::SpawnComment() {
    if (!commentPrefab || !commentContent) return;
    Comment* comment = commentPrefab(commentContent);
    if (!comment) return;
    comment->transform()->setLocalScale({1, 1, 1});
    engine::Random& random = engine().random();
    Gender gender = random.Value() > 0.5f ? Gender::Male : Gender::Female;
    engine::SpriteRef avatar;
    // A gender without pictures is only logged: the comment still appears, with an empty avatar
    // reference.
    auto it = avatars.find(gender);
    if (it == avatars.end() || it->second.empty())
        engine::Log::Warning("Failed to get avatar: the value of " + std::string(ToString(gender)) +
                             " has not been assigned to avatars");
    else
        avatar = it->second[random.Range(0, static_cast<int>(it->second.size()))];
    comment->Init(avatar,
                  Utilities::NameGenerator::GetName(gender == Gender::Male ? Utilities::Gender::Male
                                                                           : Utilities::Gender::Female),
                  Utilities::CommentGenerator::GetComment());
    storage_.push_back(comment);
    // The newest comment is at the back, so the oldest leaves first. With a limit of 5, the sixth
    // comment removes the first. Its object is destroyed before the pointer is erased, since the
    // pointer is needed to reach it.
    if (static_cast<int>(storage_.size()) > maxDisplayComment) {
        engine().Destroy(storage_.front()->gameObject());
        storage_.erase(storage_.begin());
    }
}

void UIInGameFashion::UpdateView() {
    // The like level lifts the lower bound only: with the default limits, level 1 draws from -5
    // towards 50, so a single step can still lower the count.
    int change = engine().random().Range(minViewChange + Popularity() * 5, maxViewChange);
    currentView_ += static_cast<float>(change);
    if (txtNumOfView) txtNumOfView->setText(Utilities::Helper::FormatNumber(currentView_));
}

void UIInGameFashion::UpdateReact() {
    // Here the like level lifts the upper bound instead: level 1 draws from -5 towards 25 with the
    // default limits.
    int change = engine().random().Range(minReactChange, maxReactChange + Popularity() * 5);
    currentReact_ += static_cast<float>(change);
    if (txtNumOfReact) txtNumOfReact->setText(Utilities::Helper::FormatNumber(currentReact_));
}

}  // namespace Pelican
