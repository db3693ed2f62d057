#pragma once

#include "engine/Prelude.h"

/// The device's share sheet. The outcome is only logged. A window has no sheet, so it copies to the clipboard.
class QZBaseNativeSharing : public Component {
public:
    static constexpr std::string_view PluginName = "com.kestova.base.nativesharing.QZBaseNativeSharingAndroid";

    static void Describe(Type<QZBaseNativeSharing>& type);
    static Ref<QZBaseNativeSharing> Instance() { return KeptSingleton<QZBaseNativeSharing>(); }

    void Share(const std::string& data);
    void ShareFiles(const std::vector<std::string>& filePaths);

    void OnCreated() override;

private:
    void Send(std::string_view method, const std::vector<std::string>& texts);
    void OnSharingComplete(const std::string& message);
    void OnSharingFailed(const std::string& message);
};
