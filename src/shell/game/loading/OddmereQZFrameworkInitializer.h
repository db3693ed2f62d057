#pragma once

#include "engine/objects/Component.h"

/// Hands the app over from the framework's start-up to the game: launches the modules, loads the game's texts and
/// releases the start-up scene, keeping a running scene switch covered meanwhile.
class OddmereQZFrameworkInitializer : public Component {
public:
    static void Describe(Type<OddmereQZFrameworkInitializer>& type);

    /// Ignored while an earlier caller still waits.
    void LoadFramework(Callback<> onComplete);

private:
    void Launch();
    void OnLaunched();
    void ReleaseStarter();
    void Finish();

    Callback<> initializeDelegate;
};
