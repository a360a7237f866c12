#pragma once

namespace Pelican {

class PelicanDataLevel;

// Loads the level a level data record points at.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    virtual void LoadLevel(PelicanDataLevel& dataLevel) = 0;
};

}  // namespace Pelican
