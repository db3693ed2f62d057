#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class FairytaleRideCauldronArea;
class FairytaleRideSpellBook;
class StreetSVGAnimator;

/// The witch's cauldron, whose brew takes nothing while the spell book lies open.
class FairytaleRideCauldron : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideCauldron>& type);

    void Initialize() override;
    void OnDestroyed() override;

private:
    void OnBookStateChange(bool isOpen);

    std::vector<Ref<StreetSVGAnimator>> bubblesAnimation;
    Ref<FairytaleRideCauldronArea> attachArea;
    Ref<FairytaleRideSpellBook> spellBook;
};
