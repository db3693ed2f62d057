#pragma once

#include "content/items/effects/WrapEffectType.h"
#include "content/props/PropSound.h"
#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"

class BoxCollider;
class Collider;
class EffectController;
class QZDrag2D;
class SortedRendererController;
class VectorSprite;
struct EffectSaveData;

/// On a picture that keeps its colour while its item browns.
class IgnoreChangeColor : public Component {
public:
    static void Describe(Type<IgnoreChangeColor>& type) { type.Base<Component>(); }
};

/// What can happen to any item's looks: wrapping, browning, steam, dripping, sparkle, and a trail while it is dragged.
class ItemDraggableVisualEffects : public Component {
public:
    /// As a time: until stopped.
    static constexpr float Endless = -1;

    static void Describe(Type<ItemDraggableVisualEffects>& type);

    Ref<SortedRendererController> RenderController() const { return renderController; }
    virtual void SetRenderController(Ref<SortedRendererController> controller);
    void InitializeDraggingEffects(Ref<QZDrag2D> drag);
    void InitializeWrapEffect(Ref<Collider> collider);
    virtual void ResetToDefault();

    bool IsCooking() const { return isCooking; }
    void StartCookingEffect(bool playSound);
    /// The shade that was reached stays, and the steam runs out a little later.
    void StopCookingEffect();

    bool IsSteaming() const { return steam.isOn; }
    void StartSteamingEffect(float time);
    void StopSteamingEffect();

    bool IsDripping() const { return drip.isOn; }
    void StartDrippingEffect(float time);
    void StopDrippingEffect();
    /// -1 while it does not drip.
    float GetDrippingLeftTime() const;

    void ShowSparkleEffect();
    void StopSparkleEffect();

    bool IsWrapped() const { return isWrapped; }
    bool CanWrap() const { return canWrap; }
    void SetCanWrap(bool can) { canWrap = can; }
    /// A negative index picks a picture at random.
    void WrapItem(WrapEffectType wrapType, bool keepAspect, int index, bool runtime);
    void UnWrapItem(bool fromData);
    Picture GetWrapSVG(WrapEffectType wrapType, int index);
    void PlayWrapEffect();
    /// Stretches the wrapping over the item's pictures.
    void UpdateWrappingSVGSize();
    /// The box that the item's collider gets back when it is unwrapped.
    void SetUnwrappedBox(Rect box) { unwrappedBox = box; }

    EffectSaveData GetSaveData() const;
    void ApplySaveData(const EffectSaveData& data);

    /// (wrapped, bySaveData)
    Event<bool, bool> OnWrapEffectToggled;

    void OnActivated() override;
    void OnDestroyed() override { StopCookingSound(); }

protected:
    virtual void UpdateEffectPositions();
    static void PlaceAt(Ref<EffectController> effect, float y);

private:
    /// Steam or dripping, for a time or without end.
    struct Spell {
        bool isOn = false;
        float time = 0;
        float timer = 0;

        bool IsTimed() const;
        /// Counts one frame; true once the time is up.
        bool RunsOut();
    };

    void WakeTimers();
    bool IsBrowning() const;
    Routine RunTimers();
    void SetItemColor(Color color);
    void StopCookingSound();
    void SortWrapping();
    void UpdateColliderSize(bool wrapped);
    void HandleDragStart();
    void HandleDragEnd();

    Ref<SortedRendererController> renderController;
    Pending timers;

    Color bakedColor{0.8f, 0.6f, 0.25f, 1};
    float bakeTime = 10;
    float bakeTimer = 0;
    bool isCooking = false;
    PropSound cookingSound;
    /// The tints that the pictures had before they began to brown.
    std::map<Ref<VectorSprite>, Color> rawTints;

    Ref<EffectController> steamEffect;
    Spell steam;
    Ref<EffectController> drippingEffect;
    Spell drip;
    PropSound dripSound;
    Ref<EffectController> sparkleEffect;
    Ref<EffectController> draggingEffect;

    Ref<VectorSprite> wrappingSVG;
    Ref<EffectController> wrapEffect;
    /// A type that is not listed has the pictures `wrappings#Type-...`.
    std::map<WrapEffectType, std::vector<Picture>> wrapEffectTypes;
    bool maintainAspect = true;
    bool canWrap = true;
    bool isWrapped = false;
    WrapEffectType currentWrapType = WrapEffectType::TakeAwayBox;
    int wrapSVGIndex = 0;
    Ref<BoxCollider> dragCollider;
    Rect unwrappedBox;
};
