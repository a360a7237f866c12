#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

// A row of up to five stars with the rarity label under them: counted in one by one after a merge, or shown
// at once in the collection book.
class StarDisplay : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> starTransforms;
    float scaleTarget = 0.75f;
    float delayBetweenStars = 0.2f;
    float scaleDuration = 0.3f;
    engine::Ref<engine::RectTransform> imgBG;
    engine::Ref<engine::Text> txtRare;
    float bgScaleFactor = 1.5f;
    float bgScaleDuration = 0.4f;
    float starMoveUpDistance = 100.0f;  // kept for scene data; the count does not move the stars
    float starMoveDuration = 0.4f;
    // The layout's spacing: wide for two stars.
    float spacing = -62.6f;
    // Runs when the animated count has finished.
    std::function<void()> onShown;

    static float SpacingFor(int starCount) { return starCount == 2 ? -272.0f : -62.6f; }

    void ShowStars(int starCount);
    // The rarity label and its colour for a star count.
    static std::string GetRareText(int count);
    static engine::Color GetColorText(int count);
    void ShowStarNoAnim(int starCount);
    bool IsCounting() const { return counting_; }

private:
    void LayOut(int starCount);
    engine::Routine Count(int starCount);
    engine::RoutineHandle routine_;
    bool counting_ = false;
    float bgHeight_ = -1.0f;
};

}  // namespace TobiRK::Minigame::BrainrotMix
