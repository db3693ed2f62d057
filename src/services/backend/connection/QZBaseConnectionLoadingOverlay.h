#pragma once

#include "engine/Prelude.h"

/// Holds the loading spinner while the backend is awaited, and reports for how long it could be seen.
class QZBaseConnectionLoadingOverlay : public Tracked {
public:
    void Initialize(bool showConnectionScreen);
    void ShowConnectionLoadingOverlay();
    void CloseConnectionLoadingOverlay();

private:
    void HandleOnReleaseStart();

    bool connectionScreenEnabled = false;
    /// On the connection's stopwatch: when the start-up scene uncovered it.
    std::optional<int> visibleSince;
};
