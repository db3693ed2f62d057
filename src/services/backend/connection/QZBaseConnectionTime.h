/*
 * Adds up the stretches between start and stop on the real clock, leaving out the pauses, and
 * keeps the reading at which the backend's data came.
 */
#pragma once

#include "engine/Prelude.h"

/// The stopwatch of the start-up's connection, in whole seconds.
class QZBaseConnectionTime {
public:
    static QZBaseConnectionTime& Instance() { return RunValue<QZBaseConnectionTime>(); }

    // The fraction is cut off, not rounded: 7.9 seconds read as 7.
    int ConnectionDuration() const { return int(elapsed + (startedAt ? Time::PreciseRealNow() - *startedAt : 0)); }
    int BackendDataFetchingDuration() const { return backendDataFetchingDuration; }
    // Until the data has come, this equals the whole duration.
    int TimeSinceBackendDataReceived() const { return ConnectionDuration() - backendDataFetchingDuration; }

    // A start while it is running keeps the earlier starting time.
    void StartTrackingConnection() { startedAt = startedAt.value_or(Time::PreciseRealNow()); }
    void StopTrackingConnection() {
        if (startedAt) elapsed += Time::PreciseRealNow() - *std::exchange(startedAt, std::nullopt);
    }
    void HandleOnBackendDataFetched() { backendDataFetchingDuration = ConnectionDuration(); }

private:
    double elapsed = 0;
    std::optional<double> startedAt;
    int backendDataFetchingDuration = 0;
};
