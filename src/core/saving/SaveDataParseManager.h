#pragma once

#include <string>

/// Brings the text of a save file with an older layout up to the present one.
class SaveDataParseManager {
public:
    /// The layout that this app writes. A change that leaves files of the present one unreadable raises it, and adds
    /// an upgrade that reads them.
    static constexpr int LayoutVersion = 2;
    /// How many upgrades of older layouts there are.
    static int Upgrades();

    /// Throws for a layout version that cannot exist.
    static std::string TryParseSaveData(std::string source);
    /// 0 for a text that names none.
    static int GetDataVersion(std::string_view source);
};
