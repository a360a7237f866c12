#pragma once

#include <map>
#include <string>

namespace Pelican {

// Remote-configuration reads of the ad layer. Every read goes to the game service's getters (the coded
// default until the fetch is done); a value set here for the running engine takes their place, which lets
// a front end or a test pin a key.
class AdSettings {
public:
    static bool GetBool(const std::string& key, bool valueDefault);
    static double GetDouble(const std::string& key, double valueDefault);
    static std::string GetString(const std::string& key, const std::string& valueDefault);

    static void Set(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value) {
        Set(key, std::string(value ? "true" : "false"));
    }
    static void SetDouble(const std::string& key, double value);
    static void Clear();
};

}  // namespace Pelican
