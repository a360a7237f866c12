#pragma once

#include <map>
#include <vector>

#include "engine/camera/FeedbackPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace Pelican::VintorSoccer {

enum class TypeFeedback : int { AIMING_CAMERA_SHAKE = 0 };

// The soccer's game-feel player: feedback players by kind, each marked playing or not so that a looped
// play starts once and a stop only stops what plays.
class FeelManager : public engine::Component {
public:
    std::vector<engine::Ref<engine::FeedbackPlayer>> arrFeedbacks;
    std::map<engine::FeedbackPlayer*, bool> dictFeedbackStatus;

    void Start() override { Init(); }
    void Init();
    void PlayFeedback(TypeFeedback type, bool isLoop);
    void StopFeedback(TypeFeedback type);
    bool IsPlaying(TypeFeedback type) const;

private:
    engine::FeedbackPlayer* At(TypeFeedback type) const;
};

}  // namespace Pelican::VintorSoccer
