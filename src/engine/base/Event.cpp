/*
 * Counts the holders of a callback's body and looks after an event's list of handlers. Copies of a
 * callback share one body, which the last holder deletes. Handlers of destroyed owners may stay in
 * the list for a while, so its size does not tell whether anyone listens.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace detail {

AnyCallback::AnyCallback(const AnyCallback& other) : body(other.body) {
    if (body) ++body->holders;
}

AnyCallback& AnyCallback::operator=(AnyCallback other) noexcept {
    // The old body leaves with the parameter, whose destructor releases it.
    std::swap(body, other.body);
    return *this;
}

AnyCallback::~AnyCallback() {
    if (body && --body->holders == 0) delete body;
}

bool AnyCallback::operator==(const AnyCallback& other) const {
    if (body == other.body) return true;
    // Lambdas have an all-zero key; without this test, different lambdas of one owner would count
    // as equal.
    return body && other.body && body->key != HandlerKey{} && body->key == other.body->key &&
           body->owner == other.body->owner;
}

bool HandlerList::HasHandlers() const {
    return std::ranges::any_of(handlers, [](const AnyCallback& handler) { return bool(handler); });
}

void HandlerList::RemoveAll(const Keeper& owner) {
    std::erase_if(handlers, [&](const AnyCallback& handler) { return handler.GetKeeper() == owner; });
}

void HandlerList::RemoveExpired() {
    std::erase_if(handlers, [](const AnyCallback& handler) { return !handler; });
}

void HandlerList::Append(AnyCallback handler) {
    // Dropping the dead only when the list would grow keeps adding cheap and long-lived events small.
    if (handlers.size() == handlers.capacity()) RemoveExpired();
    if (handler) handlers.push_back(std::move(handler));
}

void HandlerList::RemoveLast(const AnyCallback& handler) {
    const auto found = std::find(handlers.rbegin(), handlers.rend(), handler);
    // The base of a reverse iterator lies one element further on, hence the step before
    // converting.
    if (found != handlers.rend()) handlers.erase(std::next(found).base());
}

} // namespace detail
