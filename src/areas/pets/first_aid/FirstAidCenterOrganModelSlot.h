#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;

/// The glass case of the organ model. Its lid pops open and shut as a model goes in or comes out, and a model in it
/// glitters.
class FirstAidCenterOrganModelSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<FirstAidCenterOrganModelSlot>& type);

    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    void ToggleCover(bool isOpen);
    bool IsOpened() const { return isOpened; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void OnSceneInitialized();
    void OnSequenceComplete();
    bool MayPop() const;

    Ref<Object> cover;
    Ref<Object> openedPoint;
    Ref<EffectController> idleEffect;
    Ref<EffectController> openEffect;
    bool isInited = false;
    bool isOpened = false;
    Vec3 closedPosition{0}, openedPosition{0};
    Tween sequence;
};
