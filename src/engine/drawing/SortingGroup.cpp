/*
 * Keeps an index from objects to their active sorting groups, so that On needs only a lookup.
 * Activation adds an entry and deactivation removes it.
 */
#include "engine/drawing/SortingGroup.h"

#include "engine/base/PerRun.h"

namespace {

// A multimap, since one object may carry several groups. On then returns one of them, in no
// promised order.
PerRun<std::unordered_multimap<Ref<Object>, Ref<SortingGroup>>> activeGroups;

} // namespace

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Component>().Optional("sortingLayer", &SortingGroup::layer).Optional("order", &SortingGroup::order);
}

Ref<SortingGroup> SortingGroup::On(Ref<Object> object) {
    const auto found = activeGroups->find(object);
    return found == activeGroups->end() ? nullptr : found->second;
}

void SortingGroup::SetSorting(SortingLayer newLayer, int newOrder) {
    layer = newLayer;
    order = newOrder;
}

void SortingGroup::OnActivated() {
    activeGroups->emplace(Self(), this);
}

void SortingGroup::OnDeactivated() {
    const auto [first, last] = activeGroups->equal_range(Self());
    // Matches the component as well as the object, so other groups on the same object stay listed.
    const auto own = std::find_if(first, last, [this](const auto& entry) { return entry.second.Get() == this; });
    if (own != last) activeGroups->erase(own);
}
