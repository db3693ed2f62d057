/*
 * Sends events, the user id and user properties to Firebase through a platform object, and keeps
 * Flurry's calls as log lines only. Initialize must come first: it checks the stored opt-out,
 * picks the platform and sets isInitialized, and without that flag events, ids and properties are
 * dropped, not queued. Parameters are filtered and converted, written as JSON and handed to the
 * plug-in. Opting out of a running manager switches collection off, releases the platform and
 * stores the choice, so a later Initialize stops at its first check.
 */
#include "services/analytics/backends/FirebaseAnalyticsManager.h"

#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalyticsLogger.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"

namespace {

/// Ticks of 100 ns from the first day of the year 1 to that of 1970.
constexpr std::int64_t UnixEpochTicks = 621355968000000000;
constexpr double TicksPerSecond = 1e7;

/// Firebase behind the maker's plug-in, or behind the SDK on iPhone.
class FirebasePluginPlatform final : public IFirebasePlatform {
public:
    // Both platforms are called by the same method names, so only the plug-in's class differs.
    // Arguments travel as text, bools included.
    explicit FirebasePluginPlatform(std::string_view pluginClass) : plugin(pluginClass) {}

    void Initialize() override { plugin.Call("Initialize"); }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        plugin.Call("SetAnalyticsCollectionEnabled", {enabled ? "true" : "false"});
    }
    void LogEvent(const std::string& eventName, const std::string& jsonParameters) override {
        plugin.Call("LogEvent", {eventName, jsonParameters});
    }
    void SetUserID(const std::string& userId) override { plugin.Call("SetUserID", {userId}); }
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override {
        plugin.Call("SetUserProperty", {propertyName, propertyValue});
    }

private:
    Plugin plugin;
};

constexpr char AndroidPluginClass[] = "com.kestova.firebase.QZAnalytics_Firebase";
constexpr char IOSPluginClass[] = "QZAnalyticsFirebaseIOS";

// An empty optional equals neither value, so it ends in null just as a platform other than these
// two does, and Initialize then leaves the manager off.
std::unique_ptr<IFirebasePlatform> PlatformForThisBuild() {
    const std::optional<QZPlatform> platform = QZBaseRuntimePlatformHelper::GetTargetPlatform();
    if (platform == QZPlatform::IOS) return std::make_unique<FirebasePluginPlatform>(IOSPluginClass);
    if (platform == QZPlatform::Google) return std::make_unique<FirebasePluginPlatform>(AndroidPluginClass);
    return nullptr;
}

void Write(std::string_view message) {
    QZAnalyticsLogger::Log(FirebaseAnalyticsManager::ClassNameText, message);
}

} // namespace

FirebaseAnalyticsManager::FirebaseAnalyticsManager() = default;
FirebaseAnalyticsManager::~FirebaseAnalyticsManager() = default;

void FirebaseAnalyticsManager::Initialize() {
    isOptedOut = QZAnalyticsPrefs::IsSet(QZAnalyticsPrefs::FirebaseOptedOut);
    if (isOptedOut) return Write("Firebase is opted out, won't initialize.");
    firebasePlatform = PlatformForThisBuild();
    if (!firebasePlatform) return;
    firebasePlatform->Initialize();
    // OptOut turns this off, so collection is asked for explicitly; with a stored opt-out the
    // method has returned above.
    firebasePlatform->SetAnalyticsCollectionEnabled(true);
    isInitialized = true;
}

void FirebaseAnalyticsManager::LogEvent(std::string_view eventName) {
    if (!isInitialized) return;
    Write(fmt::format("Logging Event {}", eventName));
    if (firebasePlatform) firebasePlatform->LogEvent(std::string(eventName), "");
}

// The order is kept. A null, colour, collection or JSON value is reported as an error and left
// out, but the event still goes out with the parameters that remain.
void FirebaseAnalyticsManager::LogEvent(std::string_view eventName, const QZAnalyticsParameters& parameters) {
    if (!isInitialized) return;
    using Kind = QZAnalyticsValue::Kind;
    QZAnalyticsParameters converted;
    for (const auto& [key, value] : parameters) {
        switch (value.GetKind()) {
        case Kind::Text:
        case Kind::Bool:
        case Kind::Number:
        case Kind::LongNumber: converted.emplace_back(key, value); break;
        case Kind::Date:
            // Seconds since 1970 are turned into ticks and counted from the year 1: one second
            // past the epoch is 10000000 ticks, which gives 621355968010000000. The sum is a
            // 64-bit integer, so it goes on as a LongNumber.
            converted.emplace_back(key, UnixEpochTicks +
                                            std::int64_t(std::llround(value.Plain().AsDouble() * TicksPerSecond)));
            break;
        default:
            QZAnalyticsLogger::LogError(ClassNameText, fmt::format("Parameter {} with type {} is not supported", key,
                                                                   EnumName(value.GetKind())));
        }
    }
    const std::string json = QZAnalyticsRuntimeUtils::DictionaryToJSONString(converted);
    Write(fmt::format("Logging Event {} with parameters: {}", eventName, json));
    if (firebasePlatform) firebasePlatform->LogEvent(std::string(eventName), json);
}

void FirebaseAnalyticsManager::SetUserID(std::string_view userId) {
    if (isInitialized && firebasePlatform) firebasePlatform->SetUserID(std::string(userId));
}

void FirebaseAnalyticsManager::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    if (isInitialized && firebasePlatform)
        firebasePlatform->SetUserProperty(std::string(propertyName), std::string(propertyValue));
}

void FirebaseAnalyticsManager::OptOut() {
    if (isInitialized) {
        // The plug-in has to be told before the object is released, since the manager reaches it
        // only through that object.
        if (firebasePlatform) firebasePlatform->SetAnalyticsCollectionEnabled(false);
        firebasePlatform.reset();
        isOptedOut = true;
        isInitialized = false;
        Preferences::SetInt(QZAnalyticsPrefs::FirebaseOptedOut, 1);
        Preferences::Save();
    }
    // Raised whether or not the manager was running, so a caller waiting for the answer gets one.
    OnOptOutSucceed.Raise(this);
}

// Changes no state and calls no SDK, so a Flurry call costs its callers no more than a log
// message.
void FlurryManager::LogEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters) const {
    QZAnalyticsLogger::LogEventMessage(CLASS_NAME, "FLURRY IS OBSOLETE, Won't Log Event", eventName, parameters);
}

void FlurryManager::StartTimedEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters) const {
    QZAnalyticsLogger::LogEventMessage(CLASS_NAME, "FLURRY IS OBSOLETE, Won't Start Timed Event", eventName,
                                       parameters);
}

void FlurryManager::StopTimedEvent(std::string_view eventName, const QZAnalyticsTextParameters& parameters) const {
    QZAnalyticsLogger::LogEventMessage(CLASS_NAME, "FLURRY IS OBSOLETE, Won't Stop Timed Event", eventName, parameters);
}
