#pragma once

/// Set up along the location's tree of objects, possibly more than once.
class IInitializeable {
public:
    virtual ~IInitializeable() = default;
    virtual void Initialize() = 0;
};
