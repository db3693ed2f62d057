#include "services/guard/test_mode/QZTestModeConnector.h"

#include "common/helpers/QZBaseHelpers.h"
#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "services/backend/data/QZBaseDataFetcherUrlManager.h"
#include "services/guard/test_mode/QZBaseDebuggingUtilities.h"

namespace {

constexpr std::string_view Tag = "<color=yellow>QZTestModeConnector</color>";
constexpr std::string_view ActionPrefix = "TestMode/";
constexpr std::string_view ActionListFileName = "QZTestModeActions.txt";

struct State {
    Event<const std::string&> onExternalTestModeTriggered;
    std::optional<std::vector<std::unique_ptr<IQZTestModeActionListener>>> listeners;
    std::optional<std::string> allActions;
};

PerRun<State> state;

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

} // namespace

void QZBaseTestModeListener::Describe(Type<QZBaseTestModeListener>& type) {
    type.Base<IQZTestModeActionListener>();
}

std::vector<std::string> QZBaseTestModeListener::Actions() const {
    return {std::string(ShareLogsAction), std::string(ShareCmsBackendDataAction),
            std::string(ClearCachedBackendDataRequestUrlAction)};
}

void QZBaseTestModeListener::OnActionRequested(const std::string& action) {
    if (action == ShareLogsAction)
        QZBaseDebuggingUtilities::ShareConsoleLogs();
    else if (action == ShareCmsBackendDataAction)
        QZBaseDebuggingUtilities::ShareCmsBackendData();
    else if (action == ClearCachedBackendDataRequestUrlAction)
        QZBaseDataFetcherUrlManager::ClearCachedFirstSucceedRequestUrl();
}

namespace QZTestModeConnector {

Event<const std::string&>& OnExternalTestModeTriggered() {
    return state->onExternalTestModeTriggered;
}

void FetchExternalTestModeEvent() {
    std::string action = GetStateByTag(ActionTag).value_or("");
    if (!IsBlank(action)) action = ReplaceAll(action, ActionPrefix, "");
    if (action == EnableTag) return OnExternalTestModeTriggered().Raise(action);
    if (action == ShareActionDataTag) {
        ForwardActionsToTestModeApp(GetAllActions());
        return;
    }
    if (IsBlank(action)) return;
    QZLogger::Log(Tag, "The companion app asks for " + action + ".");
    for (const auto& listener : GetActionListeners())
        if (Contains(listener->Actions(), action)) listener->OnActionRequested(action);
}

std::filesystem::path ActionFile(std::string_view tag) {
    return Device::PersistentFolder() / tag;
}

std::filesystem::path ActionListFile() {
    return Device::PersistentFolder() / ActionListFileName;
}

std::optional<std::string> GetStateByTag(std::string_view tag) {
    if (Device::IsAndroid()) return Plugin(ReceiverPlugin).Call("getStateByTag", {std::string(tag)}).text;
    const std::filesystem::path file = ActionFile(tag);
    if (!Files::Exists(file)) return std::nullopt;
    // Anyone who could write this file could switch on the test mode, so it must be the owner's alone.
    std::optional<std::string> action = Files::ReadPrivate(file);
    if (!action) QZLogger::LogWarning(Tag, "An action was left by someone other than this device's owner.");
    if (const FileResult removed = Files::Remove(file); !removed) QZLogger::LogWarning(Tag, removed.error);
    return action ? std::optional(std::string(Trim(*action))) : std::nullopt;
}

bool ForwardActionsToTestModeApp(const std::string& actions) {
    if (Device::IsAndroid())
        return Plugin(ForwarderPlugin).Call("forwardActionsToTestModeApp", {actions}).BoolOr(false);
    const std::filesystem::path file = ActionListFile();
    if (const FileResult written = Files::WriteAtomically(file, actions); !written) {
        QZLogger::LogWarning(Tag, written.error);
        return false;
    }
    std::error_code ignored;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 ignored);
    return true;
}

void ShareCustomGameActions() {
    ForwardActionsToTestModeApp(GetAllActions());
}

std::vector<std::unique_ptr<IQZTestModeActionListener>>& GetActionListeners() {
    if (!state->listeners) state->listeners = QZBaseReflectionHelper::CreateInstance<IQZTestModeActionListener>();
    return *state->listeners;
}

const std::string& GetAllActions() {
    if (!state->allActions) {
        std::string all;
        for (const auto& listener : GetActionListeners())
            for (const std::string& action : listener->Actions()) all += action + ";";
        state->allActions = std::move(all);
    }
    return *state->allActions;
}

} // namespace QZTestModeConnector
