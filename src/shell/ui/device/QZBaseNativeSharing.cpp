/*
 * Hands texts or file paths to the share plugin and logs what comes back. Share and ShareFiles
 * both go through Send, which falls back to the clipboard when the plugin does not carry out the
 * call. OnCreated tells the plugin where to report.
 */
#include "shell/ui/device/QZBaseNativeSharing.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"

namespace {

constexpr std::string_view Tag = "QZBaseNativeSharing";
constexpr Plugin shareSheet(QZBaseNativeSharing::PluginName);

} // namespace

void QZBaseNativeSharing::Describe(Type<QZBaseNativeSharing>& type) {
    type.Base<Component>()
        .Action("OnSharingComplete", &QZBaseNativeSharing::OnSharingComplete)
        .Action("OnSharingFailed", &QZBaseNativeSharing::OnSharingFailed);
}

void QZBaseNativeSharing::OnCreated() {
    // The plugin answers by name, so these two must match the actions registered in Describe, and
    // the object must keep its name.
    shareSheet.Call("QZBaseNativeSharingAndroid_Initialize", {Self()->Name(), "OnSharingComplete", "OnSharingFailed"});
}

void QZBaseNativeSharing::Share(const std::string& data) {
    Send("QZBaseNativeSharingAndroid_Share", {data});
}

void QZBaseNativeSharing::ShareFiles(const std::vector<std::string>& filePaths) {
    Send("QZBaseNativeSharingAndroid_ShareFiles", filePaths);
}

void QZBaseNativeSharing::Send(std::string_view method, const std::vector<std::string>& texts) {
    if (shareSheet.Call(method, texts).isScripted) return;
    // Several paths end up on the clipboard one to a line.
    Device::SetClipboard(Join(texts, "\n"));
    // The fallback reports by the same route as the plugin, so it ends in OnSharingComplete too.
    Plugin::Send({Self()->Name(), "OnSharingComplete", "to the clipboard"});
}

void QZBaseNativeSharing::OnSharingComplete(const std::string& message) {
    QZLogger::Log(Tag, "Sharing Complete " + message);
}

void QZBaseNativeSharing::OnSharingFailed(const std::string& message) {
    QZLogger::Log(Tag, "Sharing Failed " + message);
}
