/*
 * Draws random names from the lists in TextTables; the list getters return references into those
 * tables, while GetName returns one entry as a string of its own.
 */
#include "core/utilities/NameGenerator.h"

#include "core/PelicanExtensions.h"
#include "core/utilities/TextTables.h"

namespace Pelican::Utilities {

namespace {
std::string Pick(const std::vector<std::string>& list) {
    // The empty list is caught here, so GetRandom is called only with something to pick from.
    return list.empty() ? std::string() : PelicanExtensions::GetRandom(list);
}
}  // namespace

const std::vector<std::string>& NameGenerator::Names() {
    return TextTables::Get().names;
}
const std::vector<std::string>& NameGenerator::FemaleNames() {
    return TextTables::Get().femaleNames;
}
const std::vector<std::string>& NameGenerator::MaleNames() {
    return TextTables::Get().maleNames;
}

std::string NameGenerator::GetName() {
    return Pick(Names());
}

std::string NameGenerator::GetName(Gender gender) {
    switch (gender) {
        case Gender::Female:
            return Pick(FemaleNames());
        case Gender::Male:
            return Pick(MaleNames());
    }
    // Reached by a Gender value cast from some other number.
    return {};
}

}  // namespace Pelican::Utilities
