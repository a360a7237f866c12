#pragma once

#include "core/ui/BackClosable.h"
#include "engine/scene/Component.h"

// A card that explains why a tab is locked. It closes when tapped, on the back button, and when the
// player moves to another tab, so it never stays over another screen.
class LockNoticeCard : public engine::Component, public BackClosable {
public:
    void Show();
    void Close();
    bool IsShown() const;

    bool IsOpenForBack() const override { return IsShown(); }
    void CloseOnBack() override { Close(); }
};
