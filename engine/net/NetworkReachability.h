#pragma once

namespace engine {

// How the device can reach the internet, as the platform's connectivity check reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

}  // namespace engine
