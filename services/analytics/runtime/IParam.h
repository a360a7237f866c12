#pragma once

namespace Corvid::Analytics::Runtime {

// Marks the report records the hub queues and the senders turn into events.
struct IParam {};

}  // namespace Corvid::Analytics::Runtime
