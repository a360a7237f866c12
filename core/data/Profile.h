#pragma once

#include <string>

namespace Pelican {

// Gold and keys on top of the player data store, with the top-bar update.
class Profile {
public:
    void AddGold(int goldBonus, const std::string& analytic = "");
    int GetGold() const;
    void AddKey(int amount, const std::string& analytic = "");
    int GetKey() const;
};

}  // namespace Pelican
