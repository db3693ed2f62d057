/*
 * Shows the flash at full alpha, fades it out in a second and hides it. An earlier fade is killed
 * first, or it would hide the new flash midway.
 */
#include "shell/game/title/StartSceneFlash.h"

#include "engine/drawing/Renderer.h"

void StartSceneFlash::Describe(Type<StartSceneFlash>& type) {
    type.Base<Component>().Required("flash", &StartSceneFlash::flash);
}

void StartSceneFlash::Flash() {
    flashTweener.Kill();
    flash->SetVisible(true);
    flash->SetAlpha(1);
    flashTweener = flash->FadeTo(0, 1).SetEase(Ease::InCubic).OnComplete({this, [this] { flash->SetVisible(false); }});
}
