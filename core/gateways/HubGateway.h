#pragma once

#include "core/LevelName.h"

namespace Pelican {

// What the core and the service rooms ask of the hub (player level, the currency side panel, the rate
// popup). The hub installs its implementation at start-up; until it does every call does nothing.
class HubGateway {
public:
    virtual ~HubGateway() = default;

    static HubGateway& Get();
    static void Install(HubGateway* gateway);

    // Loads the player level of the master scene and makes it the one the hub reads.
    virtual void InitPlayerLevel() {}
    // The player level as shown (1 while the hub does not run).
    virtual int DisplayLevel() { return 1; }
    // The decoration room's first-open flag.
    virtual bool IsFirstOpenGame() { return false; }
    virtual void SetFirstOpenGame() {}
    virtual void CloseRightSide() {}
    virtual void AddExpToLeftSide(LEVEL_NAME) {}
    virtual void ShowRatePopup() {}
    // Closes the rate popup when the minigame whose win screen asked for it goes.
    virtual void CloseRatePopup() {}
    // Whether the rate popup is showing (asking does not create it).
    virtual bool IsRatePopupShowing() { return false; }
};

}  // namespace Pelican
