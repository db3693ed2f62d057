/*
 * Gives the bubble animations random sizes at the start and lets the spell book switch the brew's
 * area, off when it opens and on when it closes. The book is optional; without it the area is
 * never switched from here.
 */
#include "areas/pets/fairytale_ride/FairytaleRideCauldron.h"

#include "areas/pets/fairytale_ride/FairytaleRideCauldronArea.h"
#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "content/props/animation/StreetSVGAnimator.h"

void FairytaleRideCauldron::Describe(Type<FairytaleRideCauldron>& type) {
    type.Base<SaveableObjectStatic>()
        .Optional("bubblesAnimation", &FairytaleRideCauldron::bubblesAnimation)
        .Required("attachArea", &FairytaleRideCauldron::attachArea)
        .Optional("spellBook", &FairytaleRideCauldron::spellBook);
}

void FairytaleRideCauldron::Initialize() {
    SaveableObjectStatic::Initialize();
    // One factor between 0.5 and 1 serves all three axes, so a bubble keeps its proportions.
    for (const auto& bubbles : bubblesAnimation)
        if (bubbles) bubbles->Self()->SetLocalScale(Vec3(Random::Range(0.5f, 1.f)));
    if (spellBook) spellBook->OnBookStateChange().Bind(this, &FairytaleRideCauldron::OnBookStateChange);
}

void FairytaleRideCauldron::OnDestroyed() {
    if (spellBook) spellBook->OnBookStateChange().Remove(this, &FairytaleRideCauldron::OnBookStateChange);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideCauldron::OnBookStateChange(bool isOpen) {
    // The area's refill reads this flag, so a brew that wells up while the book is open stays
    // inactive.
    attachArea->canActiveArea = !isOpen;
    attachArea->ToggleArea(isOpen ? ObjectState::InActive : ObjectState::Active, false);
}
