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
    // Whether the back button closes this screen when it is the topmost one open. The master scene's popups
    // do. A minigame's own screens (its menus, in-game screens and choosers) are steps of the game rather
    // than popups: they stay, and the back button leaves the game, unless a screen says it closes (its close
    // or back button is pressed for it either way). Base screens, bars and screens that wait for an answer
    // say no.
    virtual bool ClosesOnBack() const;

protected:
    bool isShow = false;

private:
    engine::Routine CloseRoutine();
    void FinishClose();
    engine::RoutineHandle closing_;
};
