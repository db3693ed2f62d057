#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged files: assets/ and what the build generates. They are listed once; any thread may ask.
namespace Assets {

struct File {
    std::string path; ///< below its root, such as "kits/items.yaml"
    std::string fullPath;

    std::string_view Folder() const;
    /// The file's name without its last extension.
    std::string_view Stem() const;
};

/// By path, everything under a folder ("" for all) that ends in `extension`.
std::vector<File> List(std::string_view folder, std::string_view extension);
/// By its path or the end of it, such as "QZBaseRuntimeData.json".
std::optional<File> Find(std::string_view path);
std::optional<std::string> ReadText(std::string_view path);

/// A further folder to list, for tests and samples. Call it before anything is asked.
void AddRoot(std::string folder);
/// Another folder in place of the packaged assets, such as a copy to try a change on. Call it before anything is asked.
void UseAssetFolder(std::string folder);
/// The folder that the running program is in.
std::string ProgramFolder();
/// The source tree beside the assets when they are read from one, as in a build folder; empty for an installation.
std::string SourceFolder();

} // namespace Assets

/// Define one at file scope to take part in `oddmere-assets check`. It runs in an engine of its own, and logs an
/// error or throws for each fault.
struct AssetCheck {
    AssetCheck(std::string_view name, void (*run)());
    static const std::vector<AssetCheck>& All();

    std::string_view name;
    void (*run)();
};
