#pragma once

#include "engine/Prelude.h"

/// Drops `count` small things of the house, one after another, on its floor in a fresh world: every other one
/// anywhere, the rest in two tight heaps, as when a child tips out a box. Gives a line for each, of where it was
/// dropped and where it came to rest, which a thing dropped over another that would cover it all decides. The kinds
/// are drawn by chance from those in the house, or taken in turn from `kinds` where given, so that what the house
/// holds can change while the points and the places found stay comparable.
std::string DropHeaps(int count, const std::vector<int>& kinds = {});
