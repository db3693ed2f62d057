#pragma once

#include "engine/Prelude.h"

/// Knows which of the maker's apps are on this device.
class IPlatformHelper {
public:
    virtual ~IPlatformHelper() = default;

    virtual void Initialize() {}
    /// In the order given.
    virtual std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) = 0;
};

/// Asks the phone's plug-in about each app.
class CP3AndroidPlatformHelper : public IPlatformHelper {
public:
    static constexpr std::string_view PluginName = "com.kestova.cp3androidhelper.CP3AndroidHelper";

    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) override;
};

/// Knows only the apps of the family that share its group.
class CP3IOSPlatformHelper : public IPlatformHelper {
public:
    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids) override;
};

class CP3GenericPlatformHelper : public CP3IOSPlatformHelper {};

/// The helper of the platform that the game runs on.
class CP3PlatformHelperManager {
public:
    static CP3PlatformHelperManager& Instance() { return RunValue<CP3PlatformHelperManager>(); }

    /// Chooses the helper; later calls keep it.
    void Initialize();
    std::vector<std::string> QueryBundleIDsNotOnDevice(const std::vector<std::string>& ids);

    /// The header, then a numbered line for each text.
    static std::string GetCollectionString(std::string_view header, const std::vector<std::string>& texts);
    static void SendEvent(const Callback<>& action) { action(); }

private:
    std::unique_ptr<IPlatformHelper> helper;
};
