#pragma once

#include "engine/Prelude.h"

/// Drops `count` small things of the house, one after another, on its floor in a fresh world: every other one
/// anywhere, the rest in two tight heaps, as when a child tips out a box. Gives a line for each, of where it was
/// dropped and where it came to rest, which a thing dropped over another that would cover it all decides.
std::string DropHeaps(int count);
