/*
 * Keeps the bar's fill in the x scale of one object, which is either set at once or shrunk to zero
 * by a tween.
 */
#include "areas/mall/arcade/MallArcadeProgressBar.h"

#include "engine/tweens/Tweens.h"

void MallArcadeProgressBar::Describe(Type<MallArcadeProgressBar>& type) {
    type.Base<Component>()
        .Required("frontground", &MallArcadeProgressBar::frontground)
        .Action("SetProgress", &MallArcadeProgressBar::SetProgress);
}

void MallArcadeProgressBar::OnDestroyed() {
    shrink.Kill();
}

void MallArcadeProgressBar::SetProgress(float progress) {
    // A running shrink would overwrite the new scale on its next step, so it ends first.
    shrink.Kill();
    frontground->SetLocalScale({Clamp(progress, 0.f, 1.f), 1, 1});
}

void MallArcadeProgressBar::StartCutDown(float seconds) {
    shrink.Kill();
    totalTime = currentTime = seconds;
    shrink = Tweens::Scale(frontground, Axis::X, 0, seconds).SetEase(Ease::Linear);
}

float MallArcadeProgressBar::Progress() const {
    // Read from the object itself, so it is also right in the middle of a shrink.
    return frontground->LocalScale().x;
}
