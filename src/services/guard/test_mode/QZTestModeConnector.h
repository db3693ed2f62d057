#pragma once

#include "engine/Prelude.h"

#include <filesystem>

/// One of the game's helpers that a tester's companion app can call on by the name of an action.
/// Found through `type.Base<IQZTestModeActionListener>()`.
class IQZTestModeActionListener {
public:
    virtual ~IQZTestModeActionListener() = default;
    virtual std::vector<std::string> Actions() const = 0;
    virtual void OnActionRequested(const std::string& action) = 0;
};

/// The framework's own actions: share the console's log or the backend's data, or forget the quicker region.
class QZBaseTestModeListener : public IQZTestModeActionListener {
public:
    static constexpr std::string_view ShareLogsAction = "ShareLogs";
    static constexpr std::string_view ShareCmsBackendDataAction = "ShareCmsBackendData";
    static constexpr std::string_view ClearCachedBackendDataRequestUrlAction = "ClearCachedBackendDataRequestUrl";

    static void Describe(Type<QZBaseTestModeListener>& type);

    std::vector<std::string> Actions() const override;
    void OnActionRequested(const std::string& action) override;
};

/// Where the tester's companion app leaves an action for the game, which reads it at the start and at each return.
/// On Android a receiver of the companion's keeps it. Elsewhere it is a file of the device's owner in the app's
/// folder, which is taken only when no one else could have written it, and is used up by reading.
namespace QZTestModeConnector {

inline constexpr std::string_view EnableTag = "Enable";
inline constexpr std::string_view ShareActionDataTag = "ShareActionData";
inline constexpr std::string_view ActionTag = "QZTestModeAction";
inline constexpr std::string_view ReceiverPlugin = "com.kestova.nativetestmodereceiver.NativeTestModeReceiver";
inline constexpr std::string_view ForwarderPlugin = "com.kestova.nativetestmodereceiver.NativeTestModeActionForwarder";

/// With the action, "Enable".
Event<const std::string&>& OnExternalTestModeTriggered();

void FetchExternalTestModeEvent();
/// The pending action, if any.
std::optional<std::string> GetStateByTag(std::string_view tag);
/// Tells the companion app which actions the game knows.
bool ForwardActionsToTestModeApp(const std::string& actions);
void ShareCustomGameActions();
/// The file that stands for the receiver away from Android.
std::filesystem::path ActionFile(std::string_view tag);
/// The file in which the action list is left for the companion away from Android.
std::filesystem::path ActionListFile();

/// One of each listener class, made at the first call.
std::vector<std::unique_ptr<IQZTestModeActionListener>>& GetActionListeners();
/// Every listener's actions, each followed by ";".
const std::string& GetAllActions();

} // namespace QZTestModeConnector
