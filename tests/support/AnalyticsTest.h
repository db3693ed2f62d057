#pragma once

#include "common/events/FrameworkEvents.h"
#include "engine/data/Json.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Preferences.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/QZAnalyticsPrefs.h"
#include "support/BackendTest.h"

/// The framework against the loopback server on an Android tablet from Google Play, with analytics switched on as
/// each test asks.
class AnalyticsTest : public BackendTest {
protected:
    /// `analytics` is laid over the module's runtime record; `settings` over the whole configuration.
    void Start(std::string_view analytics = "{}", std::string_view settings = "{}") {
        Connect(settings);
        Settings::Overlay(
            Yaml::Parse(fmt::format("QZBaseRuntimeData: {{analyticsInformationData: {}}}", analytics), "analytics"));
        Device::Profile().platform = platform;
        Device::Profile().store = platform == DevicePlatform::IOS ? "IOS" : "Google";
        for (const auto& [key, value] : storedPrefs) Preferences::SetInt(key, value);
        hasGameData = false;
        QZBaseEventAggregator::GetEvent<OnGameDataReceivedEvent>().Subscribe(this, [this] { hasGameData = true; });
        QZBaseEventAggregator::GetEvent<OnSecondaryServiceInitialized>().Subscribe(
            this, [this](const std::string& name, int, Ref<Object>, Callback<> press) {
                if (name == "QZAnalyticsPrivacy") openEntry = press;
            });
        QZBase::TryAutoInitializeModules();
        Launch();
    }
    /// Until the backend's data has been handed out.
    void AwaitGameData() {
        ASSERT_TRUE(RunUntil([this] { return hasGameData; }));
        Step(2);
    }
    /// As the parents' center does once it is loaded.
    void OfferServices() { QZBaseEventAggregator::GetEvent<OnAllServicesCanEnable>().Publish(); }
    void OpenPrivacyEntry() {
        ASSERT_TRUE(openEntry) << "the parents' center was offered no privacy entry";
        openEntry();
        Step(2);
    }
    static std::vector<std::string> Argument(const std::vector<PluginCall>& calls, size_t index) {
        std::vector<std::string> arguments;
        for (const PluginCall& call : calls) arguments.push_back(call.arguments.at(index));
        return arguments;
    }

    DevicePlatform platform = DevicePlatform::Android;
    std::map<std::string, int> storedPrefs;
    bool hasGameData = false;
    Callback<> openEntry;
};
