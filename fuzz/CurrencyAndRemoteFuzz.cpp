// The currency-rate feed and the objects the remote configuration holds as JSON text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "fuzz/FuzzScratch.h"
#include "services/analytics/TaiChi2.h"
#include "services/analytics/runtime/DefaultJsonSerializer.h"
#include "services/analytics/runtime/appsflyer/AppsFlyerConfig.h"
#include "services/analytics/runtime/currencies/CurrencyData.h"

// Parses the input as JSON and feeds an accepted value to the currency reader and the JSON writer.
// The three typed reads take the text itself, so they run even when that parse fails. Results are
// dropped: only crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once, so the log is switched off on the first input only.
    static const bool quiet = (fuzzsupport::QuietLog(), true);
    (void)quiet;
    using namespace Corvid::Analytics::Runtime;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    DefaultJsonSerializer serializer;
    std::string error;
    if (std::optional<engine::Json> json = serializer.Parse(text, error)) {
        (void)Currencies::CurrencyData::FromJson(*json, error);
        (void)engine::DumpJson(*json);
    }
    (void)serializer.DeserializeObject<AppsFlyer::AppsFlyerConfig>(text, &error);
    (void)serializer.DeserializeObject<std::vector<TaichiAdsData>>(text, &error);
    (void)serializer.DeserializeObject<ThresholdTaichiTop>(text, &error);
    return 0;
}
