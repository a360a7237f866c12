/*
 * Declares the score lose screen, a plain component that is shown by activating its object. Init
 * sets the figures and Show opens the screen, with the references below filled from outside this
 * class.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
// The lose screen of score games: this run's score and the best score, with replay and home.
class UILoseHighscore : public engine::Component {
public:
    engine::Ref<engine::Button> btnKeepGoing;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::RectTransform> btnKeepGoingRect;
    engine::Ref<engine::RectTransform> btnNoThanksRect;
    // The one height both buttons move to when the MREC takes its area.
    float mrecButtonPosY = 0.0f;
    // Passed along with every button move as its duration.
    float timeMoveButton = 0.2f;
    engine::Ref<engine::Text> txtYourScore;
    engine::Ref<engine::Text> txtBestScore;
    engine::Ref<engine::SceneObject> objectConfetti;
    engine::Ref<engine::SceneObject> objectNewBest;

    // Doesn't activate the object; that is left to Show.
    void Init(int numScoreNow, int numHighScore, bool isNewHighScore);
    void Show(bool isShow);
    void OnClickBtnKeepGoing();
    void OnClickBtnNoThanks();
    void OnCloseCollabBanner();
    void AdjustButtonsForMREC(bool isDotweenMove);
    void MoveRectTransform(engine::RectTransform* rect, float targetPosY, bool isDotweenMove);

    void Start() override;
    void OnDestroy() override;

private:
    // Names the handler added in Start, and stays 0 until then.
    uint64_t collabToken_ = 0;
};
