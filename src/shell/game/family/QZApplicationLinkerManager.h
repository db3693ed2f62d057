#pragma once

#include "core/scenes/ids/Games.h"

#include <string>
#include <string_view>

/// How the apps of the family find, open and start each other, and where they keep the save that they share.
namespace QZApplicationLinkerManager {

/// Notes that a sibling opened this app through a portal, as the app linker does on a phone.
void SetPortal(int sourceGameID, int targetSceneID);
/// True once after a sibling opened this app. `sourceGameID` is a game index, 1 to 4.
bool HasPortal(int& sourceGameID, int& targetSceneID);

bool HasApplicationInstalled(std::string_view appUrl);
/// Scene 0 is the app's main location. On a desktop this app saves first, and quits once the other has started.
bool TryOpenApplication(std::string_view appUrl, int targetSceneId);
/// `appId` is a package id or a store link.
void TryOpenAppstore(std::string_view appId);

/// Without a trailing separator.
std::string GetSharedFolderPath(std::string_view groupIdentifier = {});
/// From API level 30 on, carries a file over from the earlier shared folder, once.
void AndroidMigrateSaveFile(std::string_view fileName);

bool GetExternalStoragePermission();
void RequestExternalStoragePermission();
bool ShouldShowExternalStoragePermissionRationale();

} // namespace QZApplicationLinkerManager

/// The package id of an area's app.
namespace OddmereApplicationLinkerHelper {

std::string GetAppURL(Games game);
std::string GetAppURL(int sceneId);
/// By the area's name, such as "Mall". Any other text is logged as an error and gives no id.
std::string GetAppURL(std::string_view game);

} // namespace OddmereApplicationLinkerHelper
