/*
 * Stores the consent answer and closes the popup, both answers through the same animated hide.
 */
#include "core/utilities/menu/PopupGDPR.h"

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

void PopupGDPR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown && txtName) txtName->setText("Thanks for playing\n" + appTitle);
}

void PopupGDPR::OnClickAgree() {
    engine().prefs().SetInt("agreeGDPR", 1);
    Show(false, true);
}

void PopupGDPR::OnClikNoAgree() {
    engine().prefs().SetInt("agreeGDPR", 2);
    Show(false, true);
}

bool PopupGDPR::IsChecked() {
    auto& prefs = engine().prefs();
    if (prefs.GetInt("showGDPR", 0) == 1) return true;
    // Marked before any answer arrives, so a player who quits here is not asked again.
    prefs.SetInt("showGDPR", 1);
    Show(true, true);
    return false;
}
