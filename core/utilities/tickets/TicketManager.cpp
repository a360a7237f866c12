/*
 * Keeps one shared TicketManager and reads and writes its count straight through the engine's
 * preferences, so the component holds no copy of the number. Instance() builds the component on
 * first use, and later calls return the same one until OnDestroy clears the reference.
 */
#include "core/utilities/tickets/TicketManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace Minigame::KirPA {

TicketManager* TicketManager::Instance() {
    if (_instance) return _instance.get();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::SceneObject* obj = nullptr;
    TicketManager* manager = nullptr;
    if (e->templates().Has(kTemplate)) {
        obj = e->Instantiate(kTemplate);
        manager = obj ? obj->GetComponentInChildren<TicketManager>(true) : nullptr;
        if (!manager) engine::Log::Error(std::string("The template ") + kTemplate + " has no TicketManager.");
    }
    if (!manager) {
        // A template object without the component is destroyed before the bare object takes its
        // place.
        if (obj) e->Destroy(obj);
        obj = e->CreateObject("TicketManager");
        manager = obj->AddComponent<TicketManager>();
    }
    e->DontDestroyOnLoad(obj);
    _instance = manager;
    return manager;
}

int TicketManager::Ticket() const {
    return engine().prefs().GetInt(kKey, 0);
}

void TicketManager::SetTicket(int value) {
    engine().prefs().SetInt(kKey, value);
    TicketChanged.Invoke(value);
}

void TicketManager::OnDestroy() {
    // Destroying some other copy leaves the shared reference alone.
    if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Minigame::KirPA
