/*
 * Gives permissions one text-based identity that callers, request classes and platform helpers
 * share. A data object carries the type's short name, and the aliases at the end fix that name at
 * compile time so that callers need not write it. Status names reported by a platform are turned
 * back into enum values here.
 */
#pragma once

#include "engine/data/Enum.h"

/// The platforms' short names of the permissions.
namespace QZPermissionType {

// Named arrays are needed because a string literal cannot be a template argument; inline gives
// each one address throughout the program.
inline constexpr char Camera[] = "CAMERA";
inline constexpr char Microphone[] = "RECORD_AUDIO";
inline constexpr char AndroidWriteExternalStorage[] = "WRITE_EXTERNAL_STORAGE";
inline constexpr char AndroidReadExternalStorage[] = "READ_EXTERNAL_STORAGE";
inline constexpr char IOSPhotoLibrary[] = "PhotoLibrary";
inline constexpr char IOSNotification[] = "Notification";

} // namespace QZPermissionType

/// A platform's answer.
NAMED_ENUM(QZPermissionStatus, Authorized, Denied, NotDetermined, Restricted, Provisional);
NAMED_ENUM(QZPermissionPhotoLibraryAccessLevel, AddOnly = 1, ReadWrite);

namespace QZPermissionConverter {

/// A platform's answer by its name: "Authorized", "Denied"... None for any other text.
inline std::optional<QZPermissionStatus> ConvertStringToPermissionStatusEnum(std::string_view name) {
    return ParseEnum<QZPermissionStatus>(name);
}

} // namespace QZPermissionConverter

/// Names one permission.
struct QZPermissionData {
    std::string permissionType;
    /// Of the photo library only.
    QZPermissionPhotoLibraryAccessLevel accessLevel = QZPermissionPhotoLibraryAccessLevel::AddOnly;
};

// Adds no fields, so copying one into a plain QZPermissionData loses nothing.
template <const char* Name> struct QZPermissionOfType : QZPermissionData {
    QZPermissionOfType() : QZPermissionData{Name} {}
};

using QZPermissionCameraData = QZPermissionOfType<QZPermissionType::Camera>;
using QZPermissionMicrophoneData = QZPermissionOfType<QZPermissionType::Microphone>;
using QZPermissionWriteExternalStorageDataAndroid = QZPermissionOfType<QZPermissionType::AndroidWriteExternalStorage>;
using QZPermissionReadExternalStorageDataAndroid = QZPermissionOfType<QZPermissionType::AndroidReadExternalStorage>;
using QZPermissionNotificationDataIOS = QZPermissionOfType<QZPermissionType::IOSNotification>;

// Callers that want ReadWrite must say so; the default is the narrower AddOnly.
struct QZPermissionPhotoLibraryDataIOS : QZPermissionData {
    explicit QZPermissionPhotoLibraryDataIOS(
        QZPermissionPhotoLibraryAccessLevel level = QZPermissionPhotoLibraryAccessLevel::AddOnly)
        : QZPermissionData{QZPermissionType::IOSPhotoLibrary, level} {}
};
