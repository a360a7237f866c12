#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Text;
}  // namespace engine

namespace KnifeHit::SamoLD {

// One mark of the stage strip.
struct LevelImage {
    std::string onLevel;
    std::string offLevel;
    engine::Ref<engine::Image> imageLevel;

    void SetImageOnLevel() const;
    void SetImageOffLevel() const;
};

// The strip of five stage marks; the fifth of each group of five is the boss stage.
class LevelUI : public engine::Component {
public:
    std::vector<LevelImage> levelImages;
    engine::Ref<engine::Text> textLevelCurrent;
    float moveDuration = 0.5f;
    float bossScale = 1.5f;
    // Lays the marks out; off while the boss mark moves on its own.
    engine::Ref<engine::GridLayoutGroup> gridLayoutGroup;
    int currentLevelUI = 0;
    bool isBoss = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateLevelUI();
    void AnimateBossState(const LevelImage& image);

private:
    int updateSub_ = 0;
};

}  // namespace KnifeHit::SamoLD
