#include "services/ads/AdPaidEvent.h"

#include <cmath>
#include <locale>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

namespace Pelican {
namespace {

std::string TextField(const std::string& text, const char* key) {
    std::regex re(std::string("\"") + key + "\"\\s*:\\s*\"([^\"]+)\"");
    std::smatch m;
    return std::regex_search(text, m, re) ? m[1].str() : std::string();
}

double NumberField(const std::string& text) {
    static const std::regex re("\"Revenue\"\\s*:\\s*([-+]?[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?)");
    std::smatch m;
    if (!std::regex_search(text, m, re)) return 0.0;
    std::istringstream in(m[1].str());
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
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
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

}  // namespace

bool AdPaidEvent::TryParse(const std::string& logLine, AdPaidEvent& result) {
    if (logLine.empty()) return false;
    try {
        std::string text = Trim(logLine);
        if (FromJson(text, result)) return true;
        AdPaidEvent e;
        e.AdFormat = TextField(text, "AdFormat");
        e.AdUnitIdentifier = TextField(text, "AdUnitIdentifier");
        e.CountryCode = TextField(text, "CountryCode");
        e.NetworkName = TextField(text, "NetworkName");
        e.Placement = TextField(text, "Placement");
        e.Revenue = NumberField(text);
        if (e.AdUnitIdentifier.empty()) return false;
        result = e;
        return true;
    } catch (...) {
        return false;
    }
}

int64_t AdPaidEvent::RevenueMicros() const {
    return static_cast<int64_t>(std::nearbyint(Revenue * 1000000.0));
}

}  // namespace Pelican
