#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace Challenge::PhoneCharge {

class ChargerSocket;
class PowerOutlet;

// The wall socket (always powered) or a power strip, powered while its own plug sits in a powered outlet.
class Socket : public engine::Component {
public:
    bool isOwner = false;
    std::vector<engine::Ref<PowerOutlet>> listPowerOutlets;
    engine::Ref<ChargerSocket> chargerSocket;
    bool IsHaveElectricity = false;
    engine::Ref<engine::SceneObject> transPosLine;

    const std::vector<engine::Ref<PowerOutlet>>& ListPowerOutlets() const { return listPowerOutlets; }
    ChargerSocket* GetChargerSocket() const { return chargerSocket.get(); }
    // Sets up the socket's plug and its outlets with their places and its power.
    void InitSocket();
    void SetElectricOutlets(bool isHave);
    engine::Vector3 GetPosLine() const;
};

}  // namespace Challenge::PhoneCharge
