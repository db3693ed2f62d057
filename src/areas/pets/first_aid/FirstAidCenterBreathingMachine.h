#pragma once

#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class FirstAidCenterDraggableTarget;
class Renderer;

/// A machine on wheels with a head on a rope: pulling the head off switches its screen on, letting go sends the head
/// home with a click.
class FirstAidCenterBreathingMachine : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterBreathingMachine>& type);

    void Initialize() override;
    void SetDragPlane(Ref<QZPlane> dragPlane) override;
    void SetDragCamera(Ref<Camera> cam) override;

    bool IsScreenOn() const;
    bool IsHeadReturning() const { return moveBackTween.IsActive(); }

protected:
    void OnObjectDestroyed() override;
    /// A wrapped machine's head cannot be pulled.
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnHeadDragStart();
    void OnHeadDragEnd();
    void OnHeadReset();
    void RaiseOrders(int by);

    Ref<Object> screen;
    Ref<FirstAidCenterDraggableTarget> dragTarget;
    Ref<Object> head;
    Ref<Renderer> headSvgRenderer;
    Ref<Renderer> ropeRenderer;
    SoundInfo turnOnSound;
    SoundInfo runningSound;
    SoundInfo turnOffSound;
    SoundInfo headResetSound;

    Vec3 headPosition{0};
    /// What the head hangs under at rest; the front plane may hold it while it is pulled.
    Ref<Object> headParent;
    Tween moveBackTween;
    PropSound turningOn;
    PropSound running;
    PropSound turningOff;
    PropSound headReset;
};
