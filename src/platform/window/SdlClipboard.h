#pragma once

#include <string>

/// The desktop's clipboard. It works while a window is open.
namespace SdlClipboard {

std::string Read();
void Write(const std::string& text);

} // namespace SdlClipboard
