#pragma once

#include <string>
#include <vector>

namespace Pelican::Utilities {

enum class Gender { Male = 0, Female = 1 };

// Random player names from the authored tables: nicknames, and lower-case first names by gender.
class NameGenerator {
public:
    static const std::vector<std::string>& Names();        // 154 nicknames, one repeated
    static const std::vector<std::string>& FemaleNames();  // 50, four of them twice
    static const std::vector<std::string>& MaleNames();    // 50, six of them twice

    // A uniform entry of Names.
    static std::string GetName();
    // A uniform entry of FemaleNames or MaleNames; empty text for any other value.
    static std::string GetName(Gender gender);
};

}  // namespace Pelican::Utilities
