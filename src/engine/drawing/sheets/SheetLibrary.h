#pragma once

#include "engine/drawing/sheets/Sheet.h"

#include <memory>

/// A set of sheets, each read on first use.
class SheetLibrary {
public:
    /// The game's own. It lasts as long as the process, so a restarted game does not read and measure them again.
    static SheetLibrary& Packaged();

    /// `shared` are those of the files that the whole game uses, to be read ahead.
    SheetLibrary(const std::filesystem::path& paletteFile, const std::vector<std::filesystem::path>& files,
                 const std::vector<std::filesystem::path>& shared = {});

    /// By the stem of its file.
    const Sheet* Find(std::string_view stem);
    /// The sheet in a file, or all sheets under a folder, in the order of their names.
    std::vector<const Sheet*> Under(const std::filesystem::path& path);
    /// Reads and measures everything, and lists what is wrong as "file:line: message".
    std::vector<std::string> Check();
    /// Reads the next of the shared sheets that nothing has needed yet, so that the first location entered finds it
    /// read. False once every one is.
    bool ReadAheadShared();

private:
    struct Entry {
        std::filesystem::path file;
        std::unique_ptr<Sheet> sheet;
    };

    const Sheet& Load(Entry& entry);

    Stylesheet palette;
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<Entry*> shared;
    std::size_t readAhead = 0;
    std::vector<std::string> duplicates;
    std::mutex loading;
};
