#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// Base of every screen and popup: opens and closes with the tween animations placed on it, comes to the
// front when opened, runs open and close callbacks, and closes on the back button.
class UICanvas : public engine::Component {
public:
    bool isDestroyWhenClosed = false;
    bool isDisableWhenClosed = true;
    bool isAutoSetSortingLayer = true;
    std::function<void()> ActionOpen;
    std::function<void()> ActionClose;
    engine::Event<> OnClose;

    bool IsShow() const { return isShow; }
    virtual void Show(bool isShown, bool isShowAni);
    virtual void OnBackPressed() { Show(false, true); }
    // Whether the back button closes this screen when it is the topmost one open (base screens, bars and
    // screens that wait for an answer say no).
    virtual bool ClosesOnBack() const { return true; }

protected:
    bool isShow = false;

private:
    engine::Routine CloseRoutine();
    void FinishClose();
    engine::RoutineHandle closing_;
};
