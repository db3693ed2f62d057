/*
 * Keeps a list of installed apps in a JSON file in the folder that the group shares. Initialize
 * reads the file, drops apps whose folder is gone, adds the running app, writes the file back and
 * fills the list that GetInstalledAppsList returns. Until it has run, that list is empty.
 */
#include "shell/ui/device/QZBaseAppGroupManager.h"

#include "common/helpers/QZLogger.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/services/Files.h"
#include "shell/framework/QZBase.h"

// One app's entry: AddThisApp looks for its identifier, and DropDeletedApps checks that its folder
// still exists.
struct QZBaseIOSAppData {
    static void Describe(Type<QZBaseIOSAppData>& type) {
        type.Optional("bundleID", &QZBaseIOSAppData::bundleID).Optional("dataPath", &QZBaseIOSAppData::dataPath);
    }

    std::string bundleID;
    std::string dataPath;
};

// The root of the shared file.
struct QZBaseAppGroupJSONData {
    static void Describe(Type<QZBaseAppGroupJSONData>& type) {
        type.Optional("appDatas", &QZBaseAppGroupJSONData::appDatas);
    }

    std::vector<QZBaseIOSAppData> appDatas;
};

namespace {

constexpr std::string_view Tag = "<color=orange>QZBaseAppGroupManager</color>";
constexpr std::string_view ProblemTag = "<color=red>QZBaseAppGroupManager</color>";

std::string AppGroupName() {
    return Settings::Get("appGroupName").AsText();
}

// A file that is absent, empty or unreadable as JSON gives an empty group, so the save in
// Initialize then starts the list afresh with this app alone.
QZBaseAppGroupJSONData ReadGroup(const std::filesystem::path& file) {
    if (const std::string text = Files::Read(file).value_or(""); !text.empty()) {
        QZLogger::Log(Tag, "Loading App Groups Data: " + text);
        try {
            return Json::Read<QZBaseAppGroupJSONData>(text);
        } catch (const std::exception& failure) {
            QZLogger::Log(ProblemTag, fmt::format("There was a problem loading App Groups Data: {}", failure.what()));
        }
    }
    QZLogger::Log(Tag, "App Groups Data was null, creating new data.");
    return {};
}

void DropDeletedApps(QZBaseAppGroupJSONData& group) {
    std::erase_if(group.appDatas, [](const QZBaseIOSAppData& app) {
        std::error_code ignored;
        // The error code keeps the check from throwing; a path that cannot be examined counts as
        // deleted.
        if (std::filesystem::is_directory(app.dataPath, ignored)) return false;
        QZLogger::Log(Tag, fmt::format("Removed {} from {}", app.bundleID, QZBaseAppGroupManager::JSONFileName));
        return true;
    });
}

void AddThisApp(QZBaseAppGroupJSONData& group) {
    const std::string id = QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleIdentifier;
    if (std::ranges::count(group.appDatas, id, &QZBaseIOSAppData::bundleID) > 0) return;
    group.appDatas.push_back({id, Device::PersistentFolder()});
    QZLogger::Log(Tag, fmt::format("Added App Data for {} into App Group Data.", id));
}

} // namespace

std::filesystem::path QZBaseAppGroupManager::GetSharedFolderPath() {
    return Device::IsIOS() && !AppGroupName().empty() ? Device::SharedFolder() : std::filesystem::path();
}

void QZBaseAppGroupManager::Initialize() {
    // A second call thus rebuilds the list instead of doubling it.
    installedApps.clear();
    if (!Device::IsIOS()) return;
    const std::filesystem::path folder = GetSharedFolderPath();
    if (folder.empty())
        return QZLogger::Log(Tag, "Shared folder path is null. App is not part of the group: " + AppGroupName());

    QZBaseAppGroupJSONData group = ReadGroup(folder / JSONFileName);
    // Dropping must come before adding. If this app's recorded folder has moved, its old entry
    // goes and a new one takes its place; the other way round, the old entry would stop the new
    // one from being added and then be removed itself.
    DropDeletedApps(group);
    AddThisApp(group);
    const FileResult saved =
        Files::WriteAtomically(folder / JSONFileName, Json::WriteValue(group, Json::Layout::Indented));
    // A failed save is only logged, and the list in memory is still filled.
    if (!saved) QZLogger::Log(ProblemTag, "Failed to save App Groups Data: " + saved.error);

    std::string list = "Apps in App Group:\n";
    for (const QZBaseIOSAppData& app : group.appDatas) {
        installedApps.push_back(app.bundleID);
        // The size is read after the push, so the numbering starts at 1.
        list += fmt::format("{}. {}\n", installedApps.size(), app.bundleID);
    }
    QZLogger::Log(Tag, list);
}
