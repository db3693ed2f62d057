#pragma once

#include "engine/base/Ref.h"
#include "shell/framework/modules/QZBaseModuleKeys.h"

/// A module of the framework. A class whose `Describe` says `type.Base<IQZBaseModuleProxy>()` is made at the boot, and
/// is kept and started when its key is enabled in the runtime data. Its constructor should do nothing.
///
/// To cover the game a module publishes OnModuleScreenRequestEvent, waits to be granted or denied, and publishes
/// OnModuleOnScreenEvent when its screen opens and closes. One without a screen overrides none of the last four.
class IQZBaseModuleProxy : public Tracked {
public:
    /// Must end in ReportInitialized, now or later: the start-up waits for it without limit.
    virtual void Initialize() = 0;
    /// The game has taken over. Must end in ReportLaunched, and may be called again.
    virtual void Launch() { ReportLaunched(); }
    virtual std::string GetModuleKey() const = 0;

    virtual bool IsModuleOnScreen() const { return false; }
    /// It has made way for another module and is not back yet.
    virtual bool IsModuleInTheBackground() const { return false; }
    virtual bool TryMoveModuleToScreen() { return false; }
    virtual bool TryMoveModuleToBackground() { return false; }

    /// Publishes OnModuleInitializedEvent.
    void ReportInitialized() const;
    /// Publishes OnModuleLaunchedEvent.
    void ReportLaunched() const;
};

/// Base of a part of the game that acts like a module. It needs no enabling, starts after the framework's modules and
/// never gives up the screen.
class QZBaseGameProxy : public IQZBaseModuleProxy {
public:
    void Initialize() override { ReportInitialized(); }
    bool IsModuleOnScreen() const override { return isModuleOnScreen; }

    void SetProxyOnScreen() { SetOnScreen(true); }
    void SetProxyOffScreen() { SetOnScreen(false); }

private:
    void SetOnScreen(bool isOnScreen);

    bool isModuleOnScreen = false;
};
