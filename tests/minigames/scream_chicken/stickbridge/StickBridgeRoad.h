#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/kits/ScreenAds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Bridge.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelManager.h"
#include "minigames/scream_chicken/stickbridge/SBridge_LevelMap.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Platform.h"
#include "minigames/scream_chicken/stickbridge/SBridge_Player.h"
#include "minigames/scream_chicken/stickbridge/StickBridgeSceneBuilder.h"
#include "tests/minigames/challenge/ChallengeTileTest.h"

namespace stickbridgetest {

using Quillo::Minigame::StickBridge::SBridge_LevelManager;
using Quillo::Minigame::StickBridge::SBridge_Platform;
using Quillo::Minigame::StickBridge::SBridge_Player;
using Quillo::Minigame::StickBridge::StickBridgeSceneBuilder;

// The bridge game played from its hub tile with the pointer: holds in the play area grow bridges, the
// screens' buttons are clicked. Advertisements are recorded; a rewarded video pays out while `videosPay`.
class StickBridgeRoadTest : public testsupport::RecordedAdsTileTest {
protected:
    SBridge_LevelManager* M() { return SBridge_LevelManager::Instance; }
    SBridge_Player* Chicken() { return M() ? M()->Player() : nullptr; }
    void Open() { ClickTile(StickBridgeSceneBuilder::kWord, StickBridgeSceneBuilder::kTitle); }
    // Whether the object at the path under the game's canvas is shown.
    bool Shown(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find("StickBridgeCanvas/" + path, false);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& path) {
        engine::SceneObject* o = engine::UiDriver(E()).Find("StickBridgeCanvas/" + path, false);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    bool ClickUi(const std::string& path) { return engine::UiDriver(E()).Click("StickBridgeCanvas/" + path); }

    // Holds the play area for the time that grows a bridge of about `length` (the visible bridge trails
    // the wanted length by a fifth of a unit at full speed), then lets go.
    void Hold(double seconds) {
        auto& input = engine::Input::Of(E());
        input.InjectPointerDown(0, kPlayArea);
        RunSeconds(seconds);
        input.InjectPointerUp(0, kPlayArea);
        RunFrames(1);
    }
    static double SecondsFor(float length) { return (length + 0.2f - 0.1f) / 2.0f; }
    // Grows the current bridge so that its tip lands `intoNext` past the next platform's near edge.
    void BridgeTo(SBridge_Platform* next, float intoNext) {
        SBridge_Platform* current = Chicken()->CurrentPlatform();
        float foot = current->childBridge->transform()->position().x;
        float near = next->startPoint->transform()->position().x;
        Hold(SecondsFor(near + intoNext - foot));
    }
    SBridge_Platform* NextOnMap() {
        SBridge_Platform* next = nullptr;
        M()->LevelMap()->TryGetNextPlatform(Chicken()->CurrentPlatform(), next);
        return next;
    }
    // Waits until the chicken stands still again and takes input (false when it never did).
    bool UntilReady(double maxSeconds = 8.0) {
        return RunUntil(
            [this] {
                return Chicken() &&
                       Chicken()->State() == Quillo::Minigame::StickBridge::PlayerState::STATIC &&
                       Chicken()->IsControllable() && !Chicken()->IsDead();
            },
            maxSeconds);
    }
    int Played(const std::string& clip) { return E().System<engine::AudioSystem>().CountStarts(clip); }
    std::vector<nlohmann::json> EventsOf(const std::string& name, const std::string& mode) {
        std::vector<nlohmann::json> out;
        for (auto& e : Events(name))
            if (e["params"].value("mode_play", "") == mode) out.push_back(e);
        return out;
    }
    int Key(const char* key) { return E().prefs().GetInt(key, 0); }

    static constexpr engine::Vector2 kPlayArea{540, 1000};
};

}  // namespace stickbridgetest
