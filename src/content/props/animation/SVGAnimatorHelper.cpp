/*
 * Passes forward, backward and toggle requests on to a StreetSVGAnimator, and remembers the last
 * direction asked for so that the next toggle takes the other.
 */
#include "content/props/animation/SVGAnimatorHelper.h"

#include "content/props/animation/StreetSVGAnimator.h"

void SVGAnimatorHelper::Describe(Type<SVGAnimatorHelper>& type) {
    type.Base<Component>()
        .Required("svgLegacyAnimator", &SVGAnimatorHelper::svgLegacyAnimator)
        .Optional("played", &SVGAnimatorHelper::played)
        .Action("Play", &SVGAnimatorHelper::Play)
        .Action("PlayReverse", &SVGAnimatorHelper::PlayReverse)
        .Action("Toggle", &SVGAnimatorHelper::Toggle);
}

bool SVGAnimatorHelper::IsPlaying() const {
    return svgLegacyAnimator->IsPlaying();
}

// The progress is left alone, so a call in mid-run turns back from the frame reached.
void SVGAnimatorHelper::PlayTowards(bool end) {
    played = end;
    svgLegacyAnimator->SetDirection(end);
    svgLegacyAnimator->Play();
}
