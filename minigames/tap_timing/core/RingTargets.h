#pragma once

#include "engine/scene/Component.h"

namespace MiniGame::HorseRacing {

// A jump ring's block, bounced by a judged tap on its ring (the game fills in the bounce).
class JumpZone : public engine::Component {
public:
    virtual void PopBox(bool isNice) { (void)isNice; }
};

// A target that a smash on its ring beats (the game fills in what happens).
class SmashTarget : public engine::Component {
public:
    virtual void MouseBeated() {}
};

}  // namespace MiniGame::HorseRacing
