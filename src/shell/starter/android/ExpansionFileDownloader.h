#pragma once

#include "engine/Prelude.h"

/// What the store needs to know to fetch a build's expansion file: assets/config/ExpansionKeyData.json.
struct ExpansionKeyData {
    static void Describe(Type<ExpansionKeyData>& type);
    static ExpansionKeyData Load();

    /// Empty in a build that has no expansion file. Never logged.
    std::string storeKey;
    std::string packageName;
    /// 0: the name and version of the running package.
    int bundleVersionNumber = 1;
};

/// Knows where the expansion file belongs, and starts the store's downloader, which has a screen of its own.
namespace ExpansionFileDownloader {

inline constexpr std::string_view PluginName = "com.kestova.expansion.DownloaderService";

void SetKeyData(ExpansionKeyData key);
/// Gives the downloader the key.
void Initialize();
/// The folder; none while the storage is not mounted.
std::optional<std::string> GetExpansionFilePath();
/// None when the file is not there.
std::optional<std::string> GetMainOBBPath(const std::optional<std::string>& expansionFilePath);
void FetchOBB();

} // namespace ExpansionFileDownloader
