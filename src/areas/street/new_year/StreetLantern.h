#pragma once

#include "common/sound/SoundInfo.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// One design of lantern: its picture unlit and lit.
struct StreetLanternSVGData {
    static void Describe(Type<StreetLanternSVGData>& type);

    Picture normal;
    Picture lighten;
};

/// A hand lantern of the New Year street. A tap lights it or puts it out, and in a hand it swings gently.
class StreetLantern : public ItemDraggable {
public:
    static void Describe(Type<StreetLantern>& type);

    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    Vec3 GetRotationByType(ItemRotationType type) const override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;

    virtual void UpdateVisual();
    virtual void ToggleLight(bool isLighten);
    /// Bound by the scene to a touch on the light itself.
    void OnLightTouch();
    bool IsLighten() const { return isLighten; }
    bool IsSwinging() const { return swingTween.IsActive(); }

protected:
    void OnItemTap() override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnObjectDestroyed() override;
    void StopSwing();

    Ref<VectorSprite> lightRender;
    Ref<Object> pivot;
    Ref<Object> lightRoot;
    SoundInfo lightOnSound;
    SoundInfo lightOffSound;
    int typeIndex = 0;
    std::vector<StreetLanternSVGData> svgDataList;
    bool isLighten = false;
    Tween swingTween;

private:
    void SwingBackAndForth();
    /// Where a hand holds it, in the world.
    Vec3 GripPosition() const;
};
