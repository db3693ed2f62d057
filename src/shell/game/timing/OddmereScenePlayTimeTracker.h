#pragma once

#include "engine/objects/Component.h"

/// Measures how long its scene has been played.
class OddmereScenePlayTimeTracker : public Component {
public:
    static void Describe(Type<OddmereScenePlayTimeTracker>& type);

    /// Begins again from zero.
    void StartTracking() { playTime = 0; }
    /// Such as "1d_1h_1m_1s".
    std::string GetTimeString() const;

    void OnFrame() override;

private:
    double playTime = 0;
};
