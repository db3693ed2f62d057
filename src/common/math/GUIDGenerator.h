#pragma once

#include <string>

namespace GUIDGenerator {

/// The date, the game time and a random number, in hexadecimal and joined by "-".
std::string GetUniqueID();

} // namespace GUIDGenerator
