#pragma once

#include <string>

namespace Challenge::Elastic {

// The saved keys of the two variants: the level reached and the random map's pieces.
struct ElasticKeys {
    static std::string Level(bool isAnimal) {
        return isAnimal ? "level_elastic_animal" : "level_elastic_car";
    }
    static std::string Count(bool isAnimal) { return isAnimal ? "countObjAnimal" : "countObjCar"; }
    static std::string Piece(bool isAnimal, int index) {
        return std::string(isAnimal ? "ObjAnimal" : "ObjCar").append(std::to_string(index));
    }
};

}  // namespace Challenge::Elastic
