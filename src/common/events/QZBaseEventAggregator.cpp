/*
 * Keeps an event's callbacks oldest first; a publish walks a reversed copy of the list and asks
 * Holds before each call.
 */
#include "common/events/QZBaseEventAggregator.h"

#include "engine/base/Lists.h"

#include <algorithm>

namespace detail {

void Subscriptions::Append(AnyCallback action) {
    // Each subscription also sweeps out callbacks that have become empty, so the list does not
    // fill up with them.
    std::erase_if(subscriptions, [](const AnyCallback& subscription) { return !subscription; });
    if (action) subscriptions.push_back(std::move(action));
}

void Subscriptions::RemoveFirst(const AnyCallback& action) {
    ::RemoveFirst(subscriptions, action);
}

bool Subscriptions::Holds(const AnyCallback& subscription) const {
    return std::ranges::find(subscriptions, subscription.Body(), &AnyCallback::Body) != subscriptions.end();
}

} // namespace detail
