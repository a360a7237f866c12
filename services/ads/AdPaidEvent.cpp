#include "services/ads/AdPaidEvent.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <locale>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"

namespace Pelican {
namespace {

// The plugin's messages are short; anything longer is not one of them.
constexpr size_t kMaxMessageBytes = 64 * 1024;

// Where the value of "key" starts: after the quoted key, blanks, a colon and blanks; npos when absent.
size_t ValueStart(const std::string& text, const char* key) {
    const std::string quoted = std::string("\"") + key + "\"";
    for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
        size_t i = at + quoted.size();
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i >= text.size() || text[i] != ':') continue;
        ++i;
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        return i;
    }
    return std::string::npos;
}

// "key": "value" read by a plain scan (no regular expression: those recurse per character).
std::string TextField(const std::string& text, const char* key) {
    size_t i = ValueStart(text, key);
    if (i == std::string::npos || i >= text.size() || text[i] != '"') return {};
    size_t end = text.find('"', i + 1);
    if (end == std::string::npos || end == i + 1) return {};
    return text.substr(i + 1, end - i - 1);
}

double NumberField(const std::string& text) {
    size_t i = ValueStart(text, "Revenue");
    if (i == std::string::npos) return 0.0;
    size_t end = i;
    while (end < text.size() && std::strchr("+-.0123456789eE", text[end]) != nullptr && end - i < 64) ++end;
    std::istringstream in(text.substr(i, end - i));
    in.imbue(std::locale::classic());
    double v = 0.0;
    in >> v;
    return in.fail() ? 0.0 : v;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

bool FromJson(const std::string& text, AdPaidEvent& out) {
    std::string reason;
    std::optional<engine::Json> parsed = engine::TryParseJson(text, reason);
    if (!parsed || !parsed->is_object()) return false;
    const engine::Json& j = *parsed;
    AdPaidEvent e;
    auto str = [&j](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    e.AdFormat = str("AdFormat");
    e.AdUnitIdentifier = str("AdUnitIdentifier");
    e.CountryCode = str("CountryCode");
    e.NetworkName = str("NetworkName");
    e.Placement = str("Placement");
    auto rev = j.find("Revenue");
    if (rev != j.end() && rev->is_number()) e.Revenue = rev->get<double>();
    if (e.AdUnitIdentifier.empty()) return false;
    out = e;
    return true;
}

// A revenue that is no amount of money (negative, not finite) is refused and counts as none.
void CheckRevenue(AdPaidEvent& e) {
    if (std::isfinite(e.Revenue) && e.Revenue >= 0.0) return;
    engine::Log::Error("Ad plugin message with an impossible revenue; counted as 0");
    e.Revenue = 0.0;
}

}  // namespace

bool AdPaidEvent::TryParse(const std::string& logLine, AdPaidEvent& result) {
    if (logLine.empty()) return false;
    if (logLine.size() > kMaxMessageBytes) {
        engine::Log::Error("Ad plugin message of " + std::to_string(logLine.size()) +
                           " bytes ignored (too long)");
        return false;
    }
    try {
        std::string text = Trim(logLine);
        if (FromJson(text, result)) {
            CheckRevenue(result);
            return true;
        }
        AdPaidEvent e;
        e.AdFormat = TextField(text, "AdFormat");
        e.AdUnitIdentifier = TextField(text, "AdUnitIdentifier");
        e.CountryCode = TextField(text, "CountryCode");
        e.NetworkName = TextField(text, "NetworkName");
        e.Placement = TextField(text, "Placement");
        e.Revenue = NumberField(text);
        if (e.AdUnitIdentifier.empty()) return false;
        CheckRevenue(e);
        result = e;
        return true;
    } catch (...) {
        return false;
    }
}

int64_t AdPaidEvent::RevenueMicros() const {
    // Outside numbers may be anything; a value past the range of micros is clamped, not converted.
    double micros = std::nearbyint(Revenue * 1000000.0);
    if (!std::isfinite(micros) || micros <= 0.0) return 0;
    constexpr double kMax = 9.0e18;  // below INT64_MAX, exactly representable
    return micros >= kMax ? static_cast<int64_t>(kMax) : static_cast<int64_t>(micros);
}

}  // namespace Pelican
