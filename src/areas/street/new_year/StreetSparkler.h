#pragma once

#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"
#include "engine/assets/Template.h"
#include "engine/drawing/Picture.h"

class EffectController;
class VectorSprite;

/// A sparkler of one of several designs: a tap lights it and puts it out, and it is lit again when the street is
/// entered again.
class StreetSparkler : public ItemDraggable {
public:
    static void Describe(Type<StreetSparkler>& type);

    void Initialize() override;
    void Reset() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    /// Bound by the scene to a touch on the sparkler's head.
    virtual void OnHeadTouch();
    virtual void ToggleLight(bool isLighted);
    void UpdateVisual(bool withParticle);
    bool IsLighted() const { return isLighted; }
    bool IsSparking() const;

protected:
    void OnItemTap() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    static bool IsInPlay();

    Ref<VectorSprite> svgRender;
    Ref<EffectController> effect;
    int svgIndex = 0;
    std::vector<Picture> svgList;
    std::vector<Template> effectList;
    SoundInfo sound;
    bool isLighted = false;
    Ref<Collider> tapCollider;
    PropSound playing;

private:
    void RelightAfterLoading() { ToggleLight(isLighted); }
};
