#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class Renderer;

/// A picture that shows, and pulses, while any character is being dragged: "bring it here".
class OddmereHintRender : public Component, public IInitializeable {
public:
    static void Describe(Type<OddmereHintRender>& type);

    void Initialize() override;
    void ToggleRender(bool on);

    void OnFirstFrame() override;

private:
    bool autoInitialize = false;
    Ref<Renderer> render;

    bool initialized = false;
    Tween hintTweener;
};
