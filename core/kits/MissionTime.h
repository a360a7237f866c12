#pragma once

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}
class UIGameLose;
class UILoseNormal;

// A challenge countdown shown as text: red with a warning sound in the last seconds, and at zero the lose
// callback and, unless told otherwise, the lose screen of the play type one second later.
class MissionTime : public engine::Component {
public:
    float numTime = 60.0f;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<UIGameLose> uIGameLose;
    engine::Ref<UILoseNormal> uILoseNormal;
    bool isOnlyCount = false;
    bool isOnly5s = false;
    float numTimeNow = 0.0f;
    bool isResetColor = false;
    bool isNotOnly5s = false;
    bool isStartCount = false;
    bool isGameLose = true;
    bool isNormalText = false;
    std::function<void()> ActionLoseGame;

    void Init();
    void SetStopTime();
    void SetResumeTime() { isGameLose = false; }
    void SetOnlyCout() { isOnlyCount = true; }
    void SetNotOnly5s() { isNotOnly5s = true; }
    void NoAction();
    float GetTimeRemaining() const { return numTimeNow; }
    void ShowUILose();
    // The display text of a number of seconds.
    static std::string TimeText(float seconds, bool isNormalText);

    void Update() override;

private:
    engine::Routine ShowUILoseRoutine();
    void WriteText();
};
