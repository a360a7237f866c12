#pragma once

#include <string>
#include <vector>

namespace Pelican::Utilities {

// Random compliments of a fashion show, from the authored table (100 entries).
class CommentGenerator {
public:
    static const std::vector<std::string>& FashionComments();
    static std::string GetComment();
};

}  // namespace Pelican::Utilities
