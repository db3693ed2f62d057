#pragma once

#include "engine/Prelude.h"

#include <filesystem>

/// On iOS, where an app cannot ask what else is installed, each app of the family signs a shared list when it starts.
class QZBaseAppGroupManager {
public:
    static constexpr std::string_view JSONFileName = "QZGamesGroupData.json";

    static QZBaseAppGroupManager& Instance() { return RunValue<QZBaseAppGroupManager>(); }
    /// Empty outside the group, and on every other platform.
    static std::filesystem::path GetSharedFolderPath();

    void Initialize();
    /// Bundle identifiers.
    const std::vector<std::string>& GetInstalledAppsList() const { return installedApps; }

private:
    std::vector<std::string> installedApps;
};
