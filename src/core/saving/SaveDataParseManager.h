#pragma once

#include <string>

/// Brings the text of a save file with an older layout up to the present one.
class SaveDataParseManager {
public:
    /// Throws for a layout version that cannot exist.
    static std::string TryParseSaveData(std::string source);
    /// 0 for a text that names none.
    static int GetDataVersion(std::string_view source);
};
