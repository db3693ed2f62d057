#pragma once

#include "engine/Prelude.h"

class StreetSVGAnimator;
class VectorSprite;

/// The entrance gate, which opens for a while for each ticket.
class PetsParkGate : public Component {
public:
    static void Describe(Type<PetsParkGate>& type);

    void Open();
    void Close();
    bool IsOpen() const { return isOpen; }

private:
    void ToggleRenders(bool open);
    void Swing(bool open);

    Ref<StreetSVGAnimator> animator;
    // The leaf's night look, which swings with it frame for frame.
    Ref<StreetSVGAnimator> nightAnimator;
    std::vector<Ref<VectorSprite>> openRenders;
    std::vector<Ref<VectorSprite>> closedRenders;
    bool isOpen = false;
};
