#pragma once

#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

/// Shows one of several pictures on the sprite of its object: `frames`, or else the sprite's own flip-book.
class SVGFrameAnimator : public Component {
public:
    static void Describe(Type<SVGFrameAnimator>& type);

    int FrameCount() const { return Count(frames); }
    int FrameIndex() const { return frameIndex; }
    /// An index beyond either end shows that end.
    void SetFrameIndex(int index);

    void OnLoaded() override;

private:
    std::vector<Picture> frames;
    int frameIndex = 0;
};

/// Steps through the pictures of an SVGFrameAnimator, such as the channels of a television.
class SVGFrameAnimatorHelper : public Component {
public:
    static void Describe(Type<SVGFrameAnimatorHelper>& type);

    /// Shows the authored frame.
    void Play() { PlayIndex(frameIndex); }
    /// The first follows the last.
    void PlayNextFrame();
    void PlayIndex(int index);

private:
    Ref<SVGFrameAnimator> svgFrameAnimator;
    int frameIndex = 0;
};
