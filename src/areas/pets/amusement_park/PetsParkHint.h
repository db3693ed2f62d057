#pragma once

#include "engine/Prelude.h"
#include "engine/tweens/Tween.h"

class VectorSprite;

/// A glow that blinks over a machine while it waits for the child.
class PetsParkHint : public Component {
public:
    static void Describe(Type<PetsParkHint>& type);

    /// `frequency` is half blinks a second.
    void ToggleHint(bool on, float frequency);
    bool IsOn() const { return tweener.IsActive(); }

    void OnDestroyed() override { tweener.Kill(); }

private:
    Ref<VectorSprite> hintRender;
    Tween tweener;
};
