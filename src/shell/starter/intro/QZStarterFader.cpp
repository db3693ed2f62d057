/*
 * Runs a linear fade between clear and opaque, and calls back when its time is up.
 */
#include "shell/starter/intro/QZStarterFader.h"

#include "engine/ui/UICanvas.h"

void QZStarterFader::Describe(Type<QZStarterFader>& type) {
    type.Base<Component>().Required("image", &QZStarterFader::image);
}

void QZStarterFader::Fade(bool isFadeIn, float time, Callback<> callback) {
    fade.Kill();
    image->alpha = isFadeIn ? 0 : 1;
    // The target is the opposite of the start: a fade-in goes from 0 to 1 - 0 = 1.
    fade = image->FadeTo(1 - image->alpha, time).SetEase(Ease::Linear);
    if (callback) CallAfter(time, std::move(callback));
}
