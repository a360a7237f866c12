#include "core/ui/SaveNoticeRelay.h"

#include <optional>
#include <string>

#include "core/ui/PopupDialogCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Pelican::UI {

void SaveNoticeRelay::Update() {
    PopupDialogCanvas* dialog = PopupDialogCanvas::Instance();
    // One line at a time: the next waits until the player has closed the one shown.
    if (dialog && dialog->IsShow()) return;
    std::optional<std::string> notice = engine().prefs().TakeNotice();
    if (!notice) return;
    engine::Log::Warning("notice: " + *notice);
    if (dialog) dialog->Show(*notice);
}

}  // namespace Pelican::UI
