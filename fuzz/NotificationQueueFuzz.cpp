// The local notification queue file, as the notification service reads it at start.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/sdk/platform/SimulatedNotificationService.h"
#include "fuzz/FuzzScratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzzsupport::QuietLog(), true);
    (void)quiet;
    using engine::sdk::SimulatedNotificationService;
    const std::string& folder = fuzzsupport::ScratchFolder();
    // Emptying the folder for each input keeps files left by the previous one from changing this
    // run. It is then created again because an ofstream does not make missing folders.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    fuzzsupport::WriteFile(folder + "/" + SimulatedNotificationService::kStateFileName,
                           std::string_view(reinterpret_cast<const char*>(data), size));
    engine::Clock clock;
    engine::MainThreadDispatcher dispatcher;
    // Built after the file is written, so that it finds it. The clock and dispatcher are declared
    // earlier and therefore outlive it.
    SimulatedNotificationService service(dispatcher, clock, folder);
    (void)service.Scheduled();
    return 0;
}
