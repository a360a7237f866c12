/*
 * Hands out the cell's RectTransform, adding one when it is missing.
 */
#include "engine/ui/RecyclingListCell.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RecyclingListCell::rectTransform() const {
    return RectTransform::Require(gameObject());
}

}  // namespace engine
