// A power change down a chain of full power strips: the wall feeds strip 1, each strip's last outlet
// feeds the next one and its other outlets hold charging phones (one a long plug over two outlets).
// Each iteration pulls the power at the head of the chain and gives it back, so every strip and every
// phone hears the change twice. Built straight from the puzzle's components in the app's master scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AppStart.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "minigames/challenge/phone/ChargerPhone.h"
#include "minigames/challenge/phone/ChargerSocket.h"
#include "minigames/challenge/phone/Phone.h"
#include "minigames/challenge/phone/PowerOutlet.h"
#include "minigames/challenge/phone/Socket.h"

namespace {

using namespace Challenge::PhoneCharge;

struct Chain {
    std::vector<Socket*> strips;
    std::vector<Phone*> phones;
    int charging = 0;
};

Socket* NewStrip(engine::Scene& scene, const std::string& name, int outlets) {
    auto* socket = scene.CreateObject(name)->AddComponent<Socket>();
    for (int i = 0; i < outlets; ++i)
        socket->listPowerOutlets.push_back(socket->gameObject()
                                               ->CreateChild(std::string("Outlet").append(std::to_string(i)))
                                               ->AddComponent<PowerOutlet>());
    return socket;
}

// strips strips of four outlets: outlets 0 and 1 hold a long phone plug, outlet 2 a short one, outlet 3
// the next strip's plug.
Chain Build(engine::Scene& scene, int strips) {
    Chain chain;
    Socket* previous = nullptr;
    for (int s = 0; s < strips; ++s) {
        std::string name = std::string("Strip").append(std::to_string(s));
        Socket* strip = NewStrip(scene, name, 4);
        strip->chargerSocket = scene.CreateObject(name + "Plug")->AddComponent<ChargerSocket>();
        strip->InitSocket();
        for (int p = 0; p < 2; ++p) {
            std::string phoneName = name + "Phone" + (p == 0 ? "Long" : "Short");
            auto* phone = scene.CreateObject(phoneName)->AddComponent<Phone>();
            auto* plug = scene.CreateObject(phoneName + "Plug")->AddComponent<ChargerPhone>();
            if (p == 0) plug->typeCharger = TypeCharger::LONG;
            plug->Init(phone);
            phone->charger = plug;
            phone->ActChargeDone = [&chain](bool on) { chain.charging += on ? 1 : -1; };
            strip->listPowerOutlets[p == 0 ? 0 : 2]->PlugIn(plug);
            chain.phones.push_back(phone);
        }
        if (previous) previous->listPowerOutlets[3]->PlugIn(strip->chargerSocket.get());
        chain.strips.push_back(strip);
        previous = strip;
    }
    return chain;
}

void BM_PowerDownAChainOfFullStrips(benchmark::State& state) {
    auto e = benchsupport::StartApp();
    engine::Scene* scene = e->scenes().GetActiveScene();
    if (!scene) {
        state.SkipWithError("no scene");
        return;
    }
    Chain chain = Build(*scene, static_cast<int>(state.range(0)));
    ChargerSocket* head = chain.strips.front()->chargerSocket.get();
    for (auto _ : state) {
        head->Charger(true);
        benchmark::DoNotOptimize(chain.charging);
        head->Charger(false);
    }
    head->Charger(true);
    state.counters["strips"] = static_cast<double>(chain.strips.size());
    state.counters["phones_lit"] = static_cast<double>(chain.charging);
}
BENCHMARK(BM_PowerDownAChainOfFullStrips)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
