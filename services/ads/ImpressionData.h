#pragma once

#include <string>

namespace Pelican {

// One paid advertisement impression.
struct ImpressionData {
    std::string CountryCode;
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string Placement;
    double Revenue = 0.0;  // US dollars
    std::string AdFormat;
};

}  // namespace Pelican
