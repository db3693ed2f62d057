#pragma once

#include "engine/drawing/Picture.h"
#include "engine/objects/Component.h"

class EffectController;
class VectorSprite;

/// The glowing sign over the open spell book: one of its pictures, fading in, and sparkles.
class FairytaleRideSpellBookEffect : public Component {
public:
    static void Describe(Type<FairytaleRideSpellBookEffect>& type);

    void PlayEffect();
    void StopEffect();
    void SetSVGAlpha(float alpha);

private:
    Routine SignShow();

    std::vector<Ref<EffectController>> effects;
    std::vector<Ref<VectorSprite>> effectRenderer;
    std::vector<Picture> effectAsset;
    Pending signShow;
};
