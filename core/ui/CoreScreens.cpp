#include "core/ui/CoreScreens.h"

#include "core/ui/LoadingCanvas.h"
#include "core/ui/UIChooseLevel.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UIInGameNormal.h"
#include "engine/scene/SceneObject.h"
#include "hub/ui/UiController.h"

namespace Pelican {

namespace {
template <typename T>
T* Screen(engine::SceneObject* canvas, const char* name, bool active) {
    engine::SceneObject* o = canvas->CreateChild(name);
    T* t = o->AddComponent<T>();
    o->SetActive(active);
    return t;
}
}  // namespace

void BuildCoreScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    ui.uiChooseLevel = Screen<UIChooseLevel>(canvas, "UIChooseLevel", false);
    ui.uiInGameNormal = Screen<UIInGameNormal>(canvas, "UIInGameNormal", false);
    ui.uiInGameChallenge = Screen<UIInGameChallenge>(canvas, "UIInGameChallenge", false);
    ui.Loading = Screen<LoadingCanvas>(canvas, "LoadingCanvas", false);
}

void RegisterCoreTemplates(engine::TemplateRegistry&) {}

}  // namespace Pelican
