#pragma once

#include "services/analytics/QZAnalyticsValue.h"

#include <functional>

/// Sends the events of one kind of gate. Where its service is not bound, they are left out.
class QZParentsLockAnalyticsBase {
public:
    static constexpr char ParentsLockFailedParameterName[] = "ParentsLockE_FailedTime";

    using LogEventFunction = std::function<void(std::string_view)>;
    using LogEventWithParamsFunction = std::function<void(std::string_view, const QZAnalyticsParameters&)>;

    virtual ~QZParentsLockAnalyticsBase() = default;

    virtual std::string_view ParentsLockShow() const = 0;
    virtual std::string_view ParentsLockSuccess() const = 0;
    virtual std::string_view ParentsLockFail() const = 0;
    virtual std::string_view ParentsLockClose() const = 0;
    /// Binds the service, once.
    virtual void Init() = 0;
    /// The fail event with the tries in its parameter.
    virtual void TriggerAnalyticsFailedEvent(const std::string& data);

    void TriggerAnalyticsShowEvent() const { Send(ParentsLockShow()); }
    void TriggerAnalyticsPassEvent() const { Send(ParentsLockSuccess()); }
    void TriggerAnalyticsCloseEvent() const { Send(ParentsLockClose()); }
    void TriggerAnalyticsFailedEvent() const { Send(ParentsLockFail()); }

    LogEventFunction LogEvent;
    LogEventWithParamsFunction LogEventWithParams;

protected:
    void Send(std::string_view name) const {
        if (LogEvent) LogEvent(name);
    }
    void Send(std::string_view name, const QZAnalyticsParameters& parameters) const {
        if (LogEventWithParams) LogEventWithParams(name, parameters);
    }
};

/// The year-of-birth gate's events, to the engine's analytics.
class QZParentsLockAnalyticsGlobal : public QZParentsLockAnalyticsBase {
public:
    std::string_view ParentsLockShow() const override { return "Lock_Show"; }
    std::string_view ParentsLockSuccess() const override { return "Lock_Success"; }
    std::string_view ParentsLockFail() const override { return "Lock_Fail"; }
    std::string_view ParentsLockClose() const override { return "Lock_Close"; }
    void Init() override;
};

/// The slider's events, to SensorsData, with where it was opened and how often it was let go too soon.
class QZParentsLockAnalyticsCnEasy : public QZParentsLockAnalyticsBase {
public:
    static constexpr char ParentsLockAccessPoint[] = "ParentLockE_Access";
    static constexpr char ParentsLockAccessPointParameterName[] = "ParentsLockE_OpenAccessPoint";

    std::string_view ParentsLockShow() const override { return "ParentLockE_Open"; }
    std::string_view ParentsLockSuccess() const override { return "ParentLockE_Pass"; }
    std::string_view ParentsLockFail() const override { return "ParentLockE_Failed"; }
    std::string_view ParentsLockClose() const override { return "ParentLockE_Close"; }
    void Init() override;

    void TriggerAnalyticsAccessEvent(const std::string& accessPoint) const;
    /// With the bucket of that many wrong tries.
    void TriggerAnalyticsFailedEvent(unsigned count) const;
    using QZParentsLockAnalyticsBase::TriggerAnalyticsFailedEvent;

    static std::string FailedTimeLabel(unsigned count);
};

/// The sum's events, to SensorsData.
class QZParentsLockAnalyticsCnHard : public QZParentsLockAnalyticsBase {
public:
    std::string_view ParentsLockShow() const override { return "ParentLockH_Open"; }
    std::string_view ParentsLockSuccess() const override { return "ParentLockH_Pass"; }
    std::string_view ParentsLockFail() const override { return "ParentLockH_Failed"; }
    std::string_view ParentsLockClose() const override { return "ParentLockH_Close"; }
    void Init() override;
};
