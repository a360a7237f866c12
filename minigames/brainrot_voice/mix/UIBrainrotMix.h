#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateRegistry.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class ScrollRect;
class Text;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

class UIEndMix;
class UIImageMerge;

// The brainrot mix screen: the two chosen pictures and the result, Next, Merge and Back, the item lists
// that slide in and out, the two tabs, the book button and the merge animation.
class UIBrainrotMix : public engine::Component {
public:
    // Where the end screen and the picture panel live.
    engine::Ref<engine::SceneObject> parentUIEnd;
    engine::Ref<engine::SceneObject> parentUIMerge;
    // The current end screen and picture panel, and the templates each fresh copy is made from.
    engine::Ref<UIEndMix> uiEndMix;
    engine::Ref<UIImageMerge> uiImageMerge;
    engine::TemplateRegistry::Factory uiEndMixOrigin;
    engine::TemplateRegistry::Factory uiImageMergeOrigin;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::Button> btnMerge;
    engine::Ref<engine::SceneObject> objTutNext;
    engine::Ref<engine::SceneObject> objTutMerge;
    engine::Ref<engine::Button> btnBook;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnChangeMerge1;
    engine::Ref<engine::Button> btnChangeMerge2;
    engine::Vector2 centerPoint{0, 300};
    float firstMoveDuration = 0.5f;
    float slowApproachDuration = 0.5f;
    float fusionScaleDuration = 0.4f;
    float triggerDistance = 30.0f;
    float slideDuration = 0.3f;
    // The item list's slide in (played backwards to slide it out).
    engine::Ref<engine::TweenAnimation> doMoveUpChoose;
    // The book button's pulse when a result comes up.
    engine::Ref<engine::TweenAnimation> doScaleBtnBook;
    // The item list panel and its shown and hidden heights.
    engine::Ref<engine::RectTransform> listPanel;
    float listShownY = 0.0f;
    float listHiddenY = -900.0f;
    engine::Ref<engine::SceneObject> mergeButtonParent;
    engine::Ref<engine::SceneObject> mergeButtonParent2;
    engine::Ref<engine::SceneObject> mergeButtonParent3;
    engine::Ref<engine::SceneObject> objButtonTab;
    float numScaleFusion = 1.0f;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::SceneObject> objUnlockToUse;
    engine::Ref<engine::SceneObject> objNotiBook;
    engine::Ref<engine::SceneObject> objNew;
    engine::Ref<engine::SceneObject> objNotiFusion;
    engine::Ref<engine::SceneObject> fusionEffect;
    // Where the two pictures rest (anchored positions).
    engine::Vector2 picturePoint{0, 340};
    // Where the name sits in its holder while items are picked; the result's name sits at the holder itself.
    engine::Vector2 namePickY{0, 80};

    void SetImageMerge1(const std::string& sprite);
    void SetImageMerge2(const std::string& sprite);
    void ShowUnlockToUse(bool isShow);
    void CreateObjTut(bool isTutNext);
    // Shows one list (1 normal first items, 2 fusion first items, 3 second items) as the scroll content.
    void ShowList(int which);
    // Places a list's buttons on a grid.
    void LayOutList(engine::SceneObject* list);
    void OnNext();
    // The end of Next's slide: the second list comes in with the second picture's silhouette.
    void NextDone();
    void OnBack();
    void OnChangeMerge1();
    void OnChangeMerge2();
    void OnMerge();
    void OnBook();
    void OnCollectorClosed();
    void OnBackMerge2();
    void PlayMerge();
    void ShowNew();
    // The star count has ended: replay, back and the book are offered.
    void OnStarsShown();
    void SlideList(bool in);

    void Start() override;

    // The picture panel's parts (empty when there is no panel).
    engine::Ref<engine::Image>& ImageMerge1();
    engine::Ref<engine::Image>& ImageMerge2();
    engine::Ref<engine::Image>& ImageFusion();
    engine::Ref<engine::Text>& TxtName();
    engine::Ref<engine::SceneObject>& NamePanel();

private:
    engine::Routine NextRoutine();
    engine::Routine BackRoutine();
    engine::Routine MergeRoutine();
    engine::RectTransform* Rect(engine::Image* image) const;
    engine::RectTransform* ParentRect(engine::Image* image) const;
    void ShowCoreBar(bool shown);
    // Destroys the current copy and makes a fresh one from the template, in the old one's place among its
    // siblings (what is drawn over it stays over it).
    engine::SceneObject* Renew(engine::SceneObject* old, const engine::TemplateRegistry::Factory& origin,
                               engine::SceneObject* parent);
    void Pop(engine::Image* image);
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::BrainrotMix
