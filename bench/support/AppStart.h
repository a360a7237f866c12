#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace benchsupport {

constexpr double kFrame = 1.0 / 60.0;

// The app started from its loading scene on the virtual clock, with the hub shown and logging off.
std::unique_ptr<engine::Engine> StartApp();

}  // namespace benchsupport
