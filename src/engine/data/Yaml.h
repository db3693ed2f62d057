#pragma once

#include "engine/data/Data.h"

/// Every value knows its file and line. Both throw one clear message when the text is malformed.
namespace Yaml {

Data Parse(std::string_view text, std::string_view fileName);
Data Load(const std::string& path);

} // namespace Yaml
