#pragma once

#include <string>

/// An entry of the parents' center.
class IServiceImplementer {
public:
    virtual ~IServiceImplementer() = default;
    virtual std::string ServiceName() const = 0;
    virtual int ServiceOrder() const = 0;
};
