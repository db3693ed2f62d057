#include "engine/drawing/sheets/SheetLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

const AssetCheck checkSheets("pictures", [] {
    for (const std::string& problem : SheetLibrary::Packaged().Check()) Log::Error("{}", problem);
});

} // namespace

SheetLibrary& SheetLibrary::Packaged() {
    static SheetLibrary library = [] {
        std::vector<fs::path> files;
        std::vector<fs::path> shared;
        for (const Assets::File& file : Assets::List("", ".svg")) {
            files.emplace_back(file.fullPath);
            if (file.path.starts_with("cast/") || file.path.starts_with("kits/")) shared.emplace_back(file.fullPath);
        }
        return SheetLibrary(Assets::Find("palette.css").value_or(Assets::File{}).fullPath, files, shared);
    }();
    return library;
}

SheetLibrary::SheetLibrary(const fs::path& paletteFile, const std::vector<fs::path>& files,
                           const std::vector<fs::path>& sharedFiles)
    : palette(paletteFile) {
    for (const fs::path& file : files) {
        const auto [entry, isNew] = entries.try_emplace(file.stem().string(), Entry{file, nullptr});
        if (!isNew)
            duplicates.push_back(
                fmt::format("{}:1: {} is a sheet of the same name", file.string(), entry->second.file.string()));
    }
    for (const fs::path& file : sharedFiles)
        if (const auto entry = entries.find(file.stem().string()); entry != entries.end() && entry->second.file == file)
            shared.push_back(&entry->second);
}

const Sheet* SheetLibrary::Find(std::string_view stem) {
    const auto entry = entries.find(stem);
    return entry == entries.end() ? nullptr : &Load(entry->second);
}

std::vector<const Sheet*> SheetLibrary::Under(const fs::path& path) {
    const fs::path wanted = fs::weakly_canonical(fs::absolute(path));
    std::vector<const Sheet*> sheets;
    for (auto& [stem, entry] : entries) {
        const fs::path inside = fs::weakly_canonical(entry.file).lexically_relative(wanted);
        if (!inside.empty() && *inside.begin() != "..") sheets.push_back(&Load(entry));
    }
    return sheets;
}

std::vector<std::string> SheetLibrary::Check() {
    std::vector<std::string> problems = duplicates;
    for (auto& [stem, entry] : entries) {
        const Sheet& sheet = Load(entry);
        problems.insert(problems.end(), sheet.Problems().begin(), sheet.Problems().end());
        for (const SheetPicture& picture : sheet.Pictures()) {
            const Rect& bounds = picture.Bounds();
            if (bounds.max.x <= bounds.min.x || bounds.max.y <= bounds.min.y)
                problems.push_back(
                    fmt::format("{}:{}: the picture '{}' is empty", entry.file.string(), picture.Line(), picture.Id()));
        }
    }
    return problems;
}

bool SheetLibrary::ReadAheadShared() {
    const auto isRead = [this](const Entry* entry) {
        const std::scoped_lock lock(loading);
        return entry->sheet != nullptr;
    };
    while (readAhead < shared.size() && isRead(shared[readAhead])) ++readAhead;
    if (readAhead == shared.size()) return false;
    Load(*shared[readAhead++]);
    return true;
}

const Sheet& SheetLibrary::Load(Entry& entry) {
    const std::scoped_lock lock(loading);
    if (!entry.sheet) entry.sheet = std::make_unique<Sheet>(entry.file, palette);
    return *entry.sheet;
}
