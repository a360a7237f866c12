#pragma once

#include <functional>

#include "engine/scene/Component.h"

// Asks for advertising consent at start-up; InitDone runs once consent is settled, whatever the outcome.
class UMPSdkManager : public engine::Component {
public:
    std::function<void()> InitDone;
    void CheckGDPR();

private:
    void Finish();
    bool done_ = false;
};
