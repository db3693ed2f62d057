#pragma once

#include "engine/Prelude.h"

class StreetSVGAnimator;

/// Plays a flip-book forth and back by turns.
class SVGAnimatorHelper : public Component {
public:
    static void Describe(Type<SVGAnimatorHelper>& type);

    void Play() { PlayTowards(true); }
    void PlayReverse() { PlayTowards(false); }
    void Toggle() { PlayTowards(!played); }
    /// It last went forward.
    bool Played() const { return played; }
    bool IsPlaying() const;

private:
    void PlayTowards(bool end);

    Ref<StreetSVGAnimator> svgLegacyAnimator;
    bool played = false;
};
