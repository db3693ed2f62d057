/*
 * Two sample components put questions to the framework's guard services and write the answers into
 * a text on screen. Both subscribe first and then launch the framework, so that the launch finds
 * them listening. The settings sample adds its entries once everything has launched and reports
 * later taps and toggles through callbacks. The permission sample answers questions at once, but
 * the outcome of a request comes back through the handler's events, which Follow connects.
 */
#include "common/events/FrameworkEvents.h"
#include "engine/ui/UIGraphics.h"
#include "services/guard/permissions/QZPermissionHandler.h"
#include "services/guard/settings/QZGameSettings.h"
#include "services/parents_center/center/QZMyCenter.h"
#include "shell/framework/QZBase.h"

namespace {

/// Adds the game's own entries to the settings and tells what the settings say.
class QZGameSettingsExample : public Component {
public:
    static void Describe(Type<QZGameSettingsExample>& type) {
        type.Base<Component>()
            .Required("output", &QZGameSettingsExample::output)
            .Action("OpenSettings", &QZGameSettingsExample::OpenSettings);
    }

    void OnCreated() override {
        QZBase::Instance()->OnUtilitiesAndModulesLaunched.Add(this, &QZGameSettingsExample::SetUp);
        QZBase::Instance()->LaunchUtilitiesAndModules();
    }

    /// The other samples have no use for the center's button.
    void OnDestroyed() override { QZMyCenter::Instance().HideMyCenterInstantly(); }

    /// Straight away, past the parents' center and its gate.
    void OpenSettings() {
        QZBaseEventAggregator::GetEvent<OnModuleScreenRequestEvent>().Publish(QZBaseModuleKeys::QZGameSettings);
    }

private:
    void SetUp() {
        // Covers the settings known to the enum; the custom entries below report through events of
        // their own.
        QZGameSettingsProxyManager::Instance().OnSettingChanged.Add(
            this, [this](QZGameSettingsProxySetting setting, bool state) {
                Show(fmt::format("{} is {}", EnumName(setting), state ? "on" : "off"));
            });
        QZGameSettings& settings = QZGameSettings::Instance();
        // The callbacks below tell entries apart by id, so ResetProgress must be spelled the same
        // in both places; the spaced form is a separate argument.
        settings.AddCustomSettingButton("ResetProgress", "Reset Progress", "");
        settings.AddCustomToggleableSettingButton("Vegetarian", "Vegetarian", false, "food#Tomato");
        settings.AddCustomMultiOptionSettingToggle(
            {"Eye Protection", "Eye Protection", "", {"45分钟", "15分钟", "无"}, 1});
        settings.OnCustomButtonTapped.Add(this, [this](const std::string& id) {
            if (id == "ResetProgress") Show("Reset Progress tapped");
        });
        settings.OnCustomSettingToggled.Add(this, [this](const std::string& id, bool state) {
            if (id == "Vegetarian") Show(fmt::format("Vegetarian is {}", state ? "on" : "off"));
        });
        // The callback brings an index, not the wording of the option, so the text shows a number.
        settings.OnCustomMultiOptionToggleToggled.Add(this, [this](const std::string& id, int index) {
            if (id == "Eye Protection") Show(fmt::format("Eye Protection: option {}", index));
        });
        // The center is shown last, when the entries and their callbacks are in place.
        QZMyCenter::Instance().ShowMyCenter();
    }
    void Show(const std::string& text) { output->SetText(text); }

    Ref<UIText> output;
};

/// Asks for the camera, the microphone and the storage, and prints the answers.
class QZPermissionExample : public Component {
public:
    static void Describe(Type<QZPermissionExample>& type) {
        type.Base<Component>()
            .Required("output", &QZPermissionExample::output)
            .Action("OpenAppSettings", &QZPermissionExample::OpenAppSettings)
            .Action("HasCamera", &QZPermissionExample::HasCamera)
            .Action("CanRequestCamera", &QZPermissionExample::CanRequestCamera)
            .Action("RequestCamera", &QZPermissionExample::RequestCamera)
            .Action("HasMicrophone", &QZPermissionExample::HasMicrophone)
            .Action("RequestMicrophone", &QZPermissionExample::RequestMicrophone)
            .Action("HasStorage", &QZPermissionExample::HasStorage)
            .Action("RequestStorage", &QZPermissionExample::RequestStorage);
    }

    void OnCreated() override {
        // With a handler in place there is nothing to wait for; otherwise Follow runs when
        // initialisation is announced. The launch is requested on both paths.
        if (Handler())
            Follow();
        else
            QZBase::Instance()->OnUtilitiesAndModulesInitialized.Add(this, &QZPermissionExample::Follow);
        QZBase::Instance()->LaunchUtilitiesAndModules();
    }

    void OpenAppSettings() {
        if (const auto handler = Handler()) handler->ShowAppSettings();
    }
    void HasCamera() { Ask("Has Permission Camera", &QZPermissionHandler::HasPermission, QZPermissionCameraData()); }
    void CanRequestCamera() {
        Ask("Can Request Permission Camera", &QZPermissionHandler::CanRequestPermission, QZPermissionCameraData());
    }
    void RequestCamera() { Request(QZPermissionRequestCameraData()); }
    void HasMicrophone() {
        Ask("Has Permission Microphone", &QZPermissionHandler::HasPermission, QZPermissionMicrophoneData());
    }
    void RequestMicrophone() { Request(QZPermissionRequestMicrophoneData()); }
    // The storage question and request name Android's permission to write external storage.
    void HasStorage() {
        Ask("Has Permission Storage", &QZPermissionHandler::HasPermission,
            QZPermissionWriteExternalStorageDataAndroid());
    }
    void RequestStorage() { Request(QZPermissionRequestWriteExternalStorageDataAndroid()); }

private:
    // Looked up for each use and not stored, as it may be null; the callers test it first.
    static Ref<QZPermissionHandler> Handler() { return QZPermissionHandler::Instance(); }

    void Follow() {
        // Initialisation may end without a handler, and then there is nothing to subscribe to.
        if (!Handler()) return;
        Handler()->OnPermissionRequestAuthorized.Add(this, [this](const std::string& type) {
            output->SetText("Permission----> " + type + " Result: OnAuthorized");
        });
        Handler()->OnPermissionRequestDenied.Add(this, [this](const std::string& type) {
            output->SetText("Permission----> " + type + " Result: OnDenied");
        });
    }
    // The member pointer picks which of the handler's questions to ask, so HasPermission and
    // CanRequestPermission share this path. HasCamera, for one, prints "Has Permission Camera
    // ----> True" when the handler answers true. Without a handler the text stays as it was.
    void Ask(const std::string& question, bool (QZPermissionHandler::*ask)(const QZPermissionData&),
             const QZPermissionData& data) {
        if (const auto handler = Handler())
            output->SetText(question + " ----> " + (((*handler).*ask)(data) ? "True" : "False"));
    }
    // Gives no answer itself: that comes through the events connected in Follow. Without a handler
    // the request is dropped.
    void Request(const QZPermissionRequestData& request) {
        if (const auto handler = Handler()) handler->RequestPermission(request);
    }

    Ref<UIText> output;
};

} // namespace
