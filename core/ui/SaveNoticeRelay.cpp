#include "core/ui/SaveNoticeRelay.h"

#include <optional>
#include <string>

#include "core/ui/PopupDialogCanvas.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Pelican::UI {

void SaveNoticeRelay::Update() {
    std::optional<std::string> notice = engine().prefs().TakeNotice();
    if (!notice) return;
    engine::Log::Warning("notice: " + *notice);
    if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance()) dialog->Show(*notice);
}

}  // namespace Pelican::UI
