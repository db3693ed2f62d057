#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

class Renderer;

/// A flash over the whole title, which hides the jump of a skipped cut-scene.
class StartSceneFlash : public Component {
public:
    static void Describe(Type<StartSceneFlash>& type);

    void Flash();

private:
    Ref<Renderer> flash;
    Tween flashTweener;
};
