#pragma once

#include "engine/base/Event.h"

#include <string>

/// An analytics service from which a parent can take the app out. Both events carry the service itself.
class IOptOutable : public Tracked {
public:
    virtual ~IOptOutable() = default;

    virtual bool IsOptedOut() const = 0;
    /// Ends in one of the two events, unless the service was already opted out.
    virtual void OptOut() = 0;
    /// For the log.
    virtual std::string ClassName() const = 0;

    Event<Ref<IOptOutable>> OnOptOutSucceed;
    Event<Ref<IOptOutable>> OnOptOutFailed;
};
