#pragma once

/// An item that a character can ride in, such as a ski or a wheel chair. No hand takes it with its rider.
class IAnimalCarrier {
public:
    virtual ~IAnimalCarrier() = default;
    virtual bool IsAnimalInside() const = 0;
    /// Whether a head still takes it with its rider, if the hat slot's filters let it.
    virtual bool CanBeWornWithAnimal() const { return false; }
};
