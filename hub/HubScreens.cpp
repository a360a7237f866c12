#include "hub/HubScreens.h"

#include "engine/scene/SceneObject.h"
#include "hub/ui/UIInGame.h"
#include "hub/ui/UiController.h"

namespace Pelican {

void BuildHubScreens(engine::SceneObject* canvas, UI::UiController& ui) {
    engine::SceneObject* emoji = canvas->CreateChild("UIEmoji");
    ui.UIEmoji = emoji->AddComponent<UIInGame>();
    emoji->SetActive(false);
}

void RunHubSetUp() {}

void RegisterHubTemplates(engine::TemplateRegistry&) {}

}  // namespace Pelican
