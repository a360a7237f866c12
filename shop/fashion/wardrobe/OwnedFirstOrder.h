#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Pelican::Shop {

// The order the wardrobe lists a kind's items in: the worn item first, then the other owned items newest
// first (reverse catalogue order), then the items not owned in catalogue order. The input is in catalogue
// order; idOf reads an element's id.
template <typename T, typename IdOf>
std::vector<T> OwnedFirstOrder(const std::vector<T>& inCatalogueOrder, IdOf idOf, int wornId,
                               const std::function<bool(int id)>& isOwned) {
    std::vector<T> first, owned, rest;
    for (const T& element : inCatalogueOrder) {
        int id = idOf(element);
        if (id == wornId && first.empty())
            first.push_back(element);
        else if (isOwned && isOwned(id))
            owned.push_back(element);
        else
            rest.push_back(element);
    }
    std::reverse(owned.begin(), owned.end());
    first.insert(first.end(), owned.begin(), owned.end());
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace Pelican::Shop
