#pragma once

#include <cstdint>
#include <string>

namespace Pelican {

// A paid impression as the native-ad plugin reports it; the revenue is in the currency unit.
struct AdPaidEvent {
    std::string AdFormat;
    std::string AdUnitIdentifier;
    std::string CountryCode;
    std::string NetworkName;
    std::string Placement;
    double Revenue = 0.0;

    // Reads the record from JSON, or field by field when that fails; true when a unit id was found.
    static bool TryParse(const std::string& logLine, AdPaidEvent& result);
    // Revenue in millionths, rounded to the nearest integer with ties to the even neighbour.
    int64_t RevenueMicros() const;
};

}  // namespace Pelican
