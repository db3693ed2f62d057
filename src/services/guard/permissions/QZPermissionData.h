#pragma once

#include "engine/data/Enum.h"

/// The platforms' short names of the permissions.
namespace QZPermissionType {

inline constexpr char Camera[] = "CAMERA";
inline constexpr char Microphone[] = "RECORD_AUDIO";
inline constexpr char AndroidWriteExternalStorage[] = "WRITE_EXTERNAL_STORAGE";
inline constexpr char AndroidReadExternalStorage[] = "READ_EXTERNAL_STORAGE";

} // namespace QZPermissionType

/// A platform's answer.
NAMED_ENUM(QZPermissionStatus, Authorized, Denied, NotDetermined, Restricted, Provisional);

/// Names one permission.
struct QZPermissionData {
    std::string permissionType;
};

struct QZPermissionWriteExternalStorageDataAndroid : QZPermissionData {
    QZPermissionWriteExternalStorageDataAndroid() : QZPermissionData{QZPermissionType::AndroidWriteExternalStorage} {}
};
