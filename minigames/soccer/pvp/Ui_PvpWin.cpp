/*
 * Writes the gold won at each showing and keeps the bonus text in step with the moving bar through
 * Update.
 */
#include "minigames/soccer/pvp/Ui_PvpWin.h"

#include <string>

#include "engine/ui/Text.h"
#include "hub/legacy/ForceBar.h"

namespace Pelican::VintorSoccer {

void Ui_PvpWin::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (isShown) Init();
}

void Ui_PvpWin::Init() {
    if (txtCoin) txtCoin->setText(std::string("+").append(std::to_string(Gold)));
}

void Ui_PvpWin::Update() {
    Pelican::UI::ForceBar* bar = forceBar.get();
    if (!bar || !txtCoinBonus) return;
    // With Gold at 100 a bar value of 3 gives 300. A later change of Gold shows here at the next
    // update, but in txtCoin only after Init runs again.
    txtCoinBonus->setText(std::string("+").append(std::to_string(bar->GetValue() * Gold)));
}

}  // namespace Pelican::VintorSoccer
