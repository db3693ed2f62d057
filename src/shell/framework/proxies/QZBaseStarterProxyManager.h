#pragma once

#include "engine/Prelude.h"

/// A start-up scene as the framework sees it.
class IStarterProxy : public Tracked {
public:
    virtual void Initialize() = 0;
    virtual bool IsShowingIntro() const = 0;

    Event<> OnIntroComplete;
    Event<> OnReleaseStart;
};

/// The framework's handle on the start-up scene, which a run may never show.
class QZBaseStarterProxyManager : public Tracked {
public:
    static QZBaseStarterProxyManager& Instance() { return RunValue<QZBaseStarterProxyManager>(); }

    void Initialize();
    /// The video counts; the logo does not.
    bool IsShowingIntro() const { return starterProxy && starterProxy->IsShowingIntro(); }

    /// Played or skipped.
    Event<> OnIntroComplete;
    /// The scene has begun to fade away.
    Event<> OnReleaseStart;

private:
    std::unique_ptr<IStarterProxy> starterProxy;
    bool isInitialized = false;
};
