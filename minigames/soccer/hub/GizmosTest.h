#pragma once

#include "engine/scene/Component.h"

namespace Pelican::VintorSoccer {

// A marker the soccer scene keeps on an editor helper object; it does nothing at run time.
class GizmosTest : public engine::Component {};

}  // namespace Pelican::VintorSoccer
