#pragma once

#include "content/props/PropSound.h"
#include "content/props/portals/ScenePortal.h"

class QZRaycastReceiver;

/// Switches the colliders of one of a door's touch receivers.
class SceneDoorReceiverHelper : public Component {
public:
    static void Describe(Type<SceneDoorReceiverHelper>& type);

    void ToggleReceiver(bool isEnabled);
};

/// A portal with a door that a tap opens and shuts. While it is open, a tap on the doorway leads through it,
/// and a character dropped there travels.
class SceneDoorBase : public ScenePortal {
public:
    static void Describe(Type<SceneDoorBase>& type);

    void Initialize() override;

    bool IsOpen() const { return isOpen; }
    virtual void ToggleDoor();
    /// Shows that state without making it the door's own.
    void ToggleDoor(bool on, bool playSound);
    /// Switches all touch handling off, or back to what the door's state asks for.
    void ToggleFunction(bool on);
    void ToggleEntranceFunction(bool on);

    /// Also when the door is set up.
    Event<bool> OnDoorToggle;

protected:
    virtual void ToggleDoorVisual(bool on) = 0;
    virtual void InitializeDoorArea();

    bool isOpen = false;
    /// False while the door moves.
    bool canInteract = true;

private:
    void ToggleHelpers(bool openLeaf, bool closedLeaf);
    void PlayDoorSound(bool opening);
    void HandleDoorOnTouch();
    void HandleEntranceOnTouch();

    SoundInfo soundOpening;
    SoundInfo soundClosing;
    PropSound sound;
    Ref<QZRaycastReceiver> receiverDoorOpen;
    Ref<QZRaycastReceiver> receiverDoorClosed;
    Ref<QZRaycastReceiver> receiverEntrance;
    /// On only while the door is open.
    std::vector<Ref<Collider>> extraColliders;
};
