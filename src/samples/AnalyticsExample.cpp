/*
 * Sends sample events to six analytics services from the buttons of a scene. The buttons are
 * disabled on the first frame and come back when the framework reports its launch, after which a
 * press goes through the shared QZAnalytics instance to the services in turn. Plain and
 * parameterised events go to all six; timed events go to three, and the start time kept between
 * the two presses gives the elapsed time that two of them receive.
 */
#include "engine/ui/UIControls.h"
#include "services/analytics/QZAnalytics.h"
#include "services/analytics/QZAnalyticsRuntimeUtils.h"
#include "services/analytics/backends/AppsFlyerManager.h"
#include "services/analytics/backends/FirebaseAnalyticsManager.h"
#include "services/analytics/backends/MixpanelAnalyticsManager.h"
#include "services/analytics/backends/StagioAnalyticsManager.h"
#include "services/analytics/sensors_data/SensorsDataManager.h"
#include "shell/framework/QZBase.h"

namespace {

/// Shows how a module reports to each analytics service. Its buttons wait for the framework's launch.
class QZAnalyticsExample : public Component {
public:
    static void Describe(Type<QZAnalyticsExample>& type) {
        type.Base<Component>()
            .Required("buttons", &QZAnalyticsExample::buttons)
            .Action("SendEventWithoutParameters", &QZAnalyticsExample::SendEventWithoutParameters)
            .Action("SendEventWithParameters", &QZAnalyticsExample::SendEventWithParameters)
            .Action("StartTimedEvent", &QZAnalyticsExample::StartTimedEvent)
            .Action("StopTimedEvent", &QZAnalyticsExample::StopTimedEvent);
    }

    void OnFirstFrame() override {
        for (const Ref<UIButton>& button : buttons) button->SetInteractable(false);
        // Bound before the launch is requested, so that the callback is in place however soon the
        // launch ends.
        QZBase::Instance()->OnUtilitiesAndModulesLaunched.Bind(this, &QZAnalyticsExample::HandleOnLaunched);
        QZBase::Instance()->LaunchUtilitiesAndModules();
    }

private:
    // Shared by start and stop, which pass nothing else to tell a service which event is meant.
    static constexpr char TimedEvent[] = "TestTimeEvent";

    void HandleOnLaunched() {
        for (const Ref<UIButton>& button : buttons) button->SetInteractable(true);
    }

    void SendEventWithoutParameters() {
        constexpr char Name[] = "TestEventWithoutParameters";
        QZAnalytics& analytics = QZAnalytics::Instance();
        analytics.SensorsData().LogEvent(Name);
        analytics.StagioAnalytics().LogEvent(Name);
        analytics.Mixpanel().LogEvent(Name);
        analytics.AppsFlyer().LogEvent(Name);
        analytics.Firebase().LogEvent(Name);
        analytics.Flurry().LogEvent(Name);
    }

    void SendEventWithParameters() {
        constexpr char Name[] = "TestEventWithParameters";
        // A sample of the kinds of value a parameter can hold, lists and a date among them.
        const QZAnalyticsParameters parameters{
            {"Text", "Hello"},
            {"Integer", 7},
            {"Bool", true},
            {"Float", 1.5f},
            {"Double", 2.25},
            {"List", QZAnalyticsValue::List({1, 2, 3})},
            {"TextArray", QZAnalyticsValue::List({"a", "b"})},
            {"Date", Time::Utc()},
        };
        // AppsFlyer and Flurry are given text parameters, so the values are turned into strings
        // once for both.
        const QZAnalyticsTextParameters texts = QZAnalyticsRuntimeUtils::GetStringObjectDictAsStringString(parameters);
        QZAnalytics& analytics = QZAnalytics::Instance();
        analytics.SensorsData().LogEvent(Name, parameters);
        analytics.StagioAnalytics().LogEvent(Name, parameters);
        analytics.Mixpanel().LogEvent(Name, parameters);
        analytics.AppsFlyer().LogEvent(Name, texts);
        analytics.Firebase().LogEvent(Name, parameters);
        analytics.Flurry().LogEvent(Name, texts);
    }

    void StartTimedEvent() {
        // Starting again before a stop moves the start, so the elapsed time runs from the latest
        // press.
        timedEventStart = Time::RealNow();
        QZAnalytics& analytics = QZAnalytics::Instance();
        analytics.Flurry().StartTimedEvent(TimedEvent);
        analytics.SensorsData().StartTimedEvent(TimedEvent);
        analytics.Mixpanel().StartTimedEvent(TimedEvent);
    }

    void StopTimedEvent() {
        const int seconds = int(Time::RealNow() - timedEventStart);
        // The fraction of a second is already dropped: 3725.9 becomes 3725, which gives 3725 /
        // 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "01:02:05".
        const std::string elapsed = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
        QZAnalytics& analytics = QZAnalytics::Instance();
        analytics.Flurry().StopTimedEvent(TimedEvent, {{"TestTimeParameter", elapsed}});
        analytics.SensorsData().StopTimedEvent(TimedEvent, {{"TestTimeParameter", elapsed}});
        analytics.Mixpanel().StopTimedEvent(TimedEvent);
    }

    std::vector<Ref<UIButton>> buttons;
    float timedEventStart = 0;
};

} // namespace
