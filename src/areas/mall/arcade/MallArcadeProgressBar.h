#pragma once

#include "engine/Prelude.h"

/// A bar that shrinks from full to empty as the game's time runs out.
class MallArcadeProgressBar : public Component {
public:
    static void Describe(Type<MallArcadeProgressBar>& type);

    void OnDestroyed() override;
    void SetProgress(float progress);
    void StartCutDown(float seconds);
    float Progress() const;

private:
    Ref<Object> frontground;
    float currentTime = 0;
    float totalTime = 0;
    Tween shrink;
};
