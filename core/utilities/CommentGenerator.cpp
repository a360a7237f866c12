/*
 * Picks a random entry from the fashion comments that TextTables holds; an empty table gives an
 * empty string instead of a random draw.
 */
#include "core/utilities/CommentGenerator.h"

#include "core/PelicanExtensions.h"
#include "core/utilities/TextTables.h"

namespace Pelican::Utilities {

const std::vector<std::string>& CommentGenerator::FashionComments() {
    return TextTables::Get().fashionComments;
}

std::string CommentGenerator::GetComment() {
    const auto& list = FashionComments();
    return list.empty() ? std::string() : PelicanExtensions::GetRandom(list);
}

}  // namespace Pelican::Utilities
