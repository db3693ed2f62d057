#pragma once

#include "content/props/OddmereBounceSlot.h"

class StreetSVGAnimator;

/// A flower of the egg road that opens while an egg hovers over it and closes a little after. What it has no use for
/// it spits out again, along its bounce.
class PetsInteractFlowerSlot : public OddmereBounceSlot {
public:
    static void Describe(Type<PetsInteractFlowerSlot>& type);

    void OnItemHovering(Ref<ItemDraggable> item) override;
    void OnFrame() override;

    bool IsOpen() const { return open; }
    /// Opens or closes the petals from where they stand. `callback` runs when they are done, or when the next
    /// animation starts.
    void ToggleAnimation(bool open, Callback<> callback);
    /// With `normalizedProgress` of 0 or more, the petals also stop there.
    void ToggleOpenAnimatorRenders(bool on, float normalizedProgress);
    void CloseFlower();

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    /// In place of the plain bounce: what the flower takes in it keeps, the rest it throws out.
    void TriggerBounce(Ref<ItemDraggable> item) override;

    /// At the start of every opening and closing.
    virtual void OnOpenAnimatorToggle(bool open) = 0;
    /// When the petals have closed by themselves.
    virtual void OnCloseAnimationFinish() {}
    virtual void DoInteract([[maybe_unused]] Ref<ItemDraggable> item) {}
    /// The plain bounce.
    virtual void DoBounce(Ref<ItemDraggable> item) { OddmereBounceSlot::TriggerBounce(item); }
    virtual bool IsInteractable(Ref<ItemDraggable> item) const;

    void EnableCheckHovering() { checkHovering = true; }

    /// Played forward to open and backward to close.
    std::vector<Ref<StreetSVGAnimator>> openAnimators;
    float autoCloseDelay = 2;
    /// Whether hovering eggs open the flower, and the countdown to close it runs.
    bool checkHovering = true;
    bool open = false;

private:
    void OnOpenAnimationEnd();
    void RunAnimationCallback();

    /// After something is taken out, before hovering eggs count again.
    static constexpr float RecheckHoveringSeconds = 1.5f;

    std::optional<float> closeFlowerCountdown;
    Callback<> AnimationCallback;
};
