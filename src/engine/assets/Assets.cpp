/*
 * Finds and reads the packaged files. The first question lists all roots into one sorted list that
 * is kept from then on, so a root added or replaced later doesn't change it. List, Find and
 * ReadText search that list, while SourceFolder looks at the disk each time.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& ExtraRoots() {
    static std::vector<std::string> roots;
    return roots;
}

std::string& AssetFolder() {
    static std::string folder;
    return folder;
}

std::vector<AssetCheck>& Checks() {
    // Created on first use, because checks defined at file scope elsewhere may register before
    // this file's own globals would exist.
    static std::vector<AssetCheck> checks;
    return checks;
}

/// Beside the program in a build folder, else where an installation puts them.
fs::path PackageFolder() {
    const fs::path program = Assets::ProgramFolder();
    return fs::exists(program / "assets") ? program : program.parent_path() / "share/oddmere";
}

const std::vector<Assets::File>& AllFiles() {
    // The language runs this once, and other threads that ask meanwhile wait for it.
    static const auto all = [] {
        const std::string assets = AssetFolder().empty() ? (PackageFolder() / "assets").native() : AssetFolder();
        std::vector<std::string> roots{assets, PackageFolder() / "generated"};
        roots.insert(roots.end(), ExtraRoots().begin(), ExtraRoots().end());
        std::vector<Assets::File> files;
        for (const std::string& given : roots) {
            std::error_code missing;
            const std::string root = fs::canonical(given, missing);
            for (const auto& entry : fs::recursive_directory_iterator(root, missing))
                if (entry.is_regular_file())
                    files.push_back({entry.path().native().substr(root.size() + 1), entry.path()});
        }
        std::ranges::sort(files, {}, &Assets::File::path);
        return files;
    }();
    return all;
}

} // namespace

std::string_view Assets::File::Folder() const {
    const size_t slash = path.rfind('/');
    return std::string_view(path).substr(0, slash == path.npos ? 0 : slash);
}

std::string_view Assets::File::Stem() const {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which takes the whole path. The
    // stem of kits/a.b.yaml is a.b.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

std::vector<Assets::File> Assets::List(std::string_view folder, std::string_view extension) {
    // The slash keeps "kits" from matching a folder such as kits2.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<File> files;
    for (const File& file : AllFiles())
        if (file.path.starts_with(prefix) && file.path.ends_with(extension)) files.push_back(file);
    return files;
}

std::optional<Assets::File> Assets::Find(std::string_view path) {
    // With the slash, items.yaml finds kits/items.yaml but not kits/old-items.yaml. The first
    // match in path order is returned.
    const std::string ending = "/" + std::string(path);
    for (const File& file : AllFiles())
        if (file.path == path || file.path.ends_with(ending)) return file;
    return std::nullopt;
}

std::optional<std::string> Assets::ReadText(std::string_view path) {
    const auto file = Find(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(file->fullPath, std::ios::binary).rdbuf();
    return std::move(text).str();
}

std::string Assets::SourceFolder() {
    std::error_code missing;
    const std::string assets = AssetFolder().empty() ? (PackageFolder() / "assets").native() : AssetFolder();
    const fs::path beside = fs::canonical(assets, missing).parent_path() / "src";
    // When the assets can't be resolved, `beside` is just the relative path "src"; testing
    // `missing` first keeps a folder of that name in the working directory from being taken.
    return !missing && fs::is_directory(beside, missing) ? beside.native() : std::string();
}

void Assets::AddRoot(std::string folder) {
    ExtraRoots().push_back(std::move(folder));
}

void Assets::UseAssetFolder(std::string folder) {
    AssetFolder() = std::move(folder);
}

std::string Assets::ProgramFolder() {
    // Asks Linux for the running program, so the answer doesn't depend on the working directory.
    // It throws if the link can't be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

AssetCheck::AssetCheck(std::string_view name, void (*run)()) : name(name), run(run) {
    // Stores a copy, but the name in it is still a view, so its text must outlive the list.
    Checks().push_back(*this);
}

const std::vector<AssetCheck>& AssetCheck::All() {
    return Checks();
}
