#pragma once

#include "engine/base/Math.h"

#include <cstdint>

/// The run's uniform random numbers; one seed gives one game. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);
/// From `low` up to but not including `high`; `low` when there is nothing between them.
int Range(int low, int high);
/// Both ends included.
float Range(float low, float high);
/// From 0 to 1.
float Value();
Vec2 InsideUnitCircle();

/// Throws when the list is empty.
template <class List> auto Pick(const List& list) {
    return list.at(Range(0, int(list.size())));
}

template <class List> void Shuffle(List& list) {
    for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
}

} // namespace Random
