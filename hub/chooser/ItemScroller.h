#pragma once

#include "engine/scene/Component.h"

namespace Pelican {

// A level page of a two-pages-per-row level list: it fills itself entirely from its level index.
class ItemScroller : public engine::Component {
public:
    virtual void Init(int index) { (void)index; }
};

}  // namespace Pelican
