#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

/// A shaker: it tips over and makes its sound while it is dragged.
class ItemRotateWhenDrag : public ItemDraggable {
public:
    static void Describe(Type<ItemRotateWhenDrag>& type);

    void Reset() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    // For data to wire an effect to.
    Event<> OnPouringStarted;
    Event<> OnPouringStopped;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    /// Once in a drag.
    virtual void PlaySound(const std::string& name);
    virtual void PlayParticle() { OnPouringStarted.Raise(); }
    virtual void StopParticel() { OnPouringStopped.Raise(); }

    Ref<Object> model;
    float rotateAngle = 145;
    float rotateToPouringTime = 0.3f;
    float rotateToDefaultTime = 0.3f;
    SoundName soundName{"Pepper"_sound};
    PropSound sound;

private:
    void TiltTo(float degrees, float seconds);

    Tween tilt;
};
