/*
 * Moves track 0 to a random share of its length: 0.25 of a 2-second animation starts at 0.5.
 */
#include "core/utilities/tickets/RandomTrackTime.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"

namespace Minigame::KirPA {

void RandomTrackTime::Start() {
    if (!skeleton || !skeleton->state()) return;
    engine::TrackEntryRef entry = skeleton->state()->GetCurrent(0);
    if (entry) entry->TrackTime = engine().random().Value() * entry->Animation().duration;
}

}  // namespace Minigame::KirPA
