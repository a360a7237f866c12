#pragma once

#include <string>

namespace Pelican {

// One paid advertisement impression, as the mediation reports it.
struct ImpressionData {
    std::string adNetwork;
    std::string adUnit;
    std::string adFormat;
    std::string placement;
    std::string countryCode;
    double revenue = 0.0;  // US dollars
    std::string mediation = "max";
};

}  // namespace Pelican
