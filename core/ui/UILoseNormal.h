#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine
class LevelControl;

// The lose screen of normal play: replay (keep going), home (no thanks) and an optional skip paid by a
// rewarded video. Showing it is activating its object.
class UILoseNormal : public engine::Component {
public:
    engine::Ref<engine::Button> btnKeepGoing;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Button> btnSkipLevel;
    engine::Ref<engine::RectTransform> btnKeepGoingRect;
    engine::Ref<engine::RectTransform> btnNoThanksRect;
    engine::Ref<engine::RectTransform> btnSkipLevelRect;
    float mrecButtonPosY = 0.0f;
    float mrecButtonSkipPosY = 0.0f;
    float timeMoveButton = 0.2f;
    engine::Ref<LevelControl> levelControl;

    void Show(bool isShow);
    void ShowSkipLevel();
    void OnClickBtnKeepGoing();
    void OnClickBtnNoThanks();
    void OnClickBtnSkipLevel();
    void OnCloseCollabBanner();
    void AdjustButtonsForMREC(bool isDotweenMove);
    void MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove);

    void Start() override;
    void OnDestroy() override;

private:
    uint64_t collabToken_ = 0;
};
