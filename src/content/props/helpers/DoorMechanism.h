#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"

class ActionArea;
class StreetSVGAnimator;

/// A door played on a flip-book, with the areas that it shuts in.
class DoorMechanism : public Component, public IInitializeable {
public:
    static void Describe(Type<DoorMechanism>& type);

    void Initialize() override;
    void InitializeVisualAndAreas();

    bool IsOpen() const { return isOpen; }
    bool IsAnimating() const { return isAnimating; }
    /// Ignored while the door is moving, unless forced.
    void ToggleDoor(bool open, bool forceToggle = false);
    void ToggleDoor() { ToggleDoor(!isOpen); }
    /// Shows the door open or shut without moving it or a sound, as when a location is entered.
    void SetOpenAtOnce(bool open);

    Event<> OnDoorOpen;
    Event<> OnDoorClose;
    Event<> OnDoorCloseComplete;

protected:
    virtual void ToggleVisual();
    virtual void ToggleAreas();
    void OnAnimationComplete();

    bool isOpen = false;
    bool isAnimating = false;
    std::vector<Ref<ActionArea>> disabledAreasWhenClosed;
    Ref<StreetSVGAnimator> animation;

private:
    void Open() { ToggleDoor(true); }
    void Close() { ToggleDoor(false); }
    void ToggleSound();
    void HideShutItems();

    SoundInfo openSound, closeSound;
    bool isHideItemsWhenClosed = false;
    PropSound sound;
};
