#pragma once

#include "common/input/QZRaycastHit.h"
#include "engine/Prelude.h"

class Animal;
class AnimalDock;

/// Added to a character in the dock: a finger on it scrolls the row, until it moves up and pulls the character out.
/// It does nothing between Release and the next Initialize.
class AnimalDockable : public Component {
public:
    static void Describe(Type<AnimalDockable>& type);

    void Initialize(Ref<AnimalDock> dock);
    /// The character has left the dock, and drags like any other again.
    void Release();
    /// Lets go of the finger, if there is one.
    void OnTouchFinished();

private:
    void OnTouch(const QZRaycastHit& hit);
    void OnTouching(Ref<QZTouch> touch);
    void OnTouchUp(Ref<QZTouch> touch);
    void ForgetFinger();
    void AllowDrag(bool allowed);

    Ref<Animal> animal;
    Ref<AnimalDock> animalDock;
    std::optional<int> fingerID;
    /// Where the finger landed, in pixels.
    float touchHeight = 0;
    Tween scaleSequence;
};
