#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ClipPlayer;
class FairytaleRideSpellBook;
class StreetSVGAnimator;

/// A prop of the hall that comes alive while the spell book lies open.
class FairytaleRideAnimationForSpellBook : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideAnimationForSpellBook>& type);

    void Initialize() override;
    void OnDestroyed() override;

    void PlayAnimation();
    void StopAnimation();

private:
    void OnBookStateChange(bool isOpened);

    Ref<FairytaleRideSpellBook> spellBook;
    Ref<ClipPlayer> stagioAnimation;
    Ref<StreetSVGAnimator> SVGAnimation;
};
