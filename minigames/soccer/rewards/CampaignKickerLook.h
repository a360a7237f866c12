#pragma once

namespace Pelican::VintorSoccer {

// In campaign play the kicker takes its look again from the saved cosmetics; otherwise nothing happens.
void RefreshCampaignKickerLook();

}  // namespace Pelican::VintorSoccer
