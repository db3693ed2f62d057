#pragma once

#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/objects/Component.h"

/// One of the giant's moods, drawn by several flip-books at once: the first is started, and the last (or the first,
/// when there is no last) says when the mood has played out.
class FairytaleRideGiantAnimation : public Component {
public:
    using Completion = StreetSVGAnimator::OnCompleteEvent::Handler;

    static void Describe(Type<FairytaleRideGiantAnimation>& type);

    void PlayAnimation(std::optional<Completion> callback = {});
    void SetAnimationActiveState(bool active);
    void RemoveListener(const Completion& callback);
    void ChangeGreyState(bool isGrey);

    Ref<StreetSVGAnimator> FirstAnimation() const { return firstAnimation; }
    /// Whose completion ends the mood.
    Ref<StreetSVGAnimator> EndingAnimation() const { return lastAnimation ? lastAnimation : firstAnimation; }

protected:
    static void Stop(const Ref<StreetSVGAnimator>& animator);

    Ref<StreetSVGAnimator> firstAnimation;
    Ref<StreetSVGAnimator> lastAnimation;
    std::vector<Ref<StreetSVGAnimator>> animations;
};
