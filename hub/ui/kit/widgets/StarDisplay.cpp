/*
 * Keeps a text label equal to the player's star count. Start writes the current balance once, and
 * from then on the two events deliver new values to CheckStar. The tokens tie each subscription in
 * OnEnable to its removal in OnDisable.
 */
#include "hub/ui/kit/widgets/StarDisplay.h"

#include <string>

#include "core/data/PlayerDataManager.h"
#include "engine/ui/Text.h"

namespace Pelican {

void StarDisplay::OnEnable() {
    auto* data = PlayerDataManager::Instance();
    if (!data) return;
    changeToken_ = data->OnChangeStar.Add([this](int n) { CheckStar(n); });
    animToken_ = data->OnChangeStarWithAnim.Add([this](int n) { CheckStar(n); });
}

void StarDisplay::OnDisable() {
    auto* data = PlayerDataManager::Instance();
    if (data) {
        data->OnChangeStar.Remove(changeToken_);
        data->OnChangeStarWithAnim.Remove(animToken_);
    }
    // Zero marks both tokens as unused until the next OnEnable.
    changeToken_ = animToken_ = 0;
}

void StarDisplay::Start() {
    if (auto* data = PlayerDataManager::Instance()) CheckStar(data->GetStar());
}

void StarDisplay::CheckStar(int numStar) {
    if (engine::Text* t = txtStar.get()) t->setText(std::to_string(numStar));
}

}  // namespace Pelican
