#pragma once

#include "core/sorting/ISortingProxy.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace ObjectSorter {

/// Gives `proxy` the depth of something that stands at `position`.
void SortInArea(Ref<ISortingProxy> proxy, Vec2 position);

} // namespace ObjectSorter
