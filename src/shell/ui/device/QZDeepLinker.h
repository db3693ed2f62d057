#pragma once

#include "engine/Prelude.h"

/// A feature that a link can open the app at. Found through `type.Base<IQZDeepLinker>()`.
class IQZDeepLinker : public Tracked {
public:
    /// The name that it answers to, in either case.
    virtual std::string AccessPoint() const = 0;
    /// The link's address is in the preferences until this returns.
    virtual void OnAccessPointTriggered() = 0;
};

/// Runs the link that the system left in the preferences. One that nothing answers was made for a newer version of the
/// app, so an update is offered.
class QZDeepLinker : public Tracked {
public:
    static constexpr std::string_view AccessPointKey = "QZDeepLinkerAccessPointKey";
    static constexpr std::string_view AccessPointURLKey = "QZDeepLinkerAccessPointURLKey";

    static QZDeepLinker& Instance() { return RunValue<QZDeepLinker>(); }
    static bool HasAccessPointData();

    void Initialize();
    void TryToRunAccessPoint();

private:
    void HandleOnDataFetchComplete();
    void TryOfferUpdate();
    void HandleOfferAnswered(bool isAccepted);
    void HandleGateClosed(bool isPassed);

    std::vector<std::unique_ptr<IQZDeepLinker>> accessPoints;
    bool isInitialized = false;
    bool hasWrongAccessPointRequestPending = false;
    bool hasBackendData = false;
};

/// Notices a link that arrives while the app is running.
class QZDeepLinkerListener : public Component {
public:
    static void Describe(Type<QZDeepLinkerListener>& type);

    Event<> OnFindAccessPointParameterData;

    void OnAppFocus(bool focused) override;
};
