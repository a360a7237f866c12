#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
}

namespace Assets::Scripts::_4::CORE::Extensions {

enum class ApperTypes { WhenCreated = 0, WhenEnabled = 1, Calling = 2 };
enum class AnimTypes { Scale = 0, MovePos = 1, Fade = 2, MoveToHorizontal = 3, MoveToVertical = 4 };

// Shows the items of a container one by one from a timed routine: one tween per item, a wait between.
class ShowingObjectController : public engine::Component {
public:
    bool InitChildObjectLater = false;
    bool InitChildObjectWhenEnabled = false;
    float DelayTimeInitChildObject = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> _gameObjectList;
    std::vector<engine::Ref<engine::Image>> _imageList;
    engine::Ease _tweenType = engine::Ease::OutBack;
    float _delayTimeStart = 0.0f;
    float _delayTimeBetween = 0.05f;
    float _duration = 0.3f;
    float _fadeMin = 0.0f;
    float _fadeMax = 1.0f;
    bool _isRefreshChildBeforeActive = false;
    bool _isRealTime = false;
    ApperTypes ApperType = ApperTypes::WhenCreated;
    AnimTypes AnimType = AnimTypes::Scale;
    engine::Vector3 _fromScale{0, 0, 0};
    engine::Vector3 _toScale{1, 1, 1};
    std::vector<engine::Vector3> _toPos;
    std::vector<float> _movePixel;
    std::vector<engine::Vector3> _fromPosCached;

    // Runs the show forwards whatever the trigger is.
    void Active();
    // Runs it backwards, only for a controller that shows on enabling.
    void Deactive();
    // Re-reads the start positions of the move types.
    void RefreshChildObject();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool IsMoveType() const {
        return AnimType == AnimTypes::MovePos || AnimType == AnimTypes::MoveToHorizontal ||
               AnimType == AnimTypes::MoveToVertical;
    }
    void Created();
    void Enabled();
    void ResetItems();
    void Run(bool isReverse);
    void StartCollecting();
    void Collect();
    engine::Routine CollectAfterDelay();
    engine::Routine Show(bool isReverse);
    engine::Routine Wait(float seconds);

    bool _isCacheObjects = false;
    engine::RoutineHandle _actionCoroutine;
};

}  // namespace Assets::Scripts::_4::CORE::Extensions
