/*
 * Maps pack values to their names and to their lists of won levels. A value outside the
 * enumeration falls through the switches and gives an empty name or a null list.
 */
#include "minigames/tap_timing/one_stroke/OneLineTypes.h"

namespace OnelineGame {

const char* PackName(PackType type) {
    switch (type) {
        case PackType::Beginner:
            return "Beginner";
        case PackType::Medium:
            return "Medium";
        case PackType::Expert:
            return "Expert";
        case PackType::Master:
            return "Master";
    }
    return "";
}

bool IsPackType(int value) {
    return value >= 0 && value < kPackCount;
}

std::vector<int>* DataSaveModule::List(PackType type) {
    // Shares the const overload's switch. Removing const is valid because this overload is called
    // on a non-const object.
    return const_cast<std::vector<int>*>(static_cast<const DataSaveModule*>(this)->List(type));
}

const std::vector<int>* DataSaveModule::List(PackType type) const {
    switch (type) {
        case PackType::Beginner:
            return &beginner;
        case PackType::Medium:
            return &medium;
        case PackType::Expert:
            return &expert;
        case PackType::Master:
            return &master;
    }
    return nullptr;
}

}  // namespace OnelineGame
