#pragma once

#include <string>

/// Writes a PNG of the pictures of one packaged sheet, or of all sheets under a folder: side by side, each with a cross
/// on its pivot, its name and its size in world units. Throws when there are none or the file cannot be written.
void WriteContactSheet(const std::string& path, const std::string& pngFile);
