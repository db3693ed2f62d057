/*
 * Holds a list of pictures and an index into it, and puts the picture at that index on the sprite
 * of the same object. The helper component computes an index and hands it to SetFrameIndex, which
 * keeps it in range and draws.
 */
#include "content/props/animation/SVGFrameAnimatorHelper.h"

#include "engine/drawing/VectorSprite.h"

void SVGFrameAnimator::Describe(Type<SVGFrameAnimator>& type) {
    type.Base<Component>()
        .Optional("frames", &SVGFrameAnimator::frames)
        .Optional("frameIndex", &SVGFrameAnimator::frameIndex);
}

void SVGFrameAnimator::OnLoaded() {
    const auto sprite = Get<VectorSprite>();
    if (frames.empty() && sprite) frames = sprite->GetPicture().FlipBook();
    SetFrameIndex(frameIndex);
}

void SVGFrameAnimator::SetFrameIndex(int index) {
    // Without frames the range below would be 0 to -1, so the index stays as authored.
    if (frames.empty()) return;
    frameIndex = Clamp(index, 0, FrameCount() - 1);
    if (const auto sprite = Get<VectorSprite>()) sprite->SetPicture(frames[frameIndex]);
}

void SVGFrameAnimatorHelper::Describe(Type<SVGFrameAnimatorHelper>& type) {
    type.Base<Component>()
        .Derived("svgFrameAnimator", &SVGFrameAnimatorHelper::svgFrameAnimator)
        .Optional("frameIndex", &SVGFrameAnimatorHelper::frameIndex)
        .Action("Play", &SVGFrameAnimatorHelper::Play)
        .Action("PlayNextFrame", &SVGFrameAnimatorHelper::PlayNextFrame)
        .Action("PlayIndex", &SVGFrameAnimatorHelper::PlayIndex);
}

void SVGFrameAnimatorHelper::PlayNextFrame() {
    if (!svgFrameAnimator) return;
    const int next = svgFrameAnimator->FrameIndex() + 1;
    // Of 4 frames, index 3 gives 4, which wraps to 0; passed on unwrapped, it would be clamped to
    // 3 again.
    PlayIndex(next < svgFrameAnimator->FrameCount() ? next : 0);
}

void SVGFrameAnimatorHelper::PlayIndex(int index) {
    if (svgFrameAnimator) svgFrameAnimator->SetFrameIndex(index);
}
